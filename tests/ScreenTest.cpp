// crt's screen: the text screen's writing, scrolling, window and colours, and Back taking each
// change back; readkey, keypressed and delay in the window's run; the terminal's escape
// sequences and its plain text; crt's names refused where the program does not use it.

#include <QTest>

#include <random>

#include "CoreFixture.h"
#include "console/TerminalCodes.h"
#include "units/TextScreen.h"

using namespace swapdemo;

namespace {

QStringList rowsOf(const TextScreen& screen) {
    QStringList rows;
    for (int row = 0; row < screenRows; ++row) rows << q(screen.rowText(row));
    while (!rows.isEmpty() && rows.back().isEmpty()) rows.removeLast();
    return rows;
}

// A frame drawn with gotoxy in colours, a line below it, then a key waited for.
const char* const frame = R"(program frame;
uses crt;
var i: integer; c: char;
begin
  clrscr;
  textbackground(blue);
  textcolor(yellow);
  gotoxy(3, 2);
  write('+');
  for i := 1 to 6 do write('-');
  write('+');
  gotoxy(3, 3); write('|'); gotoxy(10, 3); write('|');
  gotoxy(3, 4); write('+------+');
  textcolor(white);
  gotoxy(5, 3);
  write('Да!');
  textbackground(black);
  gotoxy(1, 6);
  writeln('x=', wherex, ' y=', wherey, ' ', keypressed);
  c := readkey;
  writeln(ord(c));
  readkey;
  writeln('конец');
end.
)";

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Writing goes on past the window's right edge on its next row, and past its bottom the
    // window scrolls; gotoxy outside the window and a window off the screen change nothing.
    void writing_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("wrap at the edge")
            << "write('ab'); gotoxy(79, 1); write('XYZ')"
            << QStringList{"ab" + QString(76, ' ') + "XY", "Z"} << 2 << 2;
        QTest::newRow("a window's edges") << "window(3, 2, 6, 3); write('abcdefghij')"
                                          << QStringList{"", "  efgh", "  ij"} << 3 << 2;
        QTest::newRow("gotoxy outside the window")
            << "window(1, 1, 10, 5); gotoxy(11, 1); gotoxy(1, 6); write('a'); gotoxy(0, 2); "
               "write('b')"
            << QStringList{"ab"} << 3 << 1;
        QTest::newRow("a window off the screen")
            << "window(5, 5, 81, 6); window(4, 1, 3, 2); write('a')" << QStringList{"a"} << 2 << 1;
        QTest::newRow("clreol to the window's edge")
            << "write('abcdefgh'); window(1, 1, 5, 2); gotoxy(3, 1); clreol; write('Z')"
            << QStringList{"abZ  fgh"} << 4 << 1;
        QTest::newRow("clrscr of a window")
            << "write('abcdef'); window(2, 1, 3, 1); clrscr" << QStringList{"a  def"} << 1 << 1;
        QTest::newRow("a tab and a backspace")
            << "write('ab', chr(9), 'c', chr(8), 'd', chr(13), 'e')" << QStringList{"eb      d"}
            << 2 << 1;
        QString lines;
        QStringList scrolled;
        for (int i = 1; i <= 30; ++i) lines += QString("writeln(%1); ").arg(i);
        for (int i = 7; i <= 30; ++i) scrolled << QString::number(i);
        QTest::newRow("scrolled by the screen's writelns") << lines << scrolled << 1 << 25;
    }
    void writing() {
        QFETCH(QString, program);
        QFETCH(QStringList, rows);
        QFETCH(int, x);
        QFETCH(int, y);
        CoreFixture rig(programOf(("uses crt;\nbegin\n  " + program + "\nend.").toStdString()));
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        const TextScreen& screen = rig.demo.memory().screen;
        QCOMPARE(rowsOf(screen), rows);
        QCOMPARE(screen.whereX(), x);
        QCOMPARE(screen.whereY(), y);
    }

    // Whatever a run of changes did, taking them back leaves the screen as it was: a random
    // mix of writes that scroll, clears, windows and colours, from screens already drawn on.
    void everyChangeTakenBack() {
        std::mt19937 random(51);
        TextScreen screen;
        for (int round = 0; round < 300; ++round) {
            const TextScreen before = screen;
            TextScreen::Changes changes;
            for (int step = 0; step < 6; ++step) {
                const int a = int(random() % 30), b = int(random() % 30);
                switch (random() % 9) {
                    case 0:
                        screen.clear(&changes);
                        break;
                    case 1:
                        screen.clearLineEnd(&changes);
                        break;
                    case 2:
                        screen.moveTo(a, b, &changes);
                        break;
                    case 3:
                        screen.setForeground(a, &changes);
                        break;
                    case 4:
                        screen.setBackground(b, &changes);
                        break;
                    case 5:
                        screen.setWindow(a % 5 + 1, b % 5 + 1, a + 50, b % 20 + 6, &changes);
                        break;
                    case 6:
                        screen.showCursor(a % 2 == 0, &changes);
                        break;
                    default:
                        screen.write(
                            std::string(std::size_t(a * 7), char('a' + b % 26)) + "\nЖ\t\b\r",
                            &changes);
                        break;
                }
            }
            const TextScreen after = screen;
            screen.takeBack(changes);
            QVERIFY(screen == before);
            screen = after;
        }
    }

    // The frame drawn in its colours; a step back at a time to the start undoes each change
    // and leaves the screen blank, and the run to the end draws it again the same.
    void drawnAndTakenBack() {
        CoreFixture rig(programOf(frame));
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QVERIFY(rig.demo.waitsForKey());
        const TextScreen& screen = rig.demo.memory().screen;
        const QStringList drawn{"", "  +------+", "  | Да!  |", "  +------+", "", "x=1 y=6 FALSE"};
        QCOMPARE(rowsOf(screen), drawn);
        QCOMPARE(int(screen.cell(2, 1).attribute), 0x1E);  // yellow on blue
        QCOMPARE(int(screen.cell(4, 2).attribute), 0x1F);  // white on blue
        QCOMPARE(int(screen.cell(0, 5).attribute), 0x0F);  // white on black
        QCOMPARE(screen.whereY(), 7);
        const TextScreen waited = screen;
        rig.demo.pressKey(U'q');
        rig.demo.press(Button::Next);
        QCOMPARE(rowsOf(screen).back(), QString("113"));
        while (rig.demo.state().isEnabled(Button::Back)) rig.demo.press(Button::Back);
        QVERIFY(screen == TextScreen());
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QVERIFY(screen == waited);
    }

    // readkey waits, with no dialog, for a key pressed; one pressed before it is kept for it,
    // and keypressed sees it; an arrow is #0 and its code; the prepared input's characters are
    // keys too; a key pressed while idle is lost.
    void keys() {
        const Program program = programOf(R"(uses crt;
var c: char; k: boolean;
begin
  writeln('go');
  k := keypressed;
  c := readkey; writeln(ord(c), k);
  k := keypressed;
  c := readkey; writeln(ord(c), k);
  c := readkey; writeln(ord(c));
  readkey;
end.)");
        CoreFixture rig(program);
        rig.demo.pressKey(U'x');
        rig.demo.press(Button::Start);
        rig.demo.pressKey(U'ж');
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QCOMPARE(consoleOf(rig.demo.state()), (QStringList{"go", "1078TRUE"}));
        QVERIFY(rig.demo.waitsForKey());
        QCOMPARE(rig.prompts.size(), std::size_t(1));
        QVERIFY(rig.prompts.back().key);
        rig.demo.giveValues({Value(std::int32_t(5))});  // no dialog's values end the wait
        QVERIFY(rig.demo.waitsForKey());
        rig.demo.pressKey(SpecialKey::Left);
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QCOMPARE(consoleOf(rig.demo.state()), (QStringList{"go", "1078TRUE", "0FALSE", "75"}));
        QVERIFY(rig.demo.waitsForKey());
        // Only Stop ends the wait; Next and Back wait for the key too.
        rig.demo.press(Button::Back);
        rig.demo.press(Button::Next);
        QVERIFY(rig.demo.waitsForKey());
        rig.demo.press(Button::Stop);
        QCOMPARE(rig.demo.runState(), RunState::Ended);

        CoreFixture prepared(program);
        prepared.demo.setPreparedInput("ab\n");
        prepared.demo.runOn(std::nullopt);
        prepared.timer.fire();
        QCOMPARE(consoleOf(prepared.demo.state()), (QStringList{"go", "97TRUE", "98TRUE", "10"}));
        // The text read through, the last readkey waits for a key pressed.
        QVERIFY(prepared.demo.waitsForKey());
    }

    // A delay waits as long again before an automatic run's next statement, up to a bound;
    // by hand and without pauses it is a step like another.
    void delays() {
        CoreFixture rig(programOf(
            "uses crt;\nbegin\n  delay(300);\n  writeln(1);\n  delay(60000);\n  writeln(2)\nend."));
        rig.demo.press(Button::Auto);
        QCOMPARE(rig.demo.state().currentStatement(), std::optional<std::size_t>(0));
        rig.timer.advance(defaultPace + 299);
        QCOMPARE(rig.demo.state().currentStatement(), std::optional<std::size_t>(0));
        rig.timer.advance(1);
        QCOMPARE(consoleOf(rig.demo.state()), QStringList{"1"});
        rig.timer.advance(defaultPace);
        rig.timer.advance(defaultPace + longestDelay - 1);
        QCOMPARE(consoleOf(rig.demo.state()), QStringList{"1"});
        rig.timer.advance(1);
        QCOMPARE(consoleOf(rig.demo.state()), (QStringList{"1", "2"}));
    }

    // F7 takes a procedure's values apart one after another, as it takes a write's.
    void takenApart() {
        CoreFixture rig(programOf(
            "uses crt;\nvar i: integer;\nbegin\n  i := 4;\n  gotoxy(i * 2, i - 1)\nend."));
        rig.demo.press(Button::Start);
        QStringList shown;
        for (int guard = 0; guard < 6 && rig.demo.runState() != RunState::Ended; ++guard) {
            rig.demo.stepInto();
            if (const auto& expression = rig.demo.state().shownExpression())
                shown << q(expression->text);
        }
        QCOMPARE(shown, (QStringList{"4 * 2", "4 - 1"}));
        QCOMPARE(rig.demo.memory().screen.whereX(), 8);
        QCOMPARE(rig.demo.memory().screen.whereY(), 3);
    }

    // In a terminal crt's procedures are sent as its escape sequences; elsewhere the output is
    // the program's text alone, readkey reading the input's characters, #0 at its end.
    void terminal() {
        const Program program = programOf(frame);
        const ConsoleOutcome plain = runOnConsole(program, "z", "frame.pas");
        QCOMPARE(plain.end, ConsoleEnd::Finished);
        QCOMPARE(plain.printed, QString("+------+||+------+Да!x=1 y=6 TRUE\n122\nконец\n"));
        std::istringstream in("z");
        std::ostringstream out, err;
        ConsoleOptions options;
        options.terminal = true;
        QCOMPARE(runInConsole(program, in, out, err, options), ConsoleEnd::Finished);
        QVERIFY(q(out.str()).startsWith("\x1b[2J\x1b[1;1H\x1b[0;37;44m\x1b[0;93;44m\x1b[2;3H+--"));
        QVERIFY(q(out.str()).endsWith("конец\n" + q(terminalReset())));

        TextScreen screen;
        screen.setWindow(2, 2, 10, 4, nullptr);
        QCOMPARE(q(terminalCodes(Statement::ScreenOperation::ClearLineEnd, screen)),
                 QString("\x1b[2;2H         \x1b[2;2H"));
        QCOMPARE(q(terminalCodes(Statement::ScreenOperation::CursorOff, screen)),
                 QString("\x1b[?25l"));
    }

    // crt's names are the program's only once it uses crt, and its own names come first.
    void refusals_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("no uses crt") << "begin\n  clrscr\nend."
                                     << "2:3: процедура «clrscr» — из модуля crt: напишите после "
                                        "заголовка uses crt;";
        QTest::newRow("keypressed without it")
            << "begin\n  if keypressed then\nend."
            << "2:6: функция «keypressed» — из модуля crt: напишите после заголовка uses crt;";
        QTest::newRow("readkey in an expression")
            << "uses crt;\nvar c: char;\nbegin\n  if readkey = 'y' then c := 'y'\nend."
            << "4:6: readkey ждёт нажатия клавиши и пишется отдельным оператором: c := readkey; "
               "а потом с символом c работают";
        QTest::newRow("readkey into a number")
            << "uses crt;\nvar n: integer;\nbegin\n  n := readkey\nend."
            << "4:8: readkey даёт символ нажатой клавиши: его присваивают переменной типа char, c "
               ":= readkey";
        QTest::newRow("gotoxy of one value")
            << "uses crt;\nbegin\n  gotoxy(1)\nend."
            << "3:11: «gotoxy» берёт 2 значения: gotoxy(столбец, строка)";
        QTest::newRow("a unit we lack")
            << "uses crt, graph;\nbegin\nend."
            << "1:11: модуля «graph» в программе нет: из модулей есть crt, math и sysutils";
        QTest::newRow("a program's own red")
            << "uses crt;\ntype C = (red, green);\nvar c: C;\n"
               "begin\n  c := red; textcolor(red)\nend."
            << "5:23: ожидалось число, а здесь значение перечисления";
    }
    void refusals() {
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QCOMPARE(refusalOf(text), refusal);
    }
};

QTEST_GUILESS_MAIN(ScreenTest)
#include "ScreenTest.moc"
