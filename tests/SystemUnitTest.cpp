// The system unit's functions beyond arithmetic, the math and sysutils units', inc and dec,
// compound assignments, x += e, break, continue and halt, as Free Pascal runs them; the faults
// of their values; a unit the program lacks refused by its name.

#include <QTest>

#include "CoreFixture.h"
#include "run/Evaluation.h"
#include "values/StandardFunctions.h"

using namespace swapdemo;

namespace {

// What Free Pascal prints for it (fpc -Mobjfpc -Sh -Cr), the faults aside, which it gives as
// unhandled exceptions. Reals are written with a format: Free Pascal computes these functions
// in its 80-bit extended.
const char* const unitsProgram = R"(program units;
uses math, sysutils;
type Colour = (red, green, blue);
var
  i, k, n: integer;
  x, y: real;
  c: char;
  col: Colour;
  s, t: string;
  a: array[1..3] of integer;
begin
  i := 7; k := 0; x := 2.5; c := 'x'; col := red; s := '  Pascal '; a[1] := 1; a[2] := 2; a[3] := 3;
  writeln(exp(1):0:6, ' ', ln(x):0:6, ' ', sin(x):0:6, ' ', cos(x):0:6, ' ', arctan(1) * 4:0:6);
  writeln(tan(1):0:4, ' ', arcsin(0.5):0:4, ' ', arccos(0.5):0:4, ' ', log10(1000):0:3, ' ', log2(1024):0:3);
  writeln(power(x, 2):0:3, ' ', power(2, 10):0:0, ' ', power(-2, 3):0:1, ' ', ceil(x), ' ', floor(-x), ' ', sign(-x), sign(0), sign(i));
  writeln(max(i, 3), ' ', min(i, 3), ' ', max(x, i):0:1, ' ', min(-x, 1):0:1);
  t := inttostr(i * 6) + '|' + floattostr(x / 4) + '|' + floattostr(1e20) + '|' + trim(s) + '|';
  writeln(t, uppercase(trim(s)), ' ', lowercase('AbC'), ' ', concat('a', 'b'), concat(t, '!', s));
  writeln(strtoint('-12') + strtoint(' 30'));
  i += 3; i -= 1; i *= i - 7; x /= 2; x += 1;
  inc(i); dec(i, 4); inc(a[2], 10); dec(a[3]); inc(c); inc(c, 2); dec(c); inc(col);
  s += '!'; s += c;
  writeln(i, ' ', x:0:3, ' ', a[1], a[2], a[3], ' ', c, ' ', col, ' ', s);
  readln(n);
  case n of
    1: x := ln(n - 1);
    2: x := arcsin(n);
    3: x := power(-8, 1 / n);
    4: k := strtoint('12 ');
  end;
  writeln(x:0:2, k);
end.
)";

// break and continue in each kind of loop, one inside another; halt inside a procedure.
const char* const jumps = R"(program jumps;
var i, j, s: integer;
procedure p(n: integer);
begin
  if n > 2 then halt;
  writeln('p ', n);
end;
begin
  s := 0;
  for i := 1 to 10 do
  begin
    if i mod 2 = 0 then continue;
    if i > 7 then break;
    s := s + i;
  end;
  writeln(s);
  i := 0;
  while true do
  begin
    i := i + 1;
    if i < 3 then continue;
    j := 0;
    repeat
      j := j + 1;
      if j = 2 then continue;
      if j > 3 then break;
      write(j);
    until j > 10;
    writeln;
    if i >= 4 then break;
  end;
  writeln(i, ' ', j);
  p(1);
  p(5);
  writeln('not here');
end.
)";

// str of integers and reals, with and without a format, into a string and an element.
const char* const strings = R"(program strings;
var s: string; i: integer; x: real; a: array[1..2] of string;
begin
  str(42, s); writeln(s, '|');
  i := -7; str(i:5, s); writeln(s, '|');
  x := 3.14159; str(x:0:2, s); writeln(s, '|');
  str(x, s); writeln(s, '|');
  str(x * 2:8:3, a[2]); writeln(a[2], '|', length(a[2]));
  str(i * i, s); writeln(s, length(s));
end.
)";

// val of integers and reals: written well, with blanks, with a character too many.
const char* const numbers = R"(program numbers;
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
)";

}  // namespace

class SystemUnitTest : public QObject {
    Q_OBJECT

private slots:
    void runsAsFreePascal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("error");
        const QString before =
            "2.718282 0.916291 0.598472 -0.801144 3.141593\n"
            "1.5574 0.5236 1.0472 3.000 10.000\n"
            "6.250 1024 -8.0 3 -3 -101\n"
            "7 3 7.0 -2.5\n"
            "42|0.625|1E20|Pascal|PASCAL abc ab42|0.625|1E20|Pascal|!  Pascal \n"
            "18\n"
            "15 2.250 1122 z green   Pascal !z\n";
        QTest::newRow("no fault") << "0\n"
                                  << before + "2.250\n"
                                  << "";
        const auto fault = [&](const char* name, const char* input, const char* error) {
            QTest::newRow(name) << input << before << QString("units.pas:") + error + "\n";
        };
        fault("ln of zero", "1\n",
              "26: Ошибка выполнения: логарифм числа, не большего нуля: его берут только от "
              "положительного.");
        fault("arcsin beyond 1", "2\n",
              "27: Ошибка выполнения: arcsin и arccos берут от чисел от -1 до 1.");
        fault("a negative number to a fraction", "3\n",
              "28: Ошибка выполнения: power отрицательного числа в дробной степени или нуля в "
              "отрицательной.");
        fault("strtoint of no integer", "4\n",
              "29: Ошибка выполнения: strtoint('12 ') — в тексте не целое число: оно пишется "
              "цифрами, со знаком или без");
    }
    void runsAsFreePascal() {
        QFETCH(QString, input);
        QFETCH(QString, printed);
        QFETCH(QString, error);
        const ConsoleOutcome run = runOnConsole(programOf(unitsProgram), input, "units.pas");
        QCOMPARE(run.end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.error, error);
    }

    // As Free Pascal runs it: break leaves its own loop, continue goes on to its next pass, a
    // for's next value, a while's or a repeat's condition; halt ends the program in a call.
    void loopJumps() {
        const ConsoleOutcome run = runOnConsole(programOf(jumps), "", "jumps.pas");
        QCOMPARE(run.end, ConsoleEnd::Finished);
        QCOMPARE(run.printed, QString("16\n13\n13\n4 4\np 1\n"));
    }

    // str writes as write does; F7 shows its format as written.
    void strWritten() {
        const Program program = programOf(strings);
        const ConsoleOutcome run = runOnConsole(program, "", "strings.pas");
        QCOMPARE(run.printed,
                 QString("42|\n   -7|\n3.14|\n 3.1415899999999999E+000|\n   6.283|8\n492\n"));
        std::vector<Value> stores = program.initialStores();
        stores[2] = 3.14159;
        const Evaluation taken(program.statements[6].value, stores);
        QCOMPARE(q(taken.subStep(0).shown.text), QString("str(3.14159:0:2)"));
        QCOMPARE(q(readable(*taken.result())), QString("'3.14'"));
    }

    // val reads as Free Pascal's: 0 and the place of the first wrong character where the text
    // writes no number.
    void valRead() {
        const ConsoleOutcome run = runOnConsole(programOf(numbers), "", "numbers.pas");
        QCOMPARE(
            run.printed,
            QString("[12] 12 0\n[12] 12.000 0\n[ 12] 12 0\n[ 12] 12.000 0\n[12 ] 0 3\n[12 ] 0.000 "
                    "3\n[1x2] 0 2\n[1x2] 0.000 2\n[] 0 1\n[] 0.000 1\n[-3.5] 0 3\n[-3.5] -3.500 "
                    "0\n[1e3] 0 2\n[1e3] 1000.000 0\n[+4] 4 0\n[+4] 4.000 0\n[-] 0 2\n[-] 0.000 "
                    "2\n[2.] 0 2\n[2.] 2.000 0\n[.5] 0 1\n[.5] 0.500 0\n246\n"));
    }

    // floattostr as Free Pascal's: 15 digits, a power of ten from 10^15 and below 10^-5.
    void floatText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a fraction") << 2.5 << "2.5";
        QTest::newRow("a third") << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("small, in digits") << 1.5e-5 << "0.000015";
        QTest::newRow("smaller, in a power") << -1.25e-7 << "-1.25E-7";
        QTest::newRow("15 digits whole") << 123456789012345.0 << "123456789012345";
        QTest::newRow("16 digits") << 1234567890123456.0 << "1.23456789012346E15";
        QTest::newRow("rounded up to a power") << 99999999999999.99 << "100000000000000";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void floatText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(q(swapdemo::floatText(value)), text);
    }

    // F7 takes the calls apart as it takes sqrt's; x += e shows x + e.
    void subSteps() {
        const Program program = programOf(
            "uses math;\nvar i: integer; x: real;\nbegin\n  i := 2; x := 1.5;\n"
            "  x += power(x, 2) * max(i, 3)\nend.");
        std::vector<Value> stores = program.initialStores();
        stores[0] = 2;
        stores[1] = 1.5;
        const Evaluation taken(program.statements[2].value, stores);
        QStringList steps;
        for (std::size_t k = 0; k < taken.size(); ++k) steps << q(taken.subStep(k).shown.text);
        QCOMPARE(steps,
                 (QStringList{"1.5 + (power(1.5, 2) * max(2, 3))", "1.5 + (2.25 * max(2, 3))",
                              "1.5 + (2.25 * 3)", "1.5 + 6.75"}));
    }

    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString declared =
            "var i: integer; x: real; a: array[1..3] of integer;\n"
            "function f(n: integer): integer; begin f := n end;\nbegin\n  i := 1; a[1] := 1;\n  ";
        const auto row = [&](const char* name, const QString& statement, const QString& message) {
            QTest::newRow(name) << declared + statement + "\nend." << message;
        };
        row("a unit's function without its uses", "x := power(2, 3)",
            "5:8: функция «power» — из модуля math: напишите после заголовка uses math;");
        row("inc of a real", "inc(x)", "5:3: «inc» меняет переменную целого типа");
        row("inc of a whole array", "inc(a)", "5:3: «inc» меняет переменную целого типа");
        row("a step that is no integer", "inc(i, 1.5)", "5:10: ожидалось целое число");
        row("a call in a compound target's index", "a[f(1)] += 1",
            "5:3: в индексе вызов функции, а здесь индекс вычислялся бы дважды");
        row("concat of four", "x := length(concat('a', 'b', 'c', 'd'))",
            "5:35: concat здесь соединяет две или три строки");
        row("break outside a loop", "if i > 0 then break",
            "5:17: «break» пишут внутри цикла: он заканчивает цикл");
        QTest::newRow("a unit the program lacks") << "uses math, graph;\nbegin end."
                                                  << "1:12: модуля «graph» в программе нет";
        QTest::newRow("a unit named twice") << "uses math, math;\nbegin end."
                                            << "1:12: модуль «math» уже назван в uses";
    }
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QString found = refusalOf(text);
        QVERIFY2(!message.isEmpty() && found.startsWith(message), qPrintable(found));
    }
};

QTEST_GUILESS_MAIN(SystemUnitTest)
#include "SystemUnitTest.moc"
