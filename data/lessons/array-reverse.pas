{ Задание: переставить элементы массива в обратном порядке, не заводя второго массива. }
program arrayreverse;
const
  n = 6;
var
  a: array[1..n] of integer;
  i, t: integer;
begin
  for i := 1 to n do
    a[i] := i * 10;
  for i := 1 to n div 2 do
  begin
    t := a[i];
    a[i] := a[n + 1 - i];
    a[n + 1 - i] := t;
  end;
  for i := 1 to n do
    write(a[i], ' ');
  writeln;
end.
