program sets;
type Small = 1..10;
var s, t: set of byte; c: set of char; x: integer; d: set of Small; ch: char;
    v: set of 'a'..'z'; w: string;
function vowels(const text: string): integer;
var i: integer;
begin
  vowels := 0;
  for i := 1 to length(text) do
    if text[i] in ['a', 'e', 'i', 'o', 'u'] then vowels := vowels + 1;
end;
begin
  s := [1, 3..5]; t := [4, 9];
  writeln(4 in s + t, ' ', 2 in s * t, ' ', 4 in s - t, ' ', s <= s + t, ' ', s = t, ' ',
          [] = s - s, ' ', t >= [9]);
  c := ['a'..'c']; include(c, 'z'); exclude(c, 'b');
  writeln('b' in c, 'z' in c);
  x := 12; d := [x, 3];
  writeln(12 in d, 3 in d);
  s := [];
  for x := 1 to 20 do if x mod 3 = 0 then include(s, x);
  for x := 0 to 30 do if x in s then write(x, ' ');
  writeln;
  readln(w);
  v := [];
  for x := 1 to length(w) do
    if w[x] in ['a'..'z'] then include(v, w[x]);
  for ch := 'a' to 'z' do if ch in v then write(ch);
  writeln(' ', vowels(w));
  readln(x);
  s := [x];
  writeln(44 in s);
end.
