{ Задание: ввести матрицу 3 на 4 и найти сумму каждой её строки. }
program rows;
var
  m: array[1..3, 1..4] of integer;
  s: array[1..3] of integer;
  i, j: integer;
begin
  for i := 1 to 3 do
    for j := 1 to 4 do
      read(m[i, j]);
  for i := 1 to 3 do
  begin
    s[i] := 0;
    for j := 1 to 4 do
      s[i] := s[i] + m[i, j];
    writeln('Сумма строки ', i, ': ', s[i]);
  end;
end.
