{ Задание: обменять значения двух переменных. }
program lab;
var 
  x, y, t: integer;
begin
  write('Введите x и y: ');
  readln(x, y);
  t := x;
  x := y;
  y := t;
  writeln('Новые x и y: ',x,' ',y);
end.
