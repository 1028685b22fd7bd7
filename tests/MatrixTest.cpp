// Arrays of two indices: declared as array[1..3, 1..4] of T, as an array of arrays or of a row
// type; their elements read, written, read in and given to var parameters, a[i, j] and a[i][j];
// whole matrices given to routines and assigned; faults that name the index and the element.

#include <QTest>

#include "CoreFixture.h"
#include "run/Evaluation.h"

using namespace swapdemo;

namespace {

// What Free Pascal prints for it (fpc -Mobjfpc -Sh -Cr), the faults aside, which it gives as
// run-time error 201.
const char* const matrices = R"(program matrix;
const n = 3; m = 4;
type TMatrix = array[1..n, 1..m] of integer;
     TRow = array[1..m] of integer;
var a: TMatrix;
    b: array[1..n] of TRow;
    c: array[1..n] of array[1..m] of integer;
    t: array['a'..'c', 0..1] of char;
    i, j, s: integer;
procedure fill(var x: TMatrix; k: integer);
var i, j: integer;
begin
  for i := 1 to n do
    for j := 1 to m do
      x[i, j] := i * k + j;
end;
function total(x: TMatrix): integer;
var i, j: integer;
begin
  total := 0;
  for i := low(x) to high(x) do
    for j := 1 to m do
      total := total + x[i][j];
end;
procedure bump(var v: integer);
begin
  v := v + 100
end;
begin
  fill(a, 10);
  for i := 1 to n do
  begin
    for j := 1 to m do
    begin
      b[i, j] := a[i, j] * 2;
      c[i][j] := b[i][j] - a[i, j];
      write(a[i, j]:4);
    end;
    writeln;
  end;
  bump(a[2, 3]);
  writeln(a[2][3], ' ', total(a));
  t['b', 1] := 'z';
  writeln(t['b', 1]);
  readln(i, j);
  s := a[i, j];
  writeln(s);
end.
)";

}  // namespace

class MatrixTest : public QObject {
    Q_OBJECT

private slots:
    void runsAsFreePascal_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        QTest::addColumn<QString>("error");
        const QString rows = "  11  12  13  14\n  21  22  23  24\n  31  32  33  34\n123 370\nz\n";
        QTest::newRow("inside") << "3 4" << rows + "34\n"
                                << "";
        QTest::newRow("a first index outside")
            << "4 1" << rows
            << "matrix.pas:46: Ошибка выполнения: первый индекс 4 вне границ массива a[1..3, "
               "1..4]\n";
        QTest::newRow("a second index outside")
            << "1 5" << rows
            << "matrix.pas:46: Ошибка выполнения: второй индекс 5 вне границ массива a[1..3, "
               "1..4]\n";
    }
    void runsAsFreePascal() {
        QFETCH(QString, input);
        QFETCH(QString, printed);
        QFETCH(QString, error);
        const ConsoleOutcome run = runOnConsole(programOf(matrices), input, "matrix.pas");
        QCOMPARE(run.end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(run.printed, printed);
        QCOMPARE(run.error, error);
    }

    // An element is named by both its indices, in its cell's caption, in F7's sub-steps and in
    // the fault of reading it before it has a value.
    void elementsNamed() {
        const Program program = programOf(
            "var m: array[1..3, 'a'..'d'] of integer; i: integer;\nbegin\n  i := 2;\n"
            "  m[2, 'c'] := 5;\n  i := m[i][chr(ord('a') + i)] * 2;\n  i := m[3, 'a']\nend.");
        const ArrayShape& shape = *program.array(0);
        QCOMPARE(shape.length(), std::size_t(12));
        QCOMPARE(q(program.caption(shape.first + 6)), QString("m[2, 'c']"));
        std::vector<Value> stores = program.initialStores();
        stores[1] = 2;
        stores[shape.first + 6] = 5;
        const Evaluation taken(program.statements[2].value, stores);
        QStringList steps;
        for (std::size_t k = 0; k < taken.size(); ++k) steps << q(taken.subStep(k).shown.text);
        QCOMPARE(steps, (QStringList{"m[2, chr(ord('a') + 2)] * 2", "m[2, chr(97 + 2)] * 2",
                                     "m[2, chr(99)] * 2", "m[2, 'c'] * 2", "5 * 2"}));
        QCOMPARE(*taken.result(), Value(10));
        const Evaluation unset(program.statements[3].value, stores);
        QCOMPARE(q(faultText(program, unset.result())),
                 QString("Ошибка выполнения: элемент m[3, 'a'] читается раньше, чем получил "
                         "значение"));
    }

    // low and high of a matrix are its first index's bounds, of a row its second's.
    void bounds() {
        std::istringstream in;
        std::ostringstream out, err;
        QCOMPARE(runInConsole(programOf("var m: array[1..3, 0..4] of integer; i, j, s: integer;\n"
                                        "begin\n  s := 0;\n  for i := low(m) to high(m) do\n"
                                        "    for j := low(m[i]) to high(m[i]) do\n"
                                        "    begin\n      m[i, j] := i + j;\n"
                                        "      s := s + m[i][j]\n    end;\n"
                                        "  writeln(s, ' ', high(m[1]), ' ', low(m[low(m)]))\nend."),
                              in, out, err, {}),
                 ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), QString("60 4 0\n"));
    }

    // A matrix is given whole only to a parameter of its very bounds, and assigned whole only
    // from one of them.
    void wholeMatrices() {
        const char* const declared =
            "type T = array[1..2, 1..3] of integer;\nvar a, b: T; c: array[1..2, 1..4] of "
            "integer;\nprocedure p(x: T);\nbegin end;\nbegin\n";
        std::istringstream in;
        std::ostringstream out, err;
        QCOMPARE(runInConsole(programOf(std::string(declared) +
                                        "  a[1, 1] := 7; b := a; p(b); writeln(b[1, 1])\nend."),
                              in, out, err, {}),
                 ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), QString("7\n"));
        for (const char* const wrong : {"  p(c)\nend.", "  c := a\nend."}) {
            const pascal::ParseResult parsed = pascal::parse(std::string(declared) + wrong);
            QVERIFY(std::holds_alternative<pascal::ParseError>(parsed));
        }
    }
};

QTEST_GUILESS_MAIN(MatrixTest)
#include "MatrixTest.moc"
