{ Задание: найти наибольшее из трёх чисел функцией, которая находит наибольшее из двух. }
program maxfunction;
var
  a, b, c: integer;

function Max(x, y: integer): integer;
begin
  if x > y then
    Max := x
  else
    Max := y;
end;

begin
  write('Введите a, b и c: ');
  readln(a, b, c);
  writeln('Наибольшее: ', Max(Max(a, b), c));
end.
