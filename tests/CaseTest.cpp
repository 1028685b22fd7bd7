// The case statement: a run takes the way whose labels hold the selector's value, as Free
// Pascal does, and the demonstration shows the choice as it shows an if's: the value at the end
// of the case's line, the ways not taken dimmed, the value in the trace, said to a screen reader
// and asked in question mode.

#include <QTest>

#include <sstream>

#include "CoreFixture.h"
#include "classroom/Quiz.h"
#include "classroom/StepSummary.h"
#include "classroom/TraceColumns.h"
#include "console/ConsoleRun.h"

using namespace swapdemo;

namespace {

// Of the ways of a case by a number's last digit, the second is taken by 2 to 4; the rest go to
// the else.
const char* const byDigit =
    "var n: integer; s: string;\n"
    "begin\n"
    "  readln(n);\n"
    "  case n mod 10 of\n"
    "    1: s := 'один';\n"
    "    2..4: s := 'несколько';\n"
    "  else\n"
    "    s := 'много'\n"
    "  end;\n"
    "  writeln(s)\n"
    "end.\n";

}  // namespace

class CaseTest : public QObject {
    Q_OBJECT

private slots:
    // What Free Pascal prints for each (fpc -Mobjfpc -Sh -Cr): labels as lists, ranges and
    // constants, characters and conditions as selectors, an else of several statements, no way
    // taken, an if's else inside a way, a "; else" that is the case's, a case inside a case, in a
    // function and in a loop.
    void runsAsFreePascal_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("printed");
        const QString kinds =
            "var n, k: integer; c: char; s: string;\n"
            "function kind(ch: char): string;\n"
            "begin\n"
            "  case ch of\n"
            "    'a'..'z', 'A'..'Z': kind := 'буква';\n"
            "    '0'..'9': kind := 'цифра';\n"
            "    ' ': kind := 'пробел'\n"
            "  else\n"
            "    kind := 'знак'\n"
            "  end\n"
            "end;\n"
            "begin\n"
            "  readln(s);\n"
            "  for k := 1 to length(s) do\n"
            "    writeln(s[k], ' ', kind(s[k]));\n"
            "  read(n);\n"
            "  case n mod 10 of\n"
            "    1: if n mod 100 <> 11 then writeln(n, ' год') else writeln(n, ' лет');\n"
            "    2..4: if (n mod 100 < 12) or (n mod 100 > 14) then writeln(n, ' года'); else "
            "writeln(n, ' лет')\n"
            "  end;\n"
            "  case n of\n"
            "    -5..-1: writeln('отрицательное');\n"
            "    0: ;\n"
            "  end;\n"
            "  c := 'x';\n"
            "  case c of\n"
            "    'x': case n of\n"
            "           21: writeln('двадцать один');\n"
            "         else writeln('другое')\n"
            "         end;\n"
            "  end;\n"
            "  writeln('done')\n"
            "end.\n";
        QTest::newRow("characters, a case in a case")
            << kinds << "a1 ?\n21"
            << "a буква\n1 цифра\n  пробел\n? знак\n21 год\nдвадцать один\ndone\n";
        QTest::newRow("a negative range, the case's else after a ;")
            << kinds << "x\n-3"
            << "x буква\n-3 лет\nотрицательное\nдругое\ndone\n";
        QTest::newRow("in a loop, by a condition, no way taken, otherwise")
            << "const big = 10;\n"
               "var a, b, r, i: integer; op: char; ok: boolean;\n"
               "begin\n"
               "  readln(a, b);\n"
               "  for i := 1 to 5 do\n"
               "  begin\n"
               "    case i of\n"
               "      1: op := '+';\n"
               "      2, 3: if a > b then op := '-' else op := '*';\n"
               "      4..big: begin op := '/' end;\n"
               "    end;\n"
               "    ok := true;\n"
               "    case op of\n"
               "      '+': r := a + b;\n"
               "      '-': r := a - b;\n"
               "      '*': r := a * b;\n"
               "      otherwise\n"
               "        ok := false;\n"
               "        writeln('нет операции ', op)\n"
               "    end;\n"
               "    if ok then writeln(a, ' ', op, ' ', b, ' = ', r);\n"
               "  end;\n"
               "  case a > b of\n"
               "    true: writeln('больше');\n"
               "    false: writeln('не больше')\n"
               "  end;\n"
               "  case a mod 3 of\n"
               "    0: writeln('делится');\n"
               "  end;\n"
               "  writeln('конец')\n"
               "end.\n"
            << "7 3"
            << "7 + 3 = 10\n7 - 3 = 4\n7 - 3 = 4\nнет операции /\nнет операции /\nбольше\n"
               "конец\n";
    }
    void runsAsFreePascal() {
        QFETCH(QString, program);
        QFETCH(QString, input);
        QFETCH(QString, printed);
        std::istringstream in(input.toStdString());
        std::ostringstream out, err;
        QCOMPARE(runInConsole(programOf(program.toStdString()), in, out, err, {}),
                 ConsoleEnd::Finished);
        QCOMPARE(q(out.str()), printed);
        QCOMPARE(q(err.str()), QString());
    }

    // A variable every way and the else give a value has one after the case; where a way may
    // not, the run stops at the read when it happens.
    void valuesAfterTheCase() {
        const char* const unset =
            "var n, k: integer;\nbegin\n  readln(n);\n"
            "  case n of\n    1: k := 1;\n    2: k := 2\n  end;\n  writeln(k)\nend.\n";
        for (const auto& [input, printed, ends] : {std::tuple("2", "2\n", ConsoleEnd::Finished),
                                                   std::tuple("3", "", ConsoleEnd::RunError)}) {
            std::istringstream in(input);
            std::ostringstream out, err;
            QCOMPARE(runInConsole(programOf(unset), in, out, err, {}), ends);
            QCOMPARE(q(out.str()), QString(printed));
        }
        programOf(
            "var n, k: integer;\nbegin\n  readln(n);\n"
            "  case n of\n    1: k := 1\n  else k := 0\n  end;\n  writeln(k)\nend.\n");
    }

    // The choice stands at the end of the case's line, every way but the one taken dimmed; the
    // trace's row and the screen reader say the value and the way; Back brings them back.
    void shownAsAnIfIs_data() {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QList<int>>("dimmed");  // first and last of each span
        QTest::addColumn<int>("next");           // the line the run goes on at
        QTest::addColumn<QString>("heard");
        QTest::newRow("a range") << 13 << "3" << QList<int>{5, 5, 7, 8} << 6
                                 << "Выбор по n mod 10: 3, выполняется ветвь 2..4.";
        QTest::newRow("the else") << 5 << "5" << QList<int>{5, 5, 6, 6} << 8
                                  << "Выбор по n mod 10: 5, ни одна метка не подходит, "
                                     "выполняется else.";
    }
    void shownAsAnIfIs() {
        QFETCH(int, typed);
        QFETCH(QString, said);
        QFETCH(QList<int>, dimmed);
        QFETCH(int, next);
        QFETCH(QString, heard);
        CoreFixture rig(programOf(byDigit));
        rig.inputs = {{typed}};
        rig.demo.press(Button::Start);
        const DemonstrationState before = rig.demo.state();
        rig.demo.press(Button::Next);
        const std::optional<ShownBranch> shown = rig.demo.state().shownBranch();
        QVERIFY(shown.has_value());
        QCOMPARE(q(shown->said()), said);
        QList<int> spans;
        for (const LineSpan& lines : shown->dimmed) spans << lines.first << lines.last;
        QCOMPARE(spans, dimmed);
        QCOMPARE(rig.demo.state().highlightedLine(), 4);
        QVERIFY2(q(summarizeStep(rig.demo.program(), before, rig.demo.state())).endsWith(heard),
                 qPrintable(q(summarizeStep(rig.demo.program(), before, rig.demo.state()))));
        const HistoryStep& row = rig.demo.history().steps().back();
        QCOMPARE(q(traceText(rig.demo.program(), row, {TraceColumn::Condition})), said);
        QCOMPARE(q(traceHeader(rig.demo.program(), {TraceColumn::Condition})),
                 QString("Условие, выбор"));
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().shownBranch(), std::nullopt);
        QCOMPARE(rig.demo.state().highlightedLine(), next);
        rig.demo.press(Button::Back);
        QCOMPARE(rig.demo.state().shownBranch(), shown);
    }

    // Question mode asks the value the case selects by, as it asks an operation's.
    void asked() {
        CoreFixture rig(programOf(byDigit));
        rig.inputs = {{42}};
        rig.answers = {3};
        rig.demo.press(Button::Quiz);
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.questions.size(), std::size_t(1));
        QCOMPARE(q(questionText(rig.questions[0])), QString("n mod 10 = ?"));
        const QuizAnswer& answer = rig.demo.history().steps().back().answers.at(0);
        QCOMPARE(q(verdictText(answer, "")), QString("Неверно: n mod 10 = 2."));
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().highlightedLine(), 6);
    }
};

QTEST_GUILESS_MAIN(CaseTest)
#include "CaseTest.moc"
