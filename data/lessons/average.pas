{ Задание: найти средний балл по трём оценкам. }
program average;
var
  a, b, c: integer;
  s: real;
begin
  write('Введите три оценки: ');
  readln(a, b, c);
  s := (a + b + c) / 3;
  writeln('Средний балл: ', s:0:2);
end.
