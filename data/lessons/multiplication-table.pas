{ Задание: заполнить матрицу таблицей умножения и вывести её. }
program table;
const
  n = 5;
var
  a: array[1..n, 1..n] of integer;
  i, j: integer;
begin
  for i := 1 to n do
    for j := 1 to n do
      a[i, j] := i * j;
  for i := 1 to n do
  begin
    for j := 1 to n do
      write(a[i, j]:4);
    writeln;
  end;
end.
