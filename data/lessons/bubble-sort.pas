{ Задание: упорядочить по возрастанию массив случайных чисел методом пузырька. }
program bubblesort;
const
  n = 10;
var
  a: array[1..n] of integer;
  i, j, t: integer;
begin
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n - 1 do
    for j := 1 to n - i do
      if a[j] > a[j + 1] then
      begin
        t := a[j];
        a[j] := a[j + 1];
        a[j + 1] := t;
      end;
  for i := 1 to n do
    write(a[i], ' ');
  writeln;
end.
