{ Задание: калькулятор: два числа и знак действия между ними. }
program calculator;
var
  a, b: integer;
  sign: char;
begin
  write('Первое число: ');
  readln(a);
  write('Знак (+, -, *, /): ');
  readln(sign);
  write('Второе число: ');
  readln(b);
  case sign of
    '+': writeln(a, ' + ', b, ' = ', a + b);
    '-': writeln(a, ' - ', b, ' = ', a - b);
    '*', 'x': writeln(a, ' * ', b, ' = ', a * b);
    '/': if b <> 0 then
           writeln(a, ' / ', b, ' = ', a / b:0:2)
         else
           writeln('на ноль делить нельзя')
  else
    writeln('неизвестный знак «', sign, '»')
  end;
end.
