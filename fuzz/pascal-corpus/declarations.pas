const n = 5;
  m = n * 2 + 1;
  half = m div 2;
  name = 'ab' + 'c';
  ratio = n / 2;
  low = -n;
var a: array[0..n - 1] of integer;
  b: array[1..m] of integer;
  wide0: smallint = 0;
  k: integer = 3;
  s: string = name;
  i: integer;
  small: byte;
  signed: shortint = -5;
  wide: word = 0;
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
  for small := 250 to 255 do wide := wide + small;
  signed := signed * 20;
  writeln(m, ' ', s, ' ', ratio:0:2, ' ', low, ' ', b[m])
end.
