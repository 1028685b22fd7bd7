{ Задание: выдать сдачу монетами по 10, 5, 2 и 1 рублю, меньшим числом монет. }
program change;
var
  sum, c10, c5, c2, c1: integer;
begin
  write('Введите сдачу в рублях: ');
  readln(sum);
  c10 := sum div 10;
  c5 := sum mod 10 div 5;
  c2 := sum mod 5 div 2;
  c1 := sum mod 5 mod 2;
  writeln('По 10 р.: ', c10, ', по 5 р.: ', c5);
  writeln('По 2 р.: ', c2, ', по 1 р.: ', c1);
end.
