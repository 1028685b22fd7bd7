{ Задание: узнать, чётное ли число. }
program parity;
var
  n: integer;
begin
  write('Введите целое число: ');
  readln(n);
  if n mod 2 = 0 then
    writeln(n, ' — чётное')
  else
    writeln(n, ' — нечётное');
end.
