{ Задание: обменять значения двух переменных процедурой с параметрами-переменными. }
program swapprocedure;
var
  x, y: integer;

procedure Swap(var a, b: integer);
var
  t: integer;
begin
  t := a;
  a := b;
  b := t;
end;

begin
  write('Введите x и y: ');
  readln(x, y);
  Swap(x, y);
  writeln('Новые x и y: ', x, ' ', y);
end.
