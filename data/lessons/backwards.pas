{ Задание: прочитать слово задом наперёд. }
program backwards;
var
  word, back: string;
  i: integer;
begin
  write('Введите слово: ');
  readln(word);
  back := '';
  for i := length(word) downto 1 do
    back := back + word[i];
  writeln('Задом наперёд: ', back);
  if back = word then
    writeln('Это слово — палиндром.');
end.
