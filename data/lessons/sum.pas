{ Задание: найти сумму чисел от 1 до n. }
program sum;
var
  n, i, s: integer;
begin
  write('Введите n: ');
  readln(n);
  s := 0;
  for i := 1 to n do
    s := s + i;
  writeln('Сумма: ', s);
end.
