{ Задание: найти наибольший элемент массива и его номер. }
program arraymax;
const
  n = 6;
var
  a: array[1..n] of integer;
  i, k: integer;
begin
  writeln('Введите ', n, ' чисел:');
  for i := 1 to n do
    read(a[i]);
  k := 1;
  for i := 2 to n do
    if a[i] > a[k] then
      k := i;
  writeln('Наибольший элемент a[', k, '] = ', a[k]);
end.
