{ Выбор case: списки и диапазоны меток, символы и условия, else, case в case. }
program choices;
const top = 9;
var n, k: integer; c: char; s: string;
begin
  readln(n);
  for k := 1 to 3 do
    case (n + k) mod 5 of
      0: s := 'ноль';
      1, 2: s := 'мало';
      3..top: if k > 1 then s := 'много' else s := 'сразу много';
    end;
  c := 'b';
  case c of
    'a'..'c': case n > 0 of
                true: writeln('плюс');
                false: writeln('не плюс')
              end;
  otherwise
    writeln(c); writeln(s)
  end;
  case n of
    -3..-1: ;
  end;
  writeln(s)
end.
