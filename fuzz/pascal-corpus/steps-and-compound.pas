type Colour = (red, green, blue);
var i, k: integer; x: real; c: char; a: array[1..3] of integer; col: Colour; s: string; b: byte;
begin
  i := 2; k := 5; x := 1.5; c := 'a'; col := red; s := 'ab'; b := 250;
  i += 3; i -= 1; i *= k + 1; x /= 2; x += i;
  writeln(i, ' ', x:0:2);
  a[1] := 1; a[2] := 2; a[3] := 3;
  a[i mod 3 + 1] += 10;
  inc(a[2]); dec(a[3], 2); inc(i); dec(i, 5); inc(c); inc(c, 2); dec(c); inc(col); inc(b, 5);
  writeln(a[1], a[2], a[3], ' ', i, ' ', c, ' ', col, ' ', b);
  s += 'c'; s += c;
  writeln(s);
  inc(b);
  writeln(b);
end.
