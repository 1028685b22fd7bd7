program records;
type
  TPupil = record
    name: string[20];
    mark: 1..5;
    ok: boolean;
  end;
  TRow = array[1..3] of integer;
var
  p, q: TPupil;
  c: array[1..3] of TPupil;
  m: array[1..2] of TRow;
  i: integer;
procedure show(const x: TPupil);
begin
  writeln(x.name, ' ', x.mark)
end;
procedure raise2(var x: TPupil);
begin
  with x do if mark < 5 then mark := mark + 1
end;
begin
  with p do begin name := 'Оля'; mark := 4; ok := true end;
  q := p;
  raise2(q);
  for i := 1 to 3 do
  begin
    c[i] := q;
    c[i].mark := i;
    m[1][i] := i;
  end;
  m[2] := m[1];
  with c[2], p do writeln(name, mark);
  show(c[3]);
end.
