/*
 * Runs small Pascal programs that use arrays, first through the console runner and then through
 * the stepping demonstration, and checks what each shows. The console tests feed text in and
 * compare the output, the error text and the way the run ended. The stepping tests press the
 * fixture's buttons and read cells, history, prompts and questions back from it. One sorting
 * program is used on both sides, so its printed result is checked against the same line in each.
 * That line depends on the unseeded random sequence being the same in every run.
 */
#include <QTest>

#include <sstream>
#include <variant>

#include "CoreFixture.h"
#include "console/ConsoleRun.h"
#include "language/Parser.h"
#include "values/Written.h"

using namespace swapdemo;

namespace {

// Needs no input, since the array is filled by random. The inner bound n - i keeps a[j + 1] inside
// the array: with i = 1, j stops at 7 and the last element touched is a[8].
const char* const bubbleSort =
    "const n = 8;\n"
    "var a: array[1..n] of integer; i, j, t: integer;\n"
    "begin\n"
    "  for i := 1 to n do a[i] := random(100);\n"
    "  for i := 1 to n - 1 do\n"
    "    for j := 1 to n - i do\n"
    "      if a[j] > a[j + 1] then\n"
    "      begin t := a[j]; a[j] := a[j + 1]; a[j + 1] := t end;\n"
    "  for i := 1 to n do write(a[i], ' ')\n"
    "end.";

// What the cells show, element cells included.
std::vector<CellState> cellsShown(const DemonstrationState& state) {
    // Copies each cell by value, so a list taken at one step stays as it was while the state moves
    // on.
    std::vector<CellState> cells;
    for (Cell cell = 0; cell < state.cellCount(); ++cell) cells.push_back(state.cell(cell));
    return cells;
}

}  // namespace

class ArrayTest : public QObject {
    Q_OBJECT

private slots:
    // Programs of arrays run as Pascal runs them; a run-time error names the element.
    void consoleRuns_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        const QString head =
            "const n = 5;\nvar a, b: array[1..n] of integer; i, s: integer;\n"
            "begin\n";
        // As Free Pascal prints them.
        QTest::newRow("low and high of arrays and types")
            << "const n = 4;\nvar a: array[1..n] of integer;\n    c: array['a'..'e'] of integer;\n"
               "    i: integer;\nbegin\n  for i := low(a) to high(a) do a[i] := i * i;\n"
               "  writeln(low(a), ' ', high(a), ' ', high(c), ' ', a[high(a)], ' ', high(byte), "
               "' ', low(shortint), ' ', high(integer), ' ', ord(high(char)), ' ', "
               "high(boolean))\nend.\n"
            << ""
            << "1 4 e 16 255 -128 2147483647 255 TRUE\n"
            << "";
        // Each way of giving a value cuts it: s keeps 'abcde', t keeps 'abcd' of 'abcdezz', and
        // the parameter n keeps 'long'. In the last step s + s has ten characters, of which the
        // first five, '12345', are stored again.
        QTest::newRow("string[n]: a longer value cut to its length, read, given, joined")
            << "type TName = string[4];\nvar s: string[5]; t: TName; u: string[3] = 'xyzw';\n"
               "    names: array[1..2] of string[2];\nprocedure show(n: TName);\nbegin\n"
               "  writeln(n, ' ', length(n))\nend;\nbegin\n  s := 'abcdefgh';\n  t := s + 'zz';\n"
               "  names[1] := 'hello';\n"
               "  writeln(s, ' ', length(s), ' ', t, ' ', names[1], ' ', u);\n  readln(s);\n"
               "  writeln(s);\n  show('longer');\n  s := s + s;\n  writeln(s)\nend.\n"
            << "123456789\n"
            << "abcde 5 abcd he xyz\n12345\nlong 4\n12345\n"
            << "";
        // The program's own declarations win over the built-in functions, so (1 + 10) div 2 gives
        // 5.
        QTest::newRow("low and high as variables' names")
            << "var low, high: integer;\nbegin\n  low := 1; high := 10;\n"
               "  writeln((low + high) div 2)\nend.\n"
            << ""
            << "5\n"
            << "";
        // As Free Pascal prints it: 11 5 abc 2.50 -5 20.
        QTest::newRow("constants worked out from others, bounds too")
            << "const n = 5;\n  m = n * 2 + 1;\n  h = m div 2;\n  s = 'ab' + 'c';\n"
               "  r = n / 2;\n  big = -n;\n"
               "var a: array[0..n - 1] of integer;\n  b: array[1..m] of integer;\n"
               "  i: integer;\nbegin\n  for i := 0 to n - 1 do a[i] := i * h;\n"
               "  b[m] := a[n - 1];\n"
               "  writeln(m, ' ', h, ' ', s, ' ', r:0:2, ' ', big, ' ', b[m]);\nend.\n"
            << ""
            << "11 5 abc 2.50 -5 20\n"
            << "";
        // The variable s serves as the sum, then as an index, then as the swap's spare. The strict
        // > keeps the first of the two nines, hence index 2. Because b is assigned before the
        // reversal and still prints the input order, the row also proves that array assignment
        // copies the elements.
        QTest::newRow("sum, maximum and its index, reversed, copied")
            << head +
                   "  for i := 1 to n do read(a[i]);\n"
                   "  s := 0; for i := 1 to n do s := s + a[i];\n"
                   "  writeln(s);\n"
                   "  s := 1; for i := 2 to n do if a[i] > a[s] then s := i;\n"
                   "  writeln(a[s], ' ', s);\n"
                   "  b := a;\n"
                   "  for i := 1 to n div 2 do begin s := a[i]; a[i] := a[n + 1 - i]; "
                   "a[n + 1 - i] := s end;\n"
                   "  for i := 1 to n do write(a[i]:3); writeln;\n"
                   "  for i := 1 to n do write(b[i]:3)\n"
                   "end."
            << "3 9 -2 9 4\n"
            << "23\n9 2\n  4  9 -2  9  3\n  3  9 -2  9  4"
            << "";
        // Indexing w[1] a second time picks a character: 'abc'[3] is 'c', which becomes the whole
        // of w[2].
        QTest::newRow("characters as indices, strings as elements")
            << "var c: array['a'..'e'] of integer; w: array[0..2] of string; ch: char;\n"
               "begin\n  for ch := 'a' to 'e' do c[ch] := ord(ch) - ord('a');\n"
               "  w[0] := 'ab'; w[1] := w[0] + 'c'; w[2] := w[1][3];\n"
               "  writeln(c['d'], w[1], w[2], length(w[1]))\nend."
            << ""
            << "3abcc3\n"
            << "";
        // The first five assignments succeed; the loop's sixth pass is the one that stops the run.
        QTest::newRow("an index outside the bounds")
            << head + "  for i := 1 to n + 1 do a[i] := i\nend."
            << ""
            << ""
            << "4: Ошибка выполнения: индекс 6 вне границ массива a[1..5]";
        QTest::newRow("an element read before it has a value")
            << head + "  a[1] := 1;\n  s := a[1] + a[2]\nend."
            << ""
            << ""
            << "5: Ошибка выполнения: элемент a[2] читается раньше, чем получил значение";
        // The index is worked out at run time, so the message carries the value of i, 0, and not
        // its name.
        QTest::newRow("read into an element outside the bounds")
            << head + "  i := 0;\n  readln(a[i])\nend."
            << "7\n"
            << ""
            << "5: Ошибка выполнения: индекс 0 вне границ массива a[1..5]";
    }
    void consoleRuns() {
        QFETCH(QString, source);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, error);
        std::istringstream in(input.toStdString());
        std::ostringstream out, err;
        const ConsoleEnd end = runInConsole(programOf(source.toStdString()), in, out, err,
                                            {defaultConsoleSteps, false, "p.pas"});
        // An empty error column means the run must finish normally; any other text means it must
        // stop with a run-time error.
        QCOMPARE(end, error.isEmpty() ? ConsoleEnd::Finished : ConsoleEnd::RunError);
        QCOMPARE(q(out.str()), output);
        // The file name passed to the runner comes back as the prefix of the message, so the rows
        // leave it out. Trimming removes the line end after the message.
        QCOMPARE(q(err.str()).trimmed(), error.isEmpty() ? QString() : "p.pas:" + error);
    }

    // Without randomize every run draws the same numbers, each below its bound; randomize draws
    // others.
    void randomNumbers() {
        // Every call parses the text again and starts a separate run, so equal results cannot come
        // from shared run state.
        const auto run = [](const std::string& text) {
            std::istringstream in;
            std::ostringstream out, err;
            runInConsole(programOf(text), in, out, err, {});
            return out.str();
        };
        const std::string draws =
            "var i: integer;\nbegin\n  for i := 1 to 200 do "
            "write(random(6), ' ', random < 1, ' ')\nend.";
        const std::string first = run(draws);
        QCOMPARE(run(draws), first);
        // The words TRUE and FALSE hold no digits, so searching for single characters is enough:
        // random(6) must never give 6, and must reach 5 at least once in 200 draws.
        QVERIFY(first.find('6') == std::string::npos && first.find('5') != std::string::npos);
        QVERIFY(first.find("FALSE") == std::string::npos);
        const std::string seeded =
            "var i: integer;\nbegin\n  randomize;\n  for i := 1 to 20 do "
            "write(random(1000), ' ')\nend.";
        // Twenty draws below 1000 make a chance match between two differently seeded runs very
        // unlikely.
        QVERIFY(run(seeded) != run(seeded));
        // These are the exact unseeded draws in sorted order. A change to the generator or its
        // starting value changes them here and in stepAndBack.
        QCOMPARE(q(run(bubbleSort)), q("1 33 37 46 47 48 59 96 "));
    }

    // Stepping shows the element a statement reads or writes in its colour, under its own
    // caption; Back puts every element back as it was, and a step keeps only what it changed.
    void stepAndBack() {
        CoreFixture fixture(programOf(bubbleSort));
        const Program& program = fixture.demo.program();
        // Four declared variables, a, i, j and t, plus eight elements make 12; the constant n has
        // no cell. The elements follow the variables, so a[1] is cell 4.
        QCOMPARE(program.cellCount(), std::size_t(12));
        QCOMPARE(q(program.caption(4)), q("a[1]"));
        // A reference to the live state, which is why the loop below stores copies.
        const DemonstrationState& state = fixture.demo.state();
        std::vector<std::vector<CellState>> seen;
        fixture.demo.press(Button::Start);
        bool comparedShown = false;
        while (fixture.demo.runState() == RunState::ByHand) {
            // Taken before Next is pressed, so the list holds the cells at every stop but not
            // those of the finished run.
            seen.push_back(cellsShown(state));
            const Statement& statement = program.statements[*state.currentStatement()];
            if (statement.condition == "a[j] > a[j + 1]" && !comparedShown) {
                // j = 1: a[1] and a[2] read.
                QCOMPARE(state.cell(4).mark, Mark::Read);
                QCOMPARE(state.cell(5).mark, Mark::Read);
                QCOMPARE(state.cell(6).mark, Mark::Normal);
                comparedShown = true;
            }
            fixture.demo.press(Button::Next);
        }
        QVERIFY(comparedShown);
        // With 12 cells in the program, a limit of two undo entries shows that a step does not
        // store the whole array.
        for (const HistoryStep& step : fixture.demo.history().steps())
            QVERIFY(step.undo.size() <= 2);
        QCOMPARE(consoleOf(state).first(), q("1 33 37 46 47 48 59 96 "));
        fixture.demo.press(Button::Back);  // the end
        // The Back above has returned to the last stop. The loop's i runs from size - 1 down to 1;
        // with three stops it compares seen[2] and seen[1], going back after each, and the check
        // after the loop covers seen[0].
        for (std::size_t i = seen.size(); i-- > 1;) {
            QCOMPARE(cellsShown(state), seen[i]);
            fixture.demo.press(Button::Back);
        }
        QCOMPARE(cellsShown(state), seen.front());
    }

    // A question asks about the element the assignment writes; a read asks for the element its
    // index gives.
    void questionsAndReads() {
        CoreFixture fixture(
            programOf("var a: array[1..3] of integer; i: integer;\nbegin\n"
                      "  i := 2;\n  readln(a[i]);\n  a[i + 1] := a[i] * 2\nend."));
        fixture.inputs = {{7}};
        fixture.answers = {14, 0};
        // Pressed before Start, so that the first assignment, i := 2, is asked about too and the
        // count below comes to two.
        fixture.demo.press(Button::Quiz);
        fixture.demo.press(Button::Start);
        while (fixture.demo.runState() == RunState::ByHand) fixture.demo.press(Button::Next);
        // The readln raises a prompt and no question. With i = 2 its caption is a[2]; the entered
        // 7 then makes the last assignment write 7 * 2 = 14 into a[3].
        QCOMPARE(fixture.prompts.size(), std::size_t(1));
        QCOMPARE(q(fixture.prompts[0].captions[0]), q("a[2]"));
        QCOMPARE(fixture.questions.size(), std::size_t(2));
        QCOMPARE(q(fixture.questions[1].target), q("a[3]"));
        QCOMPARE(fixture.questions[1].value, Value(14));
    }
};

// Supplies a main without a GUI application. The moc output is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(ArrayTest)
#include "ArrayTest.moc"
