program arrays;
const
  n = 6;
  first = 'a';
var
  a, b: array[1..n] of integer;
  c: array['a'..'f'] of char;
  r: array[0..2] of real;
  w: array[1..3] of string;
  ok: array[1..2] of boolean;
  i, j, t: integer;
  ch: char;
begin
  for i := 1 to n do
    read(a[i]);
  b := a;
  for i := 1 to n - 1 do
    for j := 1 to n - i do
      if a[j] > a[j + 1] then
      begin
        t := a[j]; a[j] := a[j + 1]; a[j + 1] := t
      end;
  for i := 1 to n do write(a[i]:4, b[n + 1 - i]:4);
  writeln;
  for ch := first to 'f' do c[ch] := upcase(ch);
  for ch := 'a' to 'f' do write(c[ch]);
  writeln(ord(c['c']));
  r[0] := a[1] / 3; r[1] := sqrt(abs(a[n])); r[2] := r[0] + r[1];
  writeln(r[2]:0:3, ' ', r[0]:8:2);
  w[1] := 'ab'; w[2] := w[1] + 'cd'; w[3] := copy(w[2], 2, 2);
  writeln(w[3], length(w[2]), w[2][4]);
  ok[1] := a[1] <= a[2]; ok[2] := not ok[1];
  writeln(ok[1], ' ', ok[2]);
  t := 0;
  for i := a[1] mod 3 + 1 to n do t := t + a[i] * i;
  writeln(t);
  writeln(a[t mod 7 + 1])
end.
