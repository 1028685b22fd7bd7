{ Задание: найти наибольшее из двух чисел. }
program larger;
var
  a, b, m: integer;
begin
  write('Введите a и b: ');
  readln(a, b);
  if a > b then
    m := a
  else
    m := b;
  writeln('Наибольшее: ', m);
end.
