{ Задание: убедиться, что процедура без var меняет только свои копии значений. }
program swapbyvalue;
var
  x, y: integer;

procedure Swap(a, b: integer);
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
  writeln('После Swap x и y: ', x, ' ', y);
end.
