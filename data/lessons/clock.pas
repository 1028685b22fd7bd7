{ Задание: перевести секунды в часы, минуты и секунды. }
program clock;
var
  t, h, m, s: integer;
begin
  write('Введите число секунд: ');
  readln(t);
  h := t div 3600;
  m := t mod 3600 div 60;
  s := t mod 60;
  writeln(h, ' ч ', m, ' мин ', s, ' с');
end.
