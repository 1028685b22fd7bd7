// Enumerations: a type's values by name, in a type section and in place; for over them, case,
// arrays indexed by them, record fields and parameters of them; written by name as Free Pascal
// writes them; succ and pred past the ends end the run.

#include <QTest>

#include <string>

#include "CoreFixture.h"
#include "values/Written.h"

using namespace swapdemo;
using namespace std::string_literals;

namespace {

// What Free Pascal prints for it (fpc -Mobjfpc -Sh -Cr), the fault aside, which it gives as
// run-time error 201.
const char* const colours = R"(program colours;
type
  Colour = (Red, green, BLUE);
  TCar = record
    name: string;
    paint: Colour;
  end;
var
  c: Colour;
  day: (mon, tue, wed);
  count: array[Colour] of integer;
  car: TCar;
  i: integer;
function warm(x: Colour): boolean;
begin
  warm := x = Red;
end;
procedure repaint(var x: TCar; to_: Colour);
begin
  x.paint := to_;
end;
begin
  for c := Red to BLUE do count[c] := 0;
  for i := 1 to 7 do
  begin
    case i mod 3 of
      0: c := Red;
      1: c := green;
    else c := BLUE
    end;
    count[c] := count[c] + 1;
  end;
  for c := low(Colour) to high(Colour) do writeln(c, ': ', count[c], ' ', warm(c));
  car.name := 'Лада';
  repaint(car, green);
  writeln(car.name, ' ', car.paint, ' ', ord(car.paint));
  day := tue;
  case day of
    mon: writeln('понедельник');
    tue, wed: writeln('не понедельник');
  end;
  if (day > mon) and (succ(day) = wed) then writeln(pred(day));
  readln(i);
  c := BLUE;
  while i > 0 do
  begin
    c := pred(c);
    i := i - 1;
  end;
  writeln(c);
end.
)";

// A range of an enumeration's values: its variables keep to it, an array is indexed by it.
const char* const workdays = R"(program workdays;
type
  Day = (mon, tue, wed, thu, fri, sat, sun);
  Workday = mon..fri;
var
  hours: array[mon..fri] of integer;
  d: Workday;
  w: Day;
  i: integer;
begin
  for d := mon to fri do hours[d] := ord(d) + 6;
  d := wed;
  writeln(d, ' ', hours[d], ' ', succ(d));
  w := sat;
  writeln(w, ' ', low(hours), ' ', high(hours));
  readln(i);
  for i := 1 to i do d := succ(d);
  writeln(d);
end.
)";

}  // namespace

class EnumTest : public QObject {
    Q_OBJECT

private slots:
    void runsAsFreePascal_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("error");
        const QString before =
            "Red: 2 TRUE\ngreen: 3 FALSE\nBLUE: 2 FALSE\nЛада green 1\n"
            "не понедельник\nmon\n";
        QTest::newRow("within") << colours << "2\n"
                                << before + "Red\n"
                                << "";
        QTest::newRow("a range's values within") << workdays << "2\n"
                                                 << "wed 8 thu\nsat mon fri\nfri\n"
                                                 << "";
        QTest::newRow("a range's values past its last")
            << workdays << "3\n"
            << "wed 8 thu\nsat mon fri\n"
            << "colours.pas:17: Ошибка выполнения: значение sat не помещается в d: mon..fri — "
               "от mon до fri\n";
        QTest::newRow("pred past the first")
            << colours << "3\n"
            << before
            << "colours.pas:47: Ошибка выполнения: у перечисления нет значения с номером -1: его "
               "значения — с 0 по 2\n";
    }
    void runsAsFreePascal() {
        QFETCH(QString, source);
        QFETCH(QString, input);
        QFETCH(QString, printed);
        QFETCH(QString, error);
        const ConsoleOutcome run =
            runOnConsole(programOf(source.toStdString()), input, "colours.pas");
        QCOMPARE(run.end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.error, error);
    }

    // A value is shown by its name, a field of Free Pascal's width at its left; a variable's
    // type by its type's name, or its list.
    void shown() {
        const Value green = Value::enumerated(1, U"Red\0green\0BLUE\0"s);
        QCOMPARE(q(readable(green)), QString("green"));
        QCOMPARE(q(written(green, 7)), QString("green  "));
        const Program program = programOf(colours);
        QCOMPARE(q(program.typeNameOf(0)), QString("Colour"));
        QCOMPARE(q(program.typeNameOf(1)), QString("(mon, …)"));
    }

    // An array indexed by an enumeration names its elements by the values' names: in captions,
    // on the panel and in the fault of an index outside it.
    void indicesNamed() {
        const Program program = programOf(
            "type Colour = (red, green, blue);\n"
            "var c: array[green..blue] of integer; m: array[1..2, Colour] of char;\n"
            "begin end.");
        const ArrayShape& row = *program.array(0);
        const ArrayShape& grid = *program.array(1);
        QCOMPARE(q(program.caption(row.first + 1)), QString("c[blue]"));
        QCOMPARE(q(program.caption(grid.first + 5)), QString("m[2, blue]"));
        QCOMPARE(program.indexTexts(grid).columns,
                 (std::vector<std::string>{"red", "green", "blue"}));
        QCOMPARE(q(faultText(program, {{}, Fault::ArrayIndex, 0, 0})),
                 QString("Ошибка выполнения: индекс red вне границ массива c[green..blue]"));
    }

    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString declared =
            "type Colour = (red, green);\nvar c: Colour; i: integer;\nbegin\n  ";
        const auto row = [&](const char* name, const QString& statement, const QString& message) {
            QTest::newRow(name) << declared + statement + "\nend." << message;
        };
        row("a number for a value", "c := 1",
            "4:8: ожидалось значение перечисления, а здесь число");
        row("a value for a number", "i := green",
            "4:8: ожидалось число, а здесь значение перечисления");
        row("arithmetic of values", "c := red; c := c + 1", "4:20: «+» работает с числами");
        row("a value read", "readln(c)", "4:10: переменную перечисления «c» ввести нельзя");
        const QString two =
            "type Colour = (red, green); Day = (mo, tu);\nvar c: Colour; d: Day;\n"
            "procedure next(var x: Colour); begin end;\nbegin\n  ";
        QTest::newRow("a value of another enumeration")
            << two + "c := mo\nend."
            << "5:8: значение перечисления Day, а нужно значение перечисления Colour";
        QTest::newRow("values of two enumerations compared")
            << two + "if c = mo then\nend."
            << "5:8: сравниваются значения разных перечислений";
        QTest::newRow("a variable of another enumeration for var")
            << two + "next(d)\nend."
            << "5:8: аргумент «d» не того типа, что var-параметр «x»";
        QTest::newRow("a value twice") << "type T = (a, b, a);\nbegin end."
                                       << "1:17: значение «a» уже есть в перечислении";
        QTest::newRow("a value named as a variable") << "var x: integer; y: (x, z);\nbegin end."
                                                     << "1:21: имя «x» уже объявлено";
    }
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString found = refusalOf(text);
        QVERIFY2(!message.isEmpty() && found.startsWith(message), qPrintable(found));
    }
};

QTEST_GUILESS_MAIN(EnumTest)
#include "EnumTest.moc"
