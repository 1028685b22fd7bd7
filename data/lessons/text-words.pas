{ Задание: записать стихи в текстовый файл, прочитать его и сосчитать строки и слова. }
program words;
var
  f: text;
  c: char;
  lines, count: integer;
  inWord: boolean;
begin
  assign(f, 'poem.txt');
  rewrite(f);
  writeln(f, 'Мороз и солнце; день чудесный!');
  writeln(f, 'Ещё ты дремлешь, друг прелестный,');
  writeln(f, 'Пора, красавица, проснись.');
  close(f);
  reset(f);
  lines := 0;
  count := 0;
  while not eof(f) do
  begin
    inWord := false;
    while not eoln(f) do
    begin
      read(f, c);
      if c = ' ' then
        inWord := false
      else if not inWord then
      begin
        count := count + 1;
        inWord := true;
      end;
    end;
    readln(f);
    lines := lines + 1;
  end;
  close(f);
  writeln('Строк: ', lines, ', слов: ', count);
end.
