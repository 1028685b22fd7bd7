{ Задание: найти сумму цифр трёхзначного числа. }
program digits;
var
  n, a, b, c, s: integer;
begin
  write('Введите трёхзначное число: ');
  readln(n);
  a := n div 100;
  b := n div 10 mod 10;
  c := n mod 10;
  s := a + b + c;
  writeln('Сумма цифр: ', s);
end.
