// Records: a type's fields of every simple type and range, records and arrays among them,
// p.name, pupils[i].name, p.born.day and p.marks[i], with, a record assigned whole, given to
// routines by value and by var, arrays of records sorted by a field; a matrix's row assigned and
// given whole; faults that name the field.

#include <QTest>

#include "CoreFixture.h"
#include "run/Evaluation.h"

using namespace swapdemo;

namespace {

// What Free Pascal prints for it (fpc -Mobjfpc -Sh -Cr), the faults aside, which it gives as
// run-time error 201.
const char* const pupils = R"(program pupils;
type
  TPupil = record
    name: string;
    mark: 1..5;
    height: real;
  end;
  TRow = array[1..3] of integer;
var
  p, q, t: TPupil;
  c: array[1..4] of TPupil;
  m: array[1..2] of TRow;
  i, j: integer;
procedure show(const x: TPupil);
begin
  writeln(x.name, ' ', x.mark, ' ', x.height:0:1);
end;
procedure better(var x: TPupil);
begin
  if x.mark < 5 then x.mark := x.mark + 1;
end;
procedure twice(var r: TRow);
var k: integer;
begin
  for k := 1 to 3 do r[k] := 2 * r[k];
end;
begin
  p.name := 'Оля';
  p.mark := 4;
  p.height := 1.5;
  q := p;
  q.name := 'Коля';
  better(q);
  show(p);
  show(q);
  for i := 1 to 4 do
  begin
    c[i].name := chr(ord('a') + i);
    c[i].mark := 6 - i;
    c[i].height := i / 2;
  end;
  for i := 1 to 3 do
    for j := 1 to 4 - i do
      if c[j].mark > c[j + 1].mark then
      begin
        t := c[j];
        c[j] := c[j + 1];
        c[j + 1] := t;
      end;
  for i := 1 to 4 do
    with c[i] do
      writeln(i, ': ', name, ' ', mark);
  better(c[1]);
  show(c[1]);
  for i := 1 to 2 do for j := 1 to 3 do m[i, j] := i * 10 + j;
  m[1] := m[2];
  twice(m[1]);
  writeln(m[1, 1], ' ', m[1][3]);
  with p do
  begin
    readln(name);
    readln(mark);
    show(p);
  end;
  readln(i);
  c[i] := p;
  writeln(c[i].name);
end.
)";

// A record and an array inside a record, and Free Pascal's output of it.
const char* const nested = R"(program nested;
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
  c: array[1..3] of TPupil;
  i, j, s: integer;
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
    c[i] := p;
    c[i].born.day := i;
    for j := 1 to 5 do c[i].marks[j] := i * j;
  end;
  with c[2] do
  begin
    writeln(name, ' ', born.day, ' ', marks[3]);
    marks[4] := 99;
  end;
  with p.born do writeln(day + month);
  writeln(c[2].marks[4], ' ', c[3].marks[5]);
  readln(j);
  writeln(c[1].marks[j]);
end.
)";

}  // namespace

// Slots ending in _data fill a table that Qt Test hands, row by row, to the slot of the same name
// without the suffix. The other slots inspect a parsed Program directly, without running it.
class RecordTest : public QObject {
    Q_OBJECT

private slots:
    // An empty error column means the run is expected to finish; a filled one means a run-time
    // error, with printed holding what came out before it.
    void runsAsFreePascal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("error");
        // What comes out before the first readln. better raises q's mark from 4 to 5 and leaves
        // p's at 4, so q := p made a copy. c gets marks 5, 4, 3, 2 and is sorted upwards, which
        // puts e first; better(c[1]) then makes its 2 a 3. Row m[2] is 21, 22, 23, so m[1], copied
        // from it and doubled, starts with 42 and ends with 46.
        const QString before =
            "Оля 4 1.5\nКоля 5 1.5\n1: e 2\n2: d 3\n3: c 4\n4: b 5\ne 3 2.0\n42 46\n";
        // The three inputs go to name, mark and i, so c[2] receives p and its name is printed
        // back.
        QTest::newRow("inside") << "Аня\n3\n2\n"
                                << before + "Аня 3 1.5\nАня\n"
                                << "";
        // The program writes only mark inside with p do, yet the message names the field in full,
        // p.mark. The fault comes at the read, so show(p) on the next line prints nothing.
        QTest::newRow("a field outside its range")
            << "Аня\n7\n2\n"
            << before
            << "pupils.pas:62: Ошибка выполнения: значение 7 не помещается в p.mark: 1..5 — от "
               "1 до 5\n";
        // The input 3 is a good mark, so show(p) still prints; the run stops at c[i] := p, where a
        // whole record would go to element 5 of 4.
        QTest::newRow("a record outside its array")
            << "Аня\n3\n5\n"
            << before + "Аня 3 1.5\n"
            << "pupils.pas:66: Ошибка выполнения: индекс 5 вне границ массива c[1..4]\n";
    }
    void runsAsFreePascal() {
        QFETCH(QString, input);
        QFETCH(QString, printed);
        QFETCH(QString, error);
        // The name given as the last argument is the one the expected messages start with.
        const ConsoleOutcome run = runOnConsole(programOf(pupils), input, "pupils.pas");
        // The expected end is derived from the error column, so a row cannot ask for a message and
        // a finished run at once.
        QCOMPARE(run.end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.error, error);
    }

    void nestedRunAsFreePascal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("error");
        // q's marks are 2, 10, 4, 5, 6, with the sum 27, while p.marks[2] is still 3: the array
        // inside the record was copied too. c[2].marks[3] is 2 * 3 = 6, p.born gives 3 + 5 = 8,
        // and c[3].marks[5] is 3 * 5 = 15. The 99 written through with is found in c[2] itself.
        const QString before = "Ann 3.5.2011\n27 3\nAnn 2 6\n8\n99 15\n";
        // c[1].marks[j] was filled with 1 * j, so the input 4 prints 4.
        QTest::newRow("inside") << "4\n"
                                << before + "4\n"
                                << "";
        // The index that fails is the inner one, so the message gives the bounds of marks and puts
        // an ellipsis for the index of c.
        QTest::newRow("an index outside the array field")
            << "6\n"
            << before
            << "nested.pas:40: Ошибка выполнения: индекс 6 вне границ массива c[…].marks[1..5]\n";
    }
    void nestedRunAsFreePascal() {
        QFETCH(QString, input);
        QFETCH(QString, printed);
        QFETCH(QString, error);
        // Line numbers in the expected errors count from the first line of the program text, so a
        // line added to it moves them.
        const ConsoleOutcome run = runOnConsole(programOf(nested), input, "nested.pas");
        QCOMPARE(run.end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.error, error);
    }

    // The fields of a record and an array inside a record are cells of their own, named as
    // written, and F7 takes their indices apart as an element's.
    void nestedFieldsNamed() {
        // D takes four cells, day and three marks, and T adds name in front of them, which makes
        // five cells for p and five for each element of c.
        const Program program = programOf(
            "type D = record day: integer; marks: array[1..3] of integer end;\n"
            "     T = record name: string; born: D end;\n"
            "var p: T; c: array[1..2] of T; i: integer;\nbegin\n  i := 2;\n"
            "  c[2].born.marks[i + 1] := 5;\n  i := c[i].born.marks[i + 1] + p.born.marks[i];\n"
            "  with c[1].born do marks[i] := day\nend.");
        const ArrayShape& record = *program.array(0);
        const ArrayShape& table = *program.array(1);
        QCOMPARE(record.length(), std::size_t(5));
        QCOMPARE(table.columns(), std::size_t(5));
        // Offset 0 is p.name, so offset 1 is the first cell of the record inside.
        QCOMPARE(q(program.caption(record.first + 1)), QString("p.born.day"));
        // The first 5 skips c[1]; within c[2] the order is name, day, marks[1], marks[2],
        // marks[3], so offset 4 is the last mark.
        QCOMPARE(q(program.caption(table.first + 5 + 4)), QString("c[2].born.marks[3]"));
        // The memory is set up by hand instead of running the first two statements: i is the third
        // variable, hence store 2, and offset 9 is the 5 + 4 above. p.born.marks[2] is left
        // without a value on purpose, for the fault at the end.
        std::vector<Value> stores = program.initialStores();
        stores[2] = 2;
        stores[table.first + 9] = 5;
        const Evaluation taken(program.statements[2].value, stores);
        QStringList steps;
        for (std::size_t k = 0; k < taken.size(); ++k) steps << q(taken.subStep(k).shown.text);
        // The index 2 + 1 is worked out first, then the element is read as 5. Reading an element
        // is a sub-step of its own, so the one that fails is still shown before the fault.
        QCOMPARE(steps,
                 (QStringList{"c[2].born.marks[2 + 1] + p.born.marks[2]",
                              "c[2].born.marks[3] + p.born.marks[2]", "5 + p.born.marks[2]"}));
        QCOMPARE(q(faultText(program, taken.result())),
                 QString("Ошибка выполнения: поле p.born.marks[2] читается раньше, чем получило "
                         "значение"));
    }

    // A field is named as written, in its cell's caption, in F7's sub-steps, in a read's
    // dialog and in the fault of reading it before it has a value; with names it alone.
    void fieldsNamed() {
        // The with gives no statement of its own: the read in its body is statement 3, right after
        // the three assignments.
        const Program program = programOf(
            "type T = record name: string; mark: integer end;\n"
            "var p: T; c: array[1..3] of T; i: integer;\nbegin\n  i := 2;\n"
            "  c[2].mark := 5;\n  i := c[i].mark * 2 + p.mark;\n"
            "  with c[3] do read(name, mark)\nend.");
        const ArrayShape& record = *program.array(0);
        const ArrayShape& table = *program.array(1);
        QCOMPARE(table.length(), std::size_t(6));
        QCOMPARE(q(program.caption(record.first + 1)), QString("p.mark"));
        // Two cells to a record: c[1] takes offsets 0 and 1, c[2].name is 2 and c[2].mark is 3.
        QCOMPARE(q(program.caption(table.first + 3)), QString("c[2].mark"));
        QCOMPARE(q(program.typeNameOf(0)), QString("T"));
        std::vector<Value> stores = program.initialStores();
        stores[2] = 2;
        stores[table.first + 3] = 5;
        const Evaluation taken(program.statements[2].value, stores);
        QStringList steps;
        for (std::size_t k = 0; k < taken.size(); ++k) steps << q(taken.subStep(k).shown.text);
        // The list stops at the product: the sum after it needs p.mark, which has no value, so no
        // sub-step is made for it.
        QCOMPARE(steps, (QStringList{"c[2].mark * 2 + p.mark", "5 * 2 + p.mark"}));
        QCOMPARE(q(faultText(program, taken.result())),
                 QString("Ошибка выполнения: поле p.mark читается раньше, чем получило значение"));
        const InputPrompt prompt = program.inputPrompt(program.statements[3]);
        // Inside with the dialog asks by the bare names, with no c[3] in front.
        QCOMPARE(prompt.title, std::string("Введите name и mark:"));
        QCOMPARE(prompt.types, (std::vector<Type>{Type::String, Type::Integer}));
    }

    // What records do not take is refused where it is written, by what it is.
    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString declared =
            "type T = record name: string; mark: integer end;\n"
            "     U = record mark: integer end;\n"
            "var p: T; u: U; c: array[1..3] of T; i: integer;\nbegin\n  ";
        const auto row = [&](const char* name, const QString& statement, const QString& message) {
            QTest::newRow(name) << declared + statement + "\nend." << message;
        };
        row("a number into a record", "p := 5", "5:8: «p» — запись: ей присваивают другую запись");
        row("a record written", "writeln(p)", "5:11: «p» — запись: в выражение входит её поле");
        row("a record indexed", "p[1] := 1",
            "5:4: «p» — запись, а не массив: её поле пишут через точку, p.name");
        row("a field it lacks", "p.nam := 1",
            "5:5: у записи «p» нет поля «nam»: её поля — name, mark");
        // T and U both have a field mark; having a field in common does not make the records
        // assignable.
        row("records of different types", "p := u", "5:8: записи «p» и «u» разного типа");
        row("an element of an array of records alone", "i := c[1]",
            "5:8: «c[1]» — запись: в выражение входит её поле, c[1].name");
        row("with of an array", "with c do i := 1",
            "5:8: «c» — массив записей: после with пишут его элемент, c[i]");
        // The with picks its element by i, so i is held fixed for the whole body; the place
        // reported is the assignment, not the with.
        row("the index of a with changed", "i := 1; with c[i] do i := 2",
            "5:24: внутри with c[i] переменная «i» не меняется");
        // These rows bring their own text, since the mistake is in the type section, before any
        // statement.
        QTest::newRow("a field of a matrix")
            << "type T = record a: array[1..3, 1..2] of integer end;\nbegin end."
            << "1:20: «array» — массив с двумя индексами или массив записей";
        const QString inside =
            "type D = record day: integer end;\n"
            "     T = record born: D; marks: array[1..3] of integer end;\n"
            "var p, q: T;\nbegin\n  ";
        // p := q copies born along with the rest, but the inner record alone cannot stand on
        // either side of an assignment.
        QTest::newRow("a record inside assigned whole")
            << inside + "p.born := q.born\nend."
            << "5:5: «p.born» — запись внутри записи: целиком её не присваивают";
        QTest::newRow("an array field given whole")
            << inside + "writeln(p.marks)\nend."
            << "5:13: «p.marks» — поле-массив: целиком его не присваивают";
        // A constant index is checked while parsing; one known only after a read, as in the nested
        // program, fails when the statement runs.
        QTest::newRow("an array field's index known outside")
            << inside + "p.marks[4] := 1\nend."
            << "5:11: индекс 4 вне границ массива p.marks[1..3]";
        QTest::newRow("a field of a record inside it lacks")
            << inside + "p.born.month := 1\nend."
            << "5:10: у записи «p.born» нет поля «month»: её поля — day";
        QTest::newRow("with of a field not a record") << inside + "with p.marks do\nend."
                                                      << "5:10: после with пишут запись";
        // With no field to point at, the place reported is the end that closes the empty record.
        QTest::newRow("a record without fields") << "type T = record end;\nbegin end."
                                                 << "1:17: в записи нет полей";
        QTest::newRow("a field declared twice") << "type T = record a, a: integer end;\nbegin end."
                                                << "1:20: поле «a» уже объявлено в записи";
    }
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString found = refusalOf(text);
        // Only the beginning is compared, so a row may leave out the tail of a long message. Any
        // text starts with an empty string, so the first check keeps a row without a message from
        // passing.
        QVERIFY2(!message.isEmpty() && found.startsWith(message), qPrintable(found));
    }
};

// The GUILESS form makes a QCoreApplication and no window system connection, so the tests can run
// without a display.
QTEST_GUILESS_MAIN(RecordTest)
#include "RecordTest.moc"
