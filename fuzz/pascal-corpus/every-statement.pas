{ Задание: все операторы. }
program every;
var a, b, c: longint;
begin
  read(a, b); readln;
  c := -a * (b + 3) div 2 mod 7 - abs(a) + sqr(b);
  write('c = ', c:6); writeln(' (*', a, ')');
  writeln // конец
end.
