program screen;
uses crt, math;
var
  i, x, y: integer;
  c: char;
  a: array[1..3] of char;
begin
  clrscr;
  cursoroff;
  textbackground(blue);
  textcolor(yellow + blink);
  window(5, 3, 40, 12);
  clrscr;
  for i := 1 to 30 do
  begin
    gotoxy(i mod 7 + 1, i mod 5 + 1);
    write('*', i);
    x := wherex; y := wherey;
    if keypressed then c := readkey;
    delay(10);
  end;
  clreol;
  window(1, 1, 80, 25);
  textcolor(lightgreen);
  gotoxy(1, 24);
  writeln('x = ', x, ' y = ', y);
  sound(440); delay(100); nosound;
  cursoron;
  a[2] := readkey;
  repeat
    c := readkey;
    if c = #0 then c := readkey;
    case c of
      'q': break;
      #72: writeln('вверх');
    end;
  until false;
  readkey;
end.
