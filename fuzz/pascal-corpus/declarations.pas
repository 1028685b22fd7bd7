const n = 5;
  m = n * 2 + 1;
  half = m div 2;
  name = 'ab' + 'c';
  ratio = n / 2;
  low = -n;
var a: array[0..n - 1] of integer;
  b: array[1..m] of integer;
  k: integer = 3;
  s: string = name;
  i: integer;
procedure show;
var step: integer = 1;
begin
  writeln(step, ' ', k);
  step := step + 1
end;
begin
  for i := 0 to n - 1 do a[i] := i * half;
  b[m] := a[n - 1];
  show;
  show;
  writeln(m, ' ', s, ' ', ratio:0:2, ' ', low, ' ', b[m])
end.
