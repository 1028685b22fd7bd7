{ Матрицы: два индекса через запятую и в двух скобках, матрица из строк типа, var-элемент. }
program grids;
const n = 3;
type TRow = array[1..4] of integer;
     TGrid = array[1..n] of TRow;
var g: TGrid;
    c: array['a'..'b', 0..2] of char;
    i, j, s: integer;
procedure twice(var v: integer);
begin
  v := v * 2
end;
begin
  for i := 1 to n do
    for j := 1 to 4 do
      g[i][j] := i - j;
  twice(g[2, 3]);
  c['a', 0] := 'x';
  s := 0;
  for i := low(g) to high(g) do
    for j := 1 to 4 do
      s := s + g[i, j];
  readln(i, j);
  writeln(s, ' ', g[i, j], c['a', 0])
end.
