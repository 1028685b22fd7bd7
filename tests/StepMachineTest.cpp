/*
 * Drives the demonstration through a CoreFixture, by pressing buttons or by moving the fixture's
 * timer, and compares the highlighted line, the cells and the console with expected tables after
 * each statement. Start and Auto already execute the first statement, so row 0 of a table is
 * checked before any further step. The swap has a typed table, made by expectedRun() and checked
 * by verify(); the other programs, shipped or parsed from source, use rows of text that
 * runAgainst() takes apart. The remaining tests cover the timer's periods, Stop, Back, positions
 * outside the program and output widths.
 */
#include <QTest>

#include <climits>
#include <cstdint>

#include "CoreFixture.h"
#include "language/Parser.h"

using namespace swapdemo;

namespace {

// What the learner sees after one statement, for inputs x and y.
struct Expected {
    // The highlighted line of the source, or 0 once the run has ended normally.
    int line;
    // Indexed by Cell, so the order is x, y, t.
    CellState cells[3];
    QStringList screen;
    // The position of the statement that the next step will execute; it is back at 0 after the
    // end.
    int nextStep;
};

CellState shown(qint32 value, Mark mark) { return {value, mark}; }

// echo is the whole first console line, prompt included, because the numbers read appear on the
// prompt's own line. A mark lasts for one statement: y is Written by the read and Normal again
// after t := x. For 5 and 7 the three assignments give t = 5, x = 7 and y = 5. The last row has
// empty cells, although the core still holds the values.
QList<Expected> expectedRun(int x, int y, const QString& echo, const QString& result) {
    const CellState undefined{std::nullopt, Mark::Normal};
    const QString prompt = "Введите x и y: ";
    const QString finished = "Программа закончена...";
    const auto W = Mark::Written, R = Mark::Read, N = Mark::Normal;
    return {
        {5, {undefined, undefined, undefined}, {prompt}, 1},
        {6, {shown(x, W), shown(y, W), undefined}, {echo}, 2},
        {7, {shown(x, R), shown(y, N), shown(x, W)}, {echo}, 3},
        {8, {shown(y, W), shown(y, R), shown(x, N)}, {echo}, 4},
        {9, {shown(y, N), shown(x, W), shown(x, R)}, {echo}, 5},
        {10, {shown(y, R), shown(x, R), shown(x, N)}, {echo, result}, 6},
        {0, {undefined, undefined, undefined}, {echo, result, finished}, 0},
    };
}

// step only names the statement in the failure message. A failed check returns from this function,
// not from the test that called it.
void verify(const CoreFixture& rig, const Expected& expected, int step) {
    const DemonstrationState& state = rig.demo.state();
    const QByteArray where = "after statement " + QByteArray::number(step);
    QVERIFY2(state.highlightedLine() == expected.line, where);
    for (const Cell cell : cellsOf(state)) {
        const CellState& actual = state.cell(cell);
        // Mark and value are compared separately, so that a failure shows which of the two is
        // wrong.
        const CellState& wanted = expected.cells[static_cast<int>(cell)];
        QVERIFY2(actual.mark == wanted.mark, where + " cell " + QByteArray::number(int(cell)));
        QVERIFY2(actual.value == wanted.value, where + " cell " + QByteArray::number(int(cell)));
    }
    QCOMPARE(consoleOf(state), expected.screen);
    QVERIFY2(rig.demo.nextStep() == std::size_t(expected.nextStep), where);
}

// A cell as written in the tables below: "-" for no value on the normal colour, else the value
// and its mark, R read, W written, N normal: "12W".
CellState cellFrom(const QString& text) {
    // Tested first, because the general rule below would take "-" for a mark and read the empty
    // rest as the number 0.
    if (text == "-") return {std::nullopt, Mark::Normal};
    const QChar mark = text.back();
    // Only the last character is the mark, so "-2W" gives -2 and Written. Any letter but R and W
    // counts as Normal.
    return {text.chopped(1).toInt(), mark == 'R'   ? Mark::Read
                                     : mark == 'W' ? Mark::Written
                                                   : Mark::Normal};
}

// Runs the program by hand and on the timer with the numbers given, separated by blanks, for its
// reads, and compares what the learner sees after each statement with the table: "line cell
// cell ...|console line|console line...", cells as cellFrom() reads them.
void runAgainst(const Program& program, const QString& inputs, const QStringList& after) {
    // All the numbers go to a single read: inputs holds one list per read, and "1 -2 3" becomes
    // one list of three.
    std::vector<std::int32_t> numbers;
    for (const QString& number : inputs.split(' ', Qt::SkipEmptyParts))
        numbers.push_back(number.toInt());
    // Both modes must show the same table, each from a fixture of its own, so nothing of the first
    // run is left in the second.
    for (const bool automatic : {false, true}) {
        CoreFixture rig(program);
        rig.inputs = {numbers};
        rig.demo.press(automatic ? Button::Auto : Button::Start);
        for (int step = 0; step < after.size(); ++step) {
            if (step > 0) {
                if (automatic)
                    rig.timer.fire();
                else
                    rig.demo.press(Button::Next);
            }
            // Empty parts are kept, so a trailing bar stands for an empty console line: "8 5N|a =
            // 5|xy   5|" has three lines, the last one empty. A row without a bar expects an empty
            // console. Output that itself contains a bar cannot be written in these tables.
            const QStringList console = after[step].split('|');
            const QStringList view = console.front().split(' ');
            const QByteArray where = (automatic ? "automatic, " : "by hand, ") +
                                     QByteArray("after statement ") + QByteArray::number(step);
            const DemonstrationState& state = rig.demo.state();
            QVERIFY2(state.highlightedLine() == view[0].toInt(), where);
            // Checked before the cells are compared, since the loop below uses each cell's number
            // as an index into the row.
            QVERIFY2(state.cellCount() == std::size_t(view.size() - 1), where);
            for (const Cell cell : cellsOf(state))
                QVERIFY2(state.cell(cell) == cellFrom(view[1 + int(cell)]),
                         where + " cell " + QByteArray::number(int(cell)));
            QCOMPARE(consoleOf(state), console.mid(1));
        }
        // The last row has to be the end of the run; a table that stops short of it fails here.
        QVERIFY(rig.demo.isIdle());
        QVERIFY(!rig.timer.isEnabled());
    }
}

}  // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with _data
// supplies rows. Each run builds its own CoreFixture, so the tests share no state and may run in
// any order.
class StepMachineTest : public QObject {
    Q_OBJECT

private slots:
    // The row of zeros tells the value 0 from an empty cell. With 4 and 4 the values look the same
    // before and after the swap, so there the marks, lines and positions show that the statements
    // took effect.
    void wholeRun_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("result");
        QTest::newRow("5 7") << 5 << 7 << "Введите x и y: 5 7"
                             << "Новые x и y: 7 5";
        QTest::newRow("0 0") << 0 << 0 << "Введите x и y: 0 0"
                             << "Новые x и y: 0 0";
        QTest::newRow("-3 12") << -3 << 12 << "Введите x и y: -3 12"
                               << "Новые x и y: 12 -3";
        QTest::newRow("4 4") << 4 << 4 << "Введите x и y: 4 4"
                             << "Новые x и y: 4 4";
        // This swap only copies, so the two extreme values pass through it without any arithmetic
        // that could overflow.
        QTest::newRow("min max") << INT_MIN << INT_MAX << "Введите x и y: -2147483648 2147483647"
                                 << "Новые x и y: 2147483647 -2147483648";
    }

    // Stepping by hand: Start, then Next for every further statement.
    void wholeRun() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, echo);
        QFETCH(QString, result);
        const QList<Expected> expected = expectedRun(x, y, echo, result);

        CoreFixture rig;
        rig.inputs = {{x, y}};
        rig.demo.press(Button::Start);
        verify(rig, expected[0], 0);
        for (int step = 1; step < expected.size(); ++step) {
            // Checked before the press, so it describes the state after the previous statement.
            // Back is not offered after the first statement and becomes available with the second.
            QCOMPARE(rig.demo.state().buttons(), patternOf(Pattern::Stepping, step > 1));
            rig.demo.press(Button::Next);
            verify(rig, expected[step], step);
        }
        // The run is over, yet Back stays available, so the learner can step back from the end.
        QCOMPARE(rig.demo.state().buttons(), patternOf(Pattern::Idle, true));
        // One request supplies both numbers.
        QCOMPARE(rig.requests, 1);
        // The cells on the screen are empty by now, but value() still gives what the run left: for
        // 5 and 7, x = 7, y = 5 and t = 5.
        QCOMPARE(rig.demo.value(X), y);
        QCOMPARE(rig.demo.value(Y), x);
        QCOMPARE(rig.demo.value(T), x);
    }

    // The same run on the timer: each statement one period after the one before.
    void automaticRun() {
        const QList<Expected> expected =
            expectedRun(5, 7, "Введите x и y: 5 7", "Новые x и y: 7 5");
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Auto);
        verify(rig, expected[0], 0);
        for (int step = 1; step < expected.size(); ++step) {
            QVERIFY(rig.timer.isEnabled());
            // The period is 1000 ms. One millisecond short of it the position is still that of the
            // previous row; the next millisecond executes the statement.
            rig.timer.advance(999);
            QCOMPARE(rig.demo.nextStep(), std::size_t(expected[step - 1].nextStep));
            rig.timer.advance(1);
            verify(rig, expected[step], step);
        }
        // Nothing presses Stop here: the final step itself turns the timer off and leaves
        // automatic mode.
        QVERIFY(!rig.timer.isEnabled());
        QVERIFY(!rig.demo.isAuto());
        QCOMPARE(rig.demo.state().buttons(), patternOf(Pattern::Idle, true));
    }

    // The read statement waits for the learner with the timer off, so the next statement
    // follows a full period after the dialog closes.
    void readWaitsWithTimerOff() {
        CoreFixture rig;
        // The read lasts five whole periods. A timer left running through it would have ticks
        // overdue when the dialog closes, and the next statement would come before its full
        // period.
        rig.readMs = 5000;
        rig.demo.press(Button::Auto);
        rig.timer.advance(1000);
        QCOMPARE(rig.requests, 1);
        QVERIFY(!rig.timerEnabledDuringRead);
        // The read has completed within the tick that started it, so the position is already past
        // it.
        QCOMPARE(rig.demo.nextStep(), 2u);
        rig.timer.advance(999);
        QCOMPARE(rig.demo.nextStep(), 2u);
        rig.timer.advance(1);
        QCOMPARE(rig.demo.nextStep(), 3u);
    }

    void stopThenStartBeginsAfresh() {
        CoreFixture rig;
        // One list for each of the two runs; the second Start must take the second list.
        rig.inputs = {{5, 7}, {1, 2}};
        rig.demo.press(Button::Start);
        // With the prompt that Start wrote, four statements have been executed, and t holds 5.
        for (int i = 0; i < 3; ++i) rig.demo.press(Button::Next);  // through x := y
        rig.demo.press(Button::Stop);
        // Stop keeps what the run has printed and adds the closing line below it.
        QCOMPARE(consoleOf(rig.demo.state()),
                 (QStringList{"Введите x и y: 5 7", "Программа закончена..."}));
        rig.demo.press(Button::Start);
        // The new run begins with an empty screen, so nothing of the first echo or the closing
        // line remains.
        QCOMPARE(consoleOf(rig.demo.state()), QStringList{"Введите x и y: "});
        for (const Cell cell : cellsOf(rig.demo.state()))
            QCOMPARE(rig.demo.state().cell(cell), (CellState{std::nullopt, Mark::Normal}));
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().cell(X).value, std::optional<qint32>(1));
        // The first run had put 5 into t; after the second run's read the cell must be empty.
        QCOMPARE(rig.demo.state().cell(T).value, std::optional<qint32>());
    }

    // The shipped programs, statement by statement by hand and on the timer, against tables
    // written out by hand: the line, the cells and the console after each statement.
    void shippedPrograms_data() {
        // The position of the program as lessonProgram() counts it.
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QStringList>("after");  // "line cell cell ...|console line|..."
        const QString prompt = "Введите x и y: ";
        // After the line number come the cells in the order x, y, t. Programs without a third
        // variable have two cells in their rows.
        QTest::newRow("through a third variable, 5 7")
            << 0 << "5 7"
            << QStringList{"5 - - -|" + prompt,
                           "6 5W 7W -|Введите x и y: 5 7",
                           "7 5R 7N 5W|Введите x и y: 5 7",
                           "8 7W 7R 5N|Введите x и y: 5 7",
                           "9 7N 5W 5R|Введите x и y: 5 7",
                           "10 7R 5R 5N|Введите x и y: 5 7|Новые x и y: 7 5",
                           "0 - - -|Введите x и y: 5 7|Новые x и y: 7 5|Программа закончена..."};
        // x := y makes both 7, and y := x then copies that 7 back, so the 5 is gone.
        QTest::newRow("two assignments, 5 7: x is lost")
            << 1 << "5 7"
            << QStringList{"5 - -|" + prompt,
                           "6 5W 7W|Введите x и y: 5 7",
                           "7 7W 7R|Введите x и y: 5 7",
                           "8 7R 7W|Введите x и y: 5 7",
                           "9 7R 7R|Введите x и y: 5 7|Новые x и y: 7 7",
                           "0 - -|Введите x и y: 5 7|Новые x и y: 7 7|Программа закончена..."};
        // The steps are x = 5 + 7 = 12, y = 12 - 7 = 5 and x = 12 - 5 = 7. A statement that both
        // reads and writes x shows it as Written.
        QTest::newRow("without a third variable, 5 7")
            << 2 << "5 7"
            << QStringList{"5 - -|" + prompt,
                           "6 5W 7W|Введите x и y: 5 7",
                           "7 12W 7R|Введите x и y: 5 7",
                           "8 12R 5W|Введите x и y: 5 7",
                           "9 7W 5R|Введите x и y: 5 7",
                           "10 7R 5R|Введите x и y: 5 7|Новые x и y: 7 5",
                           "0 - -|Введите x и y: 5 7|Новые x и y: 7 5|Программа закончена..."};
        // x + y overflows and wraps around; the swap stays right.
        QTest::newRow("without a third variable, 2000000000 twice")
            << 2 << "2000000000 2000000000"
            << QStringList{"5 - -|" + prompt,
                           "6 2000000000W 2000000000W|Введите x и y: 2000000000 2000000000",
                           "7 -294967296W 2000000000R|Введите x и y: 2000000000 2000000000",
                           "8 -294967296R 2000000000W|Введите x и y: 2000000000 2000000000",
                           "9 2000000000W 2000000000R|Введите x и y: 2000000000 2000000000",
                           "10 2000000000R 2000000000R|Введите x и y: 2000000000 2000000000|"
                           "Новые x и y: 2000000000 2000000000",
                           "0 - -|Введите x и y: 2000000000 2000000000|"
                           "Новые x и y: 2000000000 2000000000|Программа закончена..."};
        // The sum -2147483649 wraps to 2147483647. Subtracting -1 from that wraps to -2147483648,
        // and 2147483647 - (-2147483648) = 4294967295 wraps to -1, so the swap is right even
        // though each step overflows.
        QTest::newRow("without a third variable, min and -1")
            << 2 << "-2147483648 -1"
            << QStringList{"5 - -|" + prompt,
                           "6 -2147483648W -1W|Введите x и y: -2147483648 -1",
                           "7 2147483647W -1R|Введите x и y: -2147483648 -1",
                           "8 2147483647R -2147483648W|Введите x и y: -2147483648 -1",
                           "9 -1W -2147483648R|Введите x и y: -2147483648 -1",
                           "10 -1R -2147483648R|Введите x и y: -2147483648 -1|"
                           "Новые x и y: -1 -2147483648",
                           "0 - -|Введите x и y: -2147483648 -1|"
                           "Новые x и y: -1 -2147483648|Программа закончена..."};
        // Builds the eight rows from the number n, its parts a, b and c, and their sum s. Each
        // part is Written on its own line and turns Normal on the next, until the sum reads all
        // three.
        const auto digits = [](const QString& n, const QString& a, const QString& b,
                               const QString& c, const QString& s) {
            // The prompt's line once the number has been echoed; it stays the first console line
            // to the end.
            const QString read = "Введите трёхзначное число: " + n;
            return QStringList{
                "5 - - - - -|Введите трёхзначное число: ",
                QString("6 %1W - - - -|%2").arg(n, read),
                QString("7 %1R %2W - - -|%3").arg(n, a, read),
                QString("8 %1R %2N %3W - -|%4").arg(n, a, b, read),
                QString("9 %1R %2N %3N %4W -|%5").arg(n, a, b, c, read),
                QString("10 %1N %2R %3R %4R %5W|%6").arg(n, a, b, c, s, read),
                QString("11 %1N %2N %3N %4N %5R|%6|Сумма цифр: %5").arg(n, a, b, c, s, read),
                QString("0 - - - - -|%1|Сумма цифр: %2|Программа закончена...").arg(read, s)};
        };
        QTest::newRow("digits, 472") << 3 << "472" << digits("472", "4", "7", "2", "13");
        // div truncates toward zero, mod takes the dividend's sign.
        QTest::newRow("digits, -472") << 3 << "-472" << digits("-472", "-4", "-7", "-2", "-13");
        // The cells must show 0 here, not the empty state they have before they are assigned.
        QTest::newRow("digits, 0") << 3 << "0" << digits("0", "0", "0", "0", "0");
        // Only the last two digits are split off, so a longer number leaves the rest in the first
        // part: 21474836 + 4 + 7 = 21474847.
        QTest::newRow("digits, 2147483647")
            << 3 << "2147483647" << digits("2147483647", "21474836", "4", "7", "21474847");
        // The same scheme for t seconds split into h, m and s. The result line reads the three
        // parts and no longer t, which is Normal there.
        const auto clock = [](const QString& t, const QString& h, const QString& m,
                              const QString& s) {
            const QString read = "Введите число секунд: " + t;
            const QString result = QString("%1 ч %2 мин %3 с").arg(h, m, s);
            return QStringList{"5 - - - -|Введите число секунд: ",
                               QString("6 %1W - - -|%2").arg(t, read),
                               QString("7 %1R %2W - -|%3").arg(t, h, read),
                               QString("8 %1R %2N %3W -|%4").arg(t, h, m, read),
                               QString("9 %1R %2N %3N %4W|%5").arg(t, h, m, s, read),
                               QString("10 %1N %2R %3R %4R|%5|%6").arg(t, h, m, s, read, result),
                               QString("0 - - - -|%1|%2|Программа закончена...").arg(read, result)};
        };
        // 3725 = 1 * 3600 + 2 * 60 + 5.
        QTest::newRow("clock, 3725") << 4 << "3725" << clock("3725", "1", "2", "5");
        // The hours, minutes and seconds each carry the sign of the dividend.
        QTest::newRow("clock, -3725") << 4 << "-3725" << clock("-3725", "-1", "-2", "-5");
        QTest::newRow("clock, 0") << 4 << "0" << clock("0", "0", "0", "0");
        // 596523 hours are 2147482800 seconds; the remaining 847 are 14 minutes and 7 seconds.
        QTest::newRow("clock, 2147483647")
            << 4 << "2147483647" << clock("2147483647", "596523", "14", "7");
    }
    void shippedPrograms() {
        QFETCH(int, program);
        QFETCH(QString, inputs);
        QFETCH(QStringList, after);
        runAgainst(lessonProgram(std::size_t(program)), inputs, after);
    }

    // The screen as Pascal's: write continues the line, writeln ends it, a read echoes on the
    // line and ends it; widths right-align; readln alone does nothing; a division by zero ends
    // the run with the error, its line still highlighted.
    void anyProgram_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("inputs");
        QTest::addColumn<QStringList>("after");
        // The first writeln only ends "xy   5", so the screen looks the same after it; the second
        // ends a line with nothing on it, and an empty line appears. The widths give " -5", " #"
        // and "  ж", the last counted in characters, not in bytes. 5000 is wider than its width of
        // 2 and is written in full.
        QTest::newRow("the screen")
            << "var a: integer;\nbegin\n  write('a = ');\n  readln(a);\n  write('x');\n"
               "  write('y', a:4);\n  writeln;\n  writeln;\n  write(-a:3, '#':2, 'ж':3);\n"
               "  readln;\n  writeln(a * 1000:2)\nend."
            << "5"
            << QStringList{"3 -|a = ",
                           "4 5W|a = 5",
                           "5 5N|a = 5|x",
                           "6 5R|a = 5|xy   5",
                           "7 5N|a = 5|xy   5",
                           "8 5N|a = 5|xy   5|",
                           "9 5R|a = 5|xy   5|| -5 #  ж",
                           "10 5N|a = 5|xy   5|| -5 #  ж",
                           "11 5R|a = 5|xy   5|| -5 #  ж5000",
                           "0 -|a = 5|xy   5|| -5 #  ж5000|Программа закончена..."};
        // The first statement is the read itself, so Start or Auto already asks for the numbers.
        // The echo stands alone on its line, and writeln puts nothing between its items: 3, -2 and
        // 1 give "3-21".
        QTest::newRow("a read without a prompt, of three")
            << "var a, b, c: integer;\nbegin\n  read(a, b, c);\n  writeln(c, b, a)\nend."
            << "1 -2 3"
            << QStringList{"3 1W -2W 3W|1 -2 3", "4 1R -2R 3R|1 -2 3|3-21",
                           "0 - - -|1 -2 3|3-21|Программа закончена..."};
        // The divisor a - a is 0 for any input. The cells are emptied as at a normal end, but the
        // line stays at 4 instead of going to 0.
        QTest::newRow("division by zero")
            << "var a, b: integer;\nbegin\n  readln(a);\n  b := 10 div (a - a);\n"
               "  writeln(b)\nend."
            << "4"
            << QStringList{"3 4W -|4",
                           "4 - -|4|Ошибка выполнения: деление на ноль.|Программа закончена..."};
        // The division fails in the first item, before anything is written, so the error follows
        // the echo directly with no empty line between.
        QTest::newRow("mod by zero in a write")
            << "var a: integer;\nbegin\n  write('a: ');\n  readln(a);\n  writeln(a mod a)\n"
               "end."
            << "0"
            << QStringList{"3 -|a: ", "4 0W|a: 0",
                           "5 -|a: 0|Ошибка выполнения: деление на ноль.|Программа закончена..."};
        // Pascal writes the items one by one: those before the division stay on the screen.
        QTest::newRow("the items before a division by zero")
            << "var a: integer;\nbegin\n  readln(a);\n  writeln('a = ', a, ' ', 1 div a)\nend."
            << "0"
            << QStringList{
                   "3 0W|0",
                   "4 -|0|a = 0 |Ошибка выполнения: деление на ноль.|Программа закончена..."};
    }
    void anyProgram() {
        QFETCH(QString, source);
        QFETCH(QString, inputs);
        QFETCH(QStringList, after);
        const pascal::ParseResult parsed = pascal::parse(source.toStdString());
        // std::get below would throw if the source had not parsed; this reports a failed test
        // instead.
        QVERIFY(std::holds_alternative<Program>(parsed));
        runAgainst(std::get<Program>(parsed), inputs, after);
    }

    // After a division by zero, Back returns to before the statement, and Next fails again.
    void divisionByZeroThenBack() {
        CoreFixture rig(
            std::get<Program>(pascal::parse("var a: integer; begin a := 0; a := 1 div a end.")));
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        // The failed statement has ended the run, yet Back is offered as after a normal end.
        QCOMPARE(rig.demo.state().buttons(), patternOf(Pattern::Idle, true));
        // The one step recorded is the failed division; the first statement leaves nothing to go
        // back to.
        QCOMPARE(rig.demo.history().steps().size(), 1u);
        rig.demo.press(Button::Back);
        // The cell has its value and its mark again, as they were right after a := 0.
        QCOMPARE(rig.demo.state().cell(0), (CellState{0, Mark::Written}));
        // Back also takes the error and the closing line off the screen.
        QCOMPARE(consoleOf(rig.demo.state()), QStringList());
        QCOMPARE(rig.demo.nextStep(), 1u);
        rig.demo.press(Button::Next);
        QCOMPARE(consoleOf(rig.demo.state()),
                 (QStringList{"Ошибка выполнения: деление на ноль.", "Программа закончена..."}));
        // A normal end would give 0; the failed statement keeps its line highlighted.
        QCOMPARE(rig.demo.state().highlightedLine(), 1);
    }

    // A position past the program's last statement does nothing.
    void unknownPositionDoesNothing_data() {
        QTest::addColumn<quint64>("code");
        // The swap's six statements have positions 0 to 5 and its closing step has 6, so 7 is the
        // first position outside. SIZE_MAX is the largest index there is, where adding 1 would
        // wrap to 0.
        for (const quint64 code : {7ull, 8ull, 71ull, 100ull, quint64(SIZE_MAX)})
            QTest::newRow(QByteArray::number(code)) << code;
    }
    void unknownPositionDoesNothing() {
        QFETCH(quint64, code);
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        // A copy, so that the press below cannot change what the later state is compared with.
        const DemonstrationState before = rig.demo.state();
        rig.demo.setNextStep(code);
        rig.demo.press(Button::Next);
        const DemonstrationState& after = rig.demo.state();
        // The position is neither clamped nor reset; it stays where it was set.
        QCOMPARE(rig.demo.nextStep(), std::size_t(code));
        QCOMPARE(after.highlightedLine(), before.highlightedLine());
        for (const Cell cell : cellsOf(after)) QCOMPARE(after.cell(cell), before.cell(cell));
        QCOMPARE(consoleOf(after), consoleOf(before));
        QCOMPARE(after.buttons(), before.buttons());
        // The one request is from the read before the jump.
        QCOMPARE(rig.requests, 1);
        QVERIFY(!rig.timer.isEnabled());
    }

    // A width is any integer expression, at most 255 wide, nothing below 1; the least integer
    // written as Pascal writes it.
    void widthsAndTheLeastInteger() {
        // The widths come to 8 * 2 = 16, 8 - 9 = -1 and 8 * 1000 = 8000. The first puts 5 blanks
        // before the 11 characters of -2147483648, the second adds none, and the third is cut to
        // 255, which is 254 blanks and the 2.
        CoreFixture rig(std::get<Program>(
            pascal::parse("var a, w: integer;\nbegin\n  w := 8;\n  a := -2147483648;\n"
                          "  writeln(a:w * 2, '|', 1:w - 9, '|', 2:w * 1000)\nend.")));
        rig.demo.press(Button::Start);
        while (!rig.demo.isIdle()) rig.demo.press(Button::Next);
        // Only the first line is compared, because the closing line follows it on the console.
        QCOMPARE(consoleOf(rig.demo.state()).at(0),
                 "     -2147483648|1|" + QString(254, ' ') + "2");
    }
};

// No application object is created: these tests open no window and need no event loop, since the
// fixture's timer is moved by hand.
QTEST_APPLESS_MAIN(StepMachineTest)
#include "StepMachineTest.moc"
