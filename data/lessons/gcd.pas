{ Задание: найти наибольший общий делитель двух натуральных чисел. }
program gcd;
var
  a, b: integer;
begin
  write('Введите a и b: ');
  readln(a, b);
  while a <> b do
    if a > b then
      a := a - b
    else
      b := b - a;
  writeln('НОД: ', a);
end.
