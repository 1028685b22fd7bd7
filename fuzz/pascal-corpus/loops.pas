var i, n, s: integer;
begin
  readln(n);
  s := 0;
  for i := 1 to n * 2 do
    if odd(i) then s := s + i;
  while s > 0 do
    for i := 3 downto 1 do s := s - i;
  repeat
    s := s + 1;
    repeat n := n - 1 until n < 0
  until s >= 5;
  writeln(s)
end.
