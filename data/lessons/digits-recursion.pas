{ Задание: вывести цифры числа рекурсивной процедурой: с вывода до вызова и после него. }
program digitsrecursion;
var
  n: integer;

procedure Forwards(k: integer);
begin
  if k >= 10 then
    Forwards(k div 10);
  write(k mod 10, ' ');
end;

procedure Backwards(k: integer);
begin
  write(k mod 10, ' ');
  if k >= 10 then
    Backwards(k div 10);
end;

begin
  write('Введите n: ');
  readln(n);
  Forwards(n);
  writeln;
  Backwards(n);
  writeln;
end.
