var s: string; i, code: integer; x: real;
procedure t(const w: string);
begin
  i := 77; val(w, i, code); writeln('[', w, '] ', i, ' ', code);
  x := 7.5; val(w, x, code); writeln('[', w, '] ', x:0:3, ' ', code);
end;
begin
  t('12'); t(' 12'); t('12 '); t('1x2'); t(''); t('-3.5'); t('1e3'); t('+4'); t('-'); t('2.'); t('.5');
  s := '123'; val(s, i, code);
  if code = 0 then writeln(i * 2);
end.
