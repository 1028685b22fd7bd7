{ Задание: расставить учеников по убыванию оценки; ученик — запись из имени и оценки. }
program ranking;
type
  TPupil = record
    name: string;
    mark: 1..5;
  end;
var
  pupils: array[1..5] of TPupil;
  t: TPupil;
  i, j: integer;
begin
  pupils[1].name := 'Оля';  pupils[1].mark := 4;
  pupils[2].name := 'Петя'; pupils[2].mark := 3;
  pupils[3].name := 'Аня';  pupils[3].mark := 5;
  pupils[4].name := 'Коля'; pupils[4].mark := 2;
  pupils[5].name := 'Ира';  pupils[5].mark := 5;
  for i := 1 to 4 do
    for j := 1 to 5 - i do
      if pupils[j].mark < pupils[j + 1].mark then
      begin
        t := pupils[j];
        pupils[j] := pupils[j + 1];
        pupils[j + 1] := t;
      end;
  for i := 1 to 5 do
    with pupils[i] do
      writeln(i, '. ', name, ' — ', mark);
end.
