{ Задание: расположить два числа по возрастанию. }
program order;
var
  x, y, t: integer;
begin
  write('Введите x и y: ');
  readln(x, y);
  if x > y then
  begin
    t := x;
    x := y;
    y := t
  end;
  writeln('По возрастанию: ', x, ' ', y);
end.
