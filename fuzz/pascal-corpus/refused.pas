var x: real;
begin
  if x > 0 then x := x / 2;
end.
