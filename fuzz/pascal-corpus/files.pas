program words;
var f, g: text; w: string; c: char; count, lines: integer; inword: boolean;
begin
  assign(f, 'text.txt');
  rewrite(f);
  writeln(f, 'Мама мыла раму,');
  writeln(f, '  а папа   читал газету.');
  write(f, 'Конец');
  close(f);
  reset(f);
  count := 0; lines := 0; inword := false;
  while not eof(f) do
  begin
    while not eoln(f) do
    begin
      read(f, c);
      if c <> ' ' then
      begin
        if not inword then count := count + 1;
        inword := true
      end
      else inword := false;
    end;
    readln(f);
    inword := false;
    lines := lines + 1;
  end;
  close(f);
  writeln('Строк: ', lines, ', слов: ', count);
  assign(g, 'copy.txt');
  rewrite(g);
  reset(f);
  while not eof(f) do
  begin
    readln(f, w);
    writeln(g, length(w), ': ', w);
  end;
  close(f);
  append(g);
  writeln(g, 'ещё строка');
  close(g);
end.
