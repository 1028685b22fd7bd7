var a, b, c: integer;
begin
  readln(a, b);
  if (a > 0) and not odd(b) or (a = b) then
  begin
    c := a div b;
    if c <> 0 then writeln(c:a mod 5) else begin end
  end
  else if b >= -2147483648 then c := 1 else c := 2;
  writeln(c, ' ', a)
end.
