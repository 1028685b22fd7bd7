{ Задание: процедуры и функции. }
program routines;
type TArr = array[1..5] of integer;
const n = 5;
var a: TArr;
    x, y, i: integer;
    s: string;

function fact(k: integer): integer;
begin
  if k <= 1 then fact := 1
  else fact := k * fact(k - 1)
end;

function max2(p, q: integer): integer;
begin
  if p > q then Result := p else Result := q
end;

procedure Swap(var p, q: integer);
var t: integer;
begin
  t := p; p := q; q := t
end;

procedure Show(const b: TArr; count: integer);
var i: integer;
begin
  for i := 1 to count do write(b[i], ' ');
  writeln
end;

function Sum(b: TArr): integer;
var i: integer;
begin
  Sum := 0;
  for i := 1 to n do Sum := Sum + b[i]
end;

procedure Digits(k: integer); forward;

procedure Outer(k: integer);
var depth: integer;
  procedure Inner(m: integer);
  begin
    depth := depth + m;
    if m > 0 then Inner(m - 1)
  end;
begin
  depth := 0;
  Inner(k);
  if depth > 100 then exit;
  writeln('depth = ', depth)
end;

procedure Digits(k: integer);
begin
  if k > 0 then
  begin
    Digits(k div 10);
    write(k mod 10, ' ')
  end
end;

begin
  readln(x, y);
  Swap(x, y);
  writeln(x, ' ', y, ' ', max2(max2(x, y), fact(abs(x) mod 8)));
  for i := 1 to n do a[i] := i * x;
  Show(a, n);
  s := 'sum';
  if (x > 0) and (Sum(a) > 10) then writeln(s, ' = ', Sum(a));
  Outer(abs(y) mod 20);
  Digits(abs(x));
  writeln
end.
