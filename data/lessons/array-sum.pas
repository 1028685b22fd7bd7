{ Задание: найти сумму элементов массива. }
program arraysum;
const
  n = 5;
var
  a: array[1..n] of integer;
  i, s: integer;
begin
  writeln('Введите ', n, ' чисел:');
  for i := 1 to n do
    read(a[i]);
  s := 0;
  for i := 1 to n do
    s := s + a[i];
  writeln('Сумма элементов: ', s);
end.
