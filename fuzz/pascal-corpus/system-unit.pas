program units;
uses math, sysutils;
type Colour = (red, green, blue);
var
  i, k, n: integer;
  x, y: real;
  c: char;
  col: Colour;
  s, t: string;
  a: array[1..3] of integer;
begin
  i := 7; k := 0; x := 2.5; c := 'x'; col := red; s := '  Pascal '; a[1] := 1; a[2] := 2; a[3] := 3;
  writeln(exp(1):0:6, ' ', ln(x):0:6, ' ', sin(x):0:6, ' ', cos(x):0:6, ' ', arctan(1) * 4:0:6);
  writeln(tan(1):0:4, ' ', arcsin(0.5):0:4, ' ', arccos(0.5):0:4, ' ', log10(1000):0:3, ' ', log2(1024):0:3);
  writeln(power(x, 2):0:3, ' ', power(2, 10):0:0, ' ', power(-2, 3):0:1, ' ', ceil(x), ' ', floor(-x), ' ', sign(-x), sign(0), sign(i));
  writeln(max(i, 3), ' ', min(i, 3), ' ', max(x, i):0:1, ' ', min(-x, 1):0:1);
  t := inttostr(i * 6) + '|' + floattostr(x / 4) + '|' + floattostr(1e20) + '|' + trim(s) + '|';
  writeln(t, uppercase(trim(s)), ' ', lowercase('AbC'), ' ', concat('a', 'b'), concat(t, '!', s));
  writeln(strtoint('-12') + strtoint(' 30'));
  i += 3; i -= 1; i *= i - 7; x /= 2; x += 1;
  inc(i); dec(i, 4); inc(a[2], 10); dec(a[3]); inc(c); inc(c, 2); dec(c); inc(col);
  s += '!'; s += c;
  writeln(i, ' ', x:0:3, ' ', a[1], a[2], a[3], ' ', c, ' ', col, ' ', s);
  readln(n);
  case n of
    1: x := ln(n - 1);
    2: x := arcsin(n);
    3: x := power(-8, 1 / n);
    4: k := strtoint('12 ');
  end;
  writeln(x:0:2, k);
end.
