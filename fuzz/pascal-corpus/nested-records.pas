program nestedrecords;
type
  TDate = record
    day, month: integer;
    year: 1900..2100;
  end;
  TPupil = record
    name: string;
    born: TDate;
    marks: array[1..5] of integer;
  end;
var
  p, q: TPupil;
  cls: array[1..3] of TPupil;
  i, j, s: integer;
  d: TDate;
begin
  p.name := 'Ann';
  p.born.day := 3; p.born.month := 5; p.born.year := 2011;
  for i := 1 to 5 do p.marks[i] := i + 1;
  q := p;
  q.marks[2] := 10;
  writeln(q.name, ' ', q.born.day, '.', q.born.month, '.', q.born.year);
  s := 0;
  for i := 1 to 5 do s := s + q.marks[i];
  writeln(s, ' ', p.marks[2]);
  for i := 1 to 3 do
  begin
    cls[i] := p;
    cls[i].born.day := i;
    for j := 1 to 5 do cls[i].marks[j] := i * j;
  end;
  with cls[2] do
  begin
    writeln(name, ' ', born.day, ' ', marks[3]);
    marks[4] := 99;
  end;
  with p.born do writeln(day + month);
  d.day := 1;
  writeln(cls[2].marks[4], ' ', cls[3].marks[5]);
  j := 6;
  writeln(cls[1].marks[j]);
end.
