{ Задание: спросить имя и поздороваться. }
program greeting;
var
  name, hello: string;
begin
  write('Как тебя зовут? ');
  readln(name);
  hello := 'Привет, ' + name + '!';
  writeln(hello);
  writeln('Букв в имени: ', length(name));
end.
