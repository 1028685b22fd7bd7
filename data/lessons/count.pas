{ Задание: сосчитать цифры целого числа. }
program count;
var
  n, k: integer;
begin
  write('Введите целое число: ');
  readln(n);
  k := 0;
  repeat
    n := n div 10;
    k := k + 1
  until n = 0;
  writeln('Цифр в числе: ', k);
end.
