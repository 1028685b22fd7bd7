{ Задание: найти в массиве заданное число. }
program arraysearch;
const
  n = 6;
var
  a: array[1..n] of integer;
  i, x: integer;
  found: boolean;
begin
  for i := 1 to n do
    a[i] := random(10);
  for i := 1 to n do
    write(a[i], ' ');
  writeln;
  write('Какое число искать? ');
  readln(x);
  found := false;
  i := 1;
  while (i <= n) and not found do
    if a[i] = x then
      found := true
    else
      i := i + 1;
  if found then
    writeln('Число ', x, ' стоит на месте ', i)
  else
    writeln('Числа ', x, ' в массиве нет');
end.
