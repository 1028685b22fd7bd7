program data;
const g = 9.5; n = 3; yes = true; low = -2.5e-1;
var t, h, s: real; k: integer; ok: boolean;
begin
  readln(t, k);
  h := g * t * t / 2 + low;
  s := (k + 4 + 5) / n;
  ok := (h > 10) and yes or not (s <= 1.5);
  if ok xor odd(k) then
    writeln(h:0:2, ' ', s:6:1, ' ', ok, ' ', round(h), ' ', sqrt(abs(k)):0:3)
  else
    writeln(h, trunc(-h):4, int(s):6:2, frac(s):8:3, sqr(pi):10:4, ok:7);
  while h > 1 do h := h / 2;
  writeln(h)
end.
