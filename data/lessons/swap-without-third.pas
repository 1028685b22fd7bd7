{ Задание: обменять значения двух переменных. }
program lab;
var 
  x, y: integer;
begin
  write('Введите x и y: ');
  readln(x, y);
  x := x + y;
  y := x - y;
  x := x - y;
  writeln('Новые x и y: ',x,' ',y);
end.
