{ Задание: найти площадь и периметр прямоугольника по его сторонам. }
program rectangle;
var
  a, b, s, p: integer;
begin
  write('Введите стороны a и b: ');
  readln(a, b);
  s := a * b;            // площадь
  p := 2 * (a + b);      // периметр
  writeln('Площадь: ', s);
  writeln('Периметр: ', p);
end.
