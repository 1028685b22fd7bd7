program texts;
const stars = '**'; dot = '.';
var line, back, word: string; c, first: char; i, digits: integer; found: boolean;
begin
  readln(line);
  back := '';
  digits := 0;
  for i := 1 to length(line) do
  begin
    back := line[i] + back;
    if (line[i] >= '0') and (line[i] <= '9') then digits := digits + 1
  end;
  writeln(stars, back, stars, length(back):4, digits:3);
  found := pos(' ', line) > 0;
  if found then
  begin
    word := copy(line, 1, pos(' ', line) - 1);
    delete(line, 1, length(word) + 1);
    writeln('[', word, '] [', line, ']', found:6)
  end
  else
    writeln('one word: ', line:8, dot);
  insert('ab', line, 2);
  line[1] := upcase(line[1]);
  first := line[1];
  for c := pred('e') downto 'a' do write(c, ord(c) - ord(first), ' ');
  writeln(chr(ord(first) + 1), succ(first), line, line < 'b', line = 'ab' + 'c', line[2] <> first);
  repeat
    line := line + dot
  until length(line) >= 10;
  writeln(line, copy(line, 20, 3), '|', copy(line, 0, 2))
end.
