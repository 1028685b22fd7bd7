// A run's input prepared once: the reads take their values from the text as from a text file,
// echoed as if typed, without asking, until it runs out; Back and a new run read it again.

#include <QTest>

#include "CoreFixture.h"
#include "run/PreparedInput.h"

using namespace swapdemo;

namespace {

const char* const sum =
    "var n, i, x, s: integer;\n"
    "begin\n"
    "  readln(n);\n"
    "  s := 0;\n"
    "  for i := 1 to n do\n"
    "  begin\n"
    "    read(x);\n"
    "    s := s + x\n"
    "  end;\n"
    "  writeln('Сумма: ', s)\n"
    "end.\n";

// Start, then Next until the run has ended.
void runByHand(CoreFixture& f) {
    f.demo.press(Button::Start);
    for (int guard = 0; !f.demo.isIdle() && guard < 1000; ++guard) f.demo.press(Button::Next);
}

}  // namespace

class PreparedInputTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsAFile_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("prepared");
        QTest::addColumn<QList<int>>("typed");  // what the learner types once the text runs out
        QTest::addColumn<QStringList>("console");
        QTest::newRow("every value prepared")
            << sum << "3\n4 5\n6\n"
            << QList<int>{} << QStringList{"3", "4", "5", "6", "Сумма: 15", finishedText};
        QTest::newRow("the text runs out: the learner types the rest")
            << sum << "2\n7  \n\n"
            << QList<int>{8} << QStringList{"2", "7", "8", "Сумма: 15", finishedText};
        QTest::newRow("readln goes on to the next line")
            << "var a, b: integer; begin readln(a); readln(b); writeln(a + b) end."
            << "1 2\n3\n"
            << QList<int>{} << QStringList{"1", "3", "4", finishedText};
        QTest::newRow("readln alone skips a line")
            << "var a: integer; begin readln; read(a); writeln(a) end."
            << "10\n20\n"
            << QList<int>{} << QStringList{"20", "20", finishedText};
        QTest::newRow("a real, a string and a character")
            << "var r: real; s: string; c: char;\n"
               "begin readln(r); readln(s); read(c); writeln(s, r:4:1, c) end."
            << "2.5\nмир, \nя" << QList<int>{}
            << QStringList{"2.5", "мир, ", "я", "мир,  2.5я", finishedText};
        QTest::newRow("a word that is no number ends the run, named")
            << "var a: integer; begin write('a = '); read(a); writeln(a) end."
            << "12x" << QList<int>{}
            << QStringList{"a = ",
                           "Ошибка выполнения: во вводе «12x», а ожидалось целое число от "
                           "-2147483648 до 2147483647",
                           finishedText};
        QTest::newRow("eof and eoln read the text as a file")
            << "var x, s, k: integer;\nbegin\n  s := 0; k := 0;\n  while not eof do\n  begin\n"
               "    while not eoln do begin read(x); s := s + x end;\n    readln;\n"
               "    k := k + 1\n  end;\n  writeln(k, ' ', s)\nend."
            << "1 2\n3\n"
            << QList<int>{} << QStringList{"1", "2", "3", "2 6", finishedText};
        QTest::newRow("no text: every read asks")
            << sum << "" << QList<int>{1, 5} << QStringList{"1", "5", "Сумма: 5", finishedText};
    }
    void readsAsAFile() {
        QFETCH(QString, program);
        QFETCH(QString, prepared);
        QFETCH(QList<int>, typed);
        QFETCH(QStringList, console);
        CoreFixture f(programOf(program.toStdString()));
        f.demo.setPreparedInput(prepared.toStdString());
        for (const int number : typed) f.inputs.push_back({number});
        runByHand(f);
        QCOMPARE(consoleOf(f.demo.state()), console);
        QCOMPARE(f.requests, int(typed.size()));
    }

    // Back over a read puts its values back into the text, and Next takes them again; a run
    // without pauses goes through the reads the text holds; each run reads from the start.
    void backAndRunsAgain() {
        CoreFixture f(programOf(sum));
        f.demo.setPreparedInput("2\n30 12\n");
        f.demo.press(Button::Start);
        while (consoleOf(f.demo.state()).size() < 2) f.demo.press(Button::Next);
        QCOMPARE(consoleOf(f.demo.state()), (QStringList{"2", "30"}));
        f.demo.press(Button::Back);
        QCOMPARE(consoleOf(f.demo.state()), QStringList{"2"});
        while (consoleOf(f.demo.state()).size() < 2) f.demo.press(Button::Next);
        QCOMPARE(consoleOf(f.demo.state()), (QStringList{"2", "30"}));
        f.demo.press(Button::Stop);
        do {
            f.demo.runOn(std::nullopt);
            f.timer.fire();
        } while (!f.demo.isIdle());
        QCOMPARE(consoleOf(f.demo.state()),
                 (QStringList{"2", "30", "12", "Сумма: 42", finishedText}));
        QCOMPARE(f.requests, 0);

        // Another text is the next run's; the run reads it from the start.
        f.demo.setPreparedInput("1\n5");
        runByHand(f);
        QCOMPARE(consoleOf(f.demo.state()), (QStringList{"1", "5", "Сумма: 5", finishedText}));
        QCOMPARE(f.requests, 0);
    }

    // A run without pauses reads through the text and goes on without pauses after each read:
    // it never goes by itself without running on.
    void runsOnThroughReads() {
        CoreFixture f(
            programOf("var x, s: integer;\nbegin\n  s := 0;\n"
                      "  repeat read(x); s := s + x until x = 0;\n  writeln(s)\nend.\n"));
        f.demo.setPreparedInput("1 2 3 0");
        f.demo.runOn(std::nullopt);
        QVERIFY(f.demo.isRunningOn());
        f.demo.tick();
        QVERIFY(f.demo.runState() != RunState::ByItself || f.demo.isRunningOn());
        QVERIFY(f.demo.isIdle());
        QCOMPARE(consoleOf(f.demo.state()), (QStringList{"1", "2", "3", "0", "6", finishedText}));

        // A loop after the read: the tick ends with the run still going on without pauses.
        CoreFixture endless(
            programOf("var x: integer;\nbegin\n  read(x);\n  while x > 0 do x := x\nend.\n"));
        endless.demo.setPreparedInput("5");
        endless.demo.runOn(std::nullopt);
        endless.demo.tick();
        QCOMPARE(endless.demo.runState(), RunState::ByItself);
        QVERIFY(endless.demo.isRunningOn());
        endless.demo.press(Button::Stop);
    }

    // The text as a read finds it: a number after blanks and line ends, the place left past it;
    // what a read cannot find whole leaves the text read through.
    void takesValues() {
        PreparedInput input("  7\n-2.5e1 x\n");
        std::optional<PreparedInput::Taken> taken = input.take({Type::Integer, Type::Real}, true);
        QVERIFY(taken && taken->failure.fault == Fault::None);
        QCOMPARE(taken->values, (std::vector<Value>{Value(7), Value(-25.0)}));
        QCOMPARE(input.place(), input.text().size());
        QVERIFY(input.ranOut());
        QVERIFY(!input.holds({Type::Integer}));

        PreparedInput partly("4 ");
        QVERIFY(partly.holds({Type::Integer}));
        QVERIFY(!partly.take({Type::Integer, Type::Integer}, false));
        QVERIFY(partly.ranOut());
    }
};

QTEST_APPLESS_MAIN(PreparedInputTest)
#include "PreparedInputTest.moc"
