var i, j, s: integer;
procedure p(n: integer);
begin
  if n > 2 then halt;
  writeln('p ', n);
end;
begin
  s := 0;
  for i := 1 to 10 do
  begin
    if i mod 2 = 0 then continue;
    if i > 7 then break;
    s := s + i;
  end;
  writeln(s);
  i := 0;
  while true do
  begin
    i := i + 1;
    if i < 3 then continue;
    j := 0;
    repeat
      j := j + 1;
      if j = 2 then continue;
      if j > 3 then break;
      write(j);
    until j > 10;
    writeln;
    if i >= 4 then break;
  end;
  writeln(i, ' ', j);
  p(1);
  p(5);
  writeln('not here');
end.
