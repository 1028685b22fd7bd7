{ Задание: переложить башню из трёх дисков с первого стержня на третий, по одному диску. }
program hanoi;

procedure Hanoi(n, source, target, spare: integer);
begin
  if n > 0 then
  begin
    Hanoi(n - 1, source, spare, target);
    writeln('Диск ', n, ': ', source, ' -> ', target);
    Hanoi(n - 1, spare, target, source);
  end;
end;

begin
  Hanoi(3, 1, 3, 2);
end.
