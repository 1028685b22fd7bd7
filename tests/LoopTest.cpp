#include <QTest>

#include <algorithm>
#include <variant>

#include "CoreFixture.h"
#include "classroom/Quiz.h"
#include "classroom/StepSummary.h"
#include "language/Parser.h"
#include "lessons/Lessons.h"

using namespace swapdemo;

namespace {

enum Lesson : std::size_t { sumLesson = 8, countLesson = 9, divisorLesson = 10 };

Program parsed(const QString& text) {
    const pascal::ParseResult result = pascal::parse(text.toStdString());
    if (const auto* error = std::get_if<pascal::ParseError>(&result))
        qFatal("%s", error->message.c_str());
    return std::get<Program>(result);
}

// The ways a run goes to its end: by hand, by sub-steps, by itself, and without pauses (on by
// hand after each read).
enum class Way { ByHand, BySubSteps, Auto, ToTheEnd };

void runToItsEnd(CoreFixture& rig, Way way) {
    switch (way) {
        case Way::ByHand:
            rig.demo.press(Button::Start);
            while (!rig.demo.isIdle()) rig.demo.press(Button::Next);
            return;
        case Way::BySubSteps:
            rig.demo.stepInto();
            while (!rig.demo.isIdle()) rig.demo.stepInto();
            return;
        case Way::Auto:
            rig.demo.press(Button::Auto);
            while (!rig.demo.isIdle()) rig.timer.fire();
            return;
        case Way::ToTheEnd:
            do {
                rig.demo.runOn(std::nullopt);
                rig.timer.fire();
            } while (!rig.demo.isIdle());
            return;
    }
}

// The screen's lines after the run, without the closing one.
QStringList printed(const CoreFixture& rig) {
    QStringList lines = consoleOf(rig.demo.state());
    lines.removeLast();
    return lines;
}

class Counter : public StateObserver {
public:
    void stepLimitReached() override { ++limits; }
    int limits = 0;
};

// What a learner sees after each step: the current line, and the passes in progress.
QString seen(const DemonstrationState& state) {
    QString shown = QString::number(state.highlightedLine());
    for (const LoopPass& pass : state.passes())
        shown += QString(" %1:%2").arg(pass.line).arg(pass.pass);
    return shown;
}

}  // namespace

class LoopTest : public QObject {
    Q_OBJECT

private slots:
    // Each loop kind, nested loops and loops with branches print what Pascal prints, whichever
    // way the run goes.
    void runsAsPascalRuns_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QStringList>("screen");
        const auto lesson = [](std::size_t index) {
            return QString::fromUtf8(swapdemo::lesson(index).source.data(),
                                     qsizetype(swapdemo::lesson(index).source.size()));
        };
        QTest::newRow("for: 1 + … + 5")
            << lesson(sumLesson) << QList<int>{5} << QStringList{"Введите n: 5", "Сумма: 15"};
        QTest::newRow("for that never passes")
            << lesson(sumLesson) << QList<int>{0} << QStringList{"Введите n: 0", "Сумма: 0"};
        QTest::newRow("repeat: 472") << lesson(countLesson) << QList<int>{472}
                                     << QStringList{"Введите целое число: 472", "Цифр в числе: 3"};
        QTest::newRow("repeat: 0 has a digit")
            << lesson(countLesson) << QList<int>{0}
            << QStringList{"Введите целое число: 0", "Цифр в числе: 1"};
        QTest::newRow("while with an if: Euclid") << lesson(divisorLesson) << QList<int>{12, 18}
                                                  << QStringList{"Введите a и b: 12 18", "НОД: 6"};
        QTest::newRow("the exam's for")
            << "var s, k: integer;\nbegin\n  s := 0;\n  for k := 6 to 12 do s := s + 10;\n"
               "  writeln(s)\nend."
            << QList<int>{} << QStringList{"70"};
        QTest::newRow("downto, its bounds evaluated once")
            << "var i, n: integer;\nbegin\n  n := 3;\n  for i := n downto 1 do begin\n"
               "    write(i); n := n + 1\n  end;\n  writeln(' ', n)\nend."
            << QList<int>{} << QStringList{"321 6"};
        QTest::newRow("nested for") << "var i, j: integer;\nbegin\n  for i := 1 to 3 do begin\n"
                                       "    for j := 1 to i do write(j);\n    writeln\n  end\nend."
                                    << QList<int>{} << QStringList{"1", "12", "123"};
        QTest::newRow("while taking digits off")
            << "var n, s: integer;\nbegin\n  readln(n);\n  s := 0;\n  while n > 0 do begin\n"
               "    s := s + n mod 10;\n    n := n div 10\n  end;\n  writeln(s)\nend."
            << QList<int>{472} << QStringList{"472", "13"};
        QTest::newRow("a while that never passes, repeat in while")
            << "var n, k: integer;\nbegin\n  n := 0; k := 0;\n  while n > 0 do n := 0;\n"
               "  while k < 2 do begin\n    repeat n := n + 1 until odd(n);\n    k := k + 1\n"
               "  end;\n  writeln(n, k)\nend."
            << QList<int>{} << QStringList{"32"};
        QTest::newRow("break and continue, in loops one inside another")
            << "var i, j: integer;\nbegin\n  for i := 1 to 4 do begin\n"
               "    if i = 2 then continue;\n    j := 0;\n    while true do begin\n"
               "      j := j + 1;\n      if j > i then break;\n      write(j)\n    end;\n"
               "    writeln\n  end\nend."
            << QList<int>{} << QStringList{"1", "123", "1234"};
        QTest::newRow("a for up to the largest integer ends")
            << "var i: integer;\nbegin\n  for i := 2147483646 to 2147483647 do write(i, ' ');\n"
               "  for i := -2147483647 downto -2147483648 do write(i, ' ')\nend."
            << QList<int>{} << QStringList{"2147483646 2147483647 -2147483647 -2147483648 "};
    }
    void runsAsPascalRuns() {
        QFETCH(QString, source);
        QFETCH(QList<int>, numbers);
        QFETCH(QStringList, screen);
        for (const Way way : {Way::ByHand, Way::BySubSteps, Way::Auto, Way::ToTheEnd}) {
            CoreFixture rig(parsed(source));
            rig.inputs.push_back({numbers.begin(), numbers.end()});
            runToItsEnd(rig, way);
            QCOMPARE(printed(rig), screen);
        }
    }

    // The header is a step each time it decides, the current line goes back up to it, and the
    // pass in progress stands beside it; a screen reader hears the decision and the pass.
    void headerStepsAndPasses() {
        CoreFixture rig(lessonProgram(sumLesson));
        rig.inputs.push_back({2});
        rig.demo.press(Button::Start);
        QStringList walked, said;
        while (!rig.demo.isIdle()) {
            rig.demo.press(Button::Next);
            walked << seen(rig.demo.state());
        }
        QCOMPARE(walked, (QStringList{"6", "7", "8", "8 8:1", "9 8:1", "8 8:1", "8 8:2", "9 8:2",
                                      "8 8:2", "8", "10", "0"}));

        CoreFixture again(lessonProgram(sumLesson));
        again.inputs.push_back({1});
        again.demo.press(Button::Start);
        while (!again.demo.isIdle()) {
            const DemonstrationState before = again.demo.state();
            again.demo.press(Button::Next);
            said << q(summarizeStep(again.demo.program(), before, again.demo.state()));
        }
        QCOMPARE(said.mid(2, 5), (QStringList{
                                     "Строка 8: i := 1. I равно 1.",
                                     "Строка 8: i <= n. Условие i <= n — истина, проход 1.",
                                     "Строка 9: s := s + i. S равно 1.",
                                     "Строка 8: i := i + 1. I равно 2.",
                                     "Строка 8: i <= n. Условие i <= n — ложь, цикл закончен.",
                                 }));
    }

    // A break ends its loop's passes, so that the loop begins again from its first; the loop
    // around it goes on with its own.
    void breakEndsPasses() {
        CoreFixture rig(
            parsed("var i, j: integer;\nbegin\n  for i := 1 to 2 do\n"
                   "    for j := 1 to 3 do\n      if j = 2 then break\nend."));
        rig.demo.press(Button::Start);
        QStringList walked;
        while (!rig.demo.isIdle()) {
            rig.demo.press(Button::Next);
            walked << seen(rig.demo.state());
        }
        QCOMPARE(walked,
                 (QStringList{"3 3:1", "4 3:1", "4 3:1 4:1", "5 3:1 4:1", "4 3:1 4:1", "4 3:1 4:2",
                              "5 3:1", "3 3:1", "3 3:2", "4 3:2", "4 3:2 4:1", "5 3:2 4:1",
                              "4 3:2 4:1", "4 3:2 4:2", "5 3:2", "3 3:2", "3", "0"}));
    }

    // A repeat's pass begins with its body; its condition false begins the next, true ends it.
    void repeatPasses() {
        CoreFixture rig(lessonProgram(countLesson));
        rig.inputs.push_back({47});
        rig.demo.press(Button::Start);
        QStringList walked;
        while (!rig.demo.isIdle()) {
            rig.demo.press(Button::Next);
            walked << seen(rig.demo.state());
        }
        QCOMPARE(walked, (QStringList{"6", "7", "9 8:1", "10 8:1", "11 8:2", "9 8:2", "10 8:2",
                                      "11", "12", "0"}));
        // One row per step, each loop row with its pass.
        QList<int> passes;
        for (const HistoryStep& step : rig.demo.history().steps()) passes << step.pass;
        QCOMPARE(passes, (QList<int>{0, 0, 0, 1, 1, 2, 2, 2, 0, 0}));
    }

    // Run to a line stops once a statement on it has gone, by hand; so does a read; Stop and
    // Pause end a run without pauses at any tick.
    void runningToALine() {
        CoreFixture rig(lessonProgram(sumLesson));
        rig.inputs.push_back({1000000000});
        rig.demo.runOn(9);
        rig.timer.fire();
        QCOMPARE(rig.demo.runState(), RunState::ByHand);  // at the read, which asked
        QCOMPARE(rig.requests, 1);
        rig.demo.runOn(9);
        rig.timer.fire();
        QCOMPARE(seen(rig.demo.state()), "9 8:1");
        QCOMPARE(rig.demo.runState(), RunState::ByHand);
        QVERIFY(!rig.timer.isEnabled());
        rig.demo.runOn(9);
        rig.timer.fire();
        QCOMPARE(seen(rig.demo.state()), "9 8:2");
        QCOMPARE(rig.demo.value(2), 3);

        rig.demo.runOn(10);
        rig.demo.tick();  // one tick's statements, and the run goes on
        QCOMPARE(rig.demo.runState(), RunState::ByItself);
        QVERIFY(rig.timer.isEnabled());
        rig.demo.press(Button::Pause);
        QCOMPARE(rig.demo.runState(), RunState::ByHand);
        QCOMPARE(rig.demo.pace(), defaultPace);
        rig.demo.press(Button::Pause);  // on by itself at its pace, not without pauses
        rig.timer.advance(defaultPace - 1);
        const std::size_t steps = rig.demo.history().steps().size();
        rig.timer.advance(1);
        QCOMPARE(rig.demo.history().steps().size(), steps + 1);
        rig.demo.runOn(10);
        rig.demo.tick();
        rig.demo.press(Button::Stop);
        QCOMPARE(rig.demo.runState(), RunState::Ended);
        QVERIFY(!rig.timer.isEnabled());

        // Auto hands over to a run without pauses.
        rig.inputs.push_back({3});
        rig.demo.press(Button::Auto);
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QCOMPARE(printed(rig).last(), "Сумма: 6");
    }

    // A loop that never ends: a run to the end stops after so many statements, by hand, and says
    // so; the history and the console keep a bounded tail, and Back still goes back.
    void aLoopThatNeverEnds() {
        CoreFixture rig(
            parsed("var n: integer;\nbegin\n  n := 0;\n"
                   "  while n >= 0 do begin n := (n + 1) mod 3; writeln(n) end\nend."));
        Counter told;
        rig.demo.setObserver(&told);
        constexpr std::int64_t limit = 100000;
        rig.demo.setStepLimit(limit);
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QCOMPARE(told.limits, 1);
        QCOMPARE(rig.demo.runState(), RunState::ByHand);
        const History& history = rig.demo.history();
        QVERIFY(history.steps().size() <= keptSteps + keptSteps / 10);
        QCOMPARE(history.dropped() + history.steps().size(), std::size_t(limit));
        QVERIFY(rig.demo.state().consoleLines().size() <= keptConsoleLines + keptConsoleLines / 10);
        QVERIFY(rig.demo.state().consoleLinesDropped() > 0);
        // The steps recorded in the room of those let go of keep nothing of them.
        for (const HistoryStep& step : history.steps()) {
            const Statement::Kind kind = rig.demo.program().statements[step.position].kind;
            QCOMPARE(step.output.empty(), kind != Statement::Kind::WriteLine);
            QCOMPARE(step.condition.has_value(), kind == Statement::Kind::Branch);
            QCOMPARE(step.undo.size() - step.undo.screen.size(),
                     std::size_t(kind == Statement::Kind::Assign ? 1 : 0));
            QCOMPARE(step.undo.screen.empty(), kind != Statement::Kind::WriteLine);
        }

        const QStringList before = consoleOf(rig.demo.state());
        const std::size_t kept = history.steps().size();
        for (std::size_t i = 0; i + 1 < kept; ++i) {
            QVERIFY(rig.demo.state().isEnabled(Button::Back));
            rig.demo.press(Button::Back);
        }
        QVERIFY(!rig.demo.state().isEnabled(Button::Back));
        // Three statements to a pass, a line to each: the screen as it stood then.
        const QStringList now = consoleOf(rig.demo.state());
        QCOMPARE(now, before.mid(0, now.size()));
        QVERIFY(now.size() >= before.size() - int(kept / 3) - 1);
        rig.demo.runOn(std::nullopt);
        rig.timer.fire();
        QCOMPARE(told.limits, 2);
        rig.demo.setObserver(nullptr);
    }

    // Back to a row of the history: the moment after it, as Back pressed as often gives.
    void backToARow() {
        for (const bool ended : {false, true}) {
            CoreFixture rig(lessonProgram(divisorLesson)), again(lessonProgram(divisorLesson));
            for (CoreFixture* each : {&rig, &again}) {
                each->inputs.push_back({4, 6});
                each->demo.press(Button::Start);
                for (int i = 0; i < 9 || (ended && !each->demo.isIdle()); ++i)
                    each->demo.press(Button::Next);
            }
            const std::size_t rows = rig.demo.history().steps().size();
            rig.demo.backTo(3);
            for (std::size_t i = ended ? 0 : 1; i + 4 <= rows; ++i) again.demo.press(Button::Back);
            QCOMPARE(rig.demo.history().steps().size(), std::size_t(4));
            const History::Steps steps = rig.demo.history().steps();
            const History::Steps stepsAgain = again.demo.history().steps();
            QVERIFY(std::equal(steps.begin(), steps.end(), stepsAgain.begin(), stepsAgain.end()));
            QCOMPARE(seen(rig.demo.state()), seen(again.demo.state()));
            QCOMPARE(consoleOf(rig.demo.state()), consoleOf(again.demo.state()));
            QCOMPARE(cellsOf(rig.demo.state()).size(), std::size_t(2));
            for (Cell cell = 0; cell < 2; ++cell)
                QCOMPARE(rig.demo.state().cell(cell), again.demo.state().cell(cell));
            QCOMPARE(rig.demo.runState(), RunState::ByHand);
            rig.demo.backTo(3);  // where it stands already
            QCOMPARE(rig.demo.history().steps().size(), std::size_t(4));
        }
    }

    // Question mode asks before a loop's decision as before an if's, and what a for's counter
    // gets.
    void questionsBeforeDecisions() {
        CoreFixture rig(lessonProgram(sumLesson));
        rig.inputs.push_back({1});
        rig.demo.press(Button::Quiz);
        rig.demo.press(Button::Start);
        while (!rig.demo.isIdle()) rig.demo.press(Button::Next);
        QStringList asked;
        for (const Question& question : rig.questions) asked << q(questionText(question));
        QCOMPARE(asked, (QStringList{"Что будет записано в S?", "Что будет записано в I?",
                                     "Условие i <= n истинно?", "Что будет записано в S?",
                                     "Что будет записано в I?", "Условие i <= n истинно?"}));
        // None while the run goes without pauses.
        rig.questions.clear();
        rig.inputs.push_back({3});
        while (!rig.demo.isIdle()) {
            rig.demo.runOn(std::nullopt);
            rig.timer.fire();
        }
        QVERIFY(rig.questions.empty());
    }

    // The title names a program with a loop.
    void title() {
        QCOMPARE(windowTitle(lessonProgram(sumLesson)),
                 "Циклический алгоритм. Сумма чисел от 1 до n.");
        QCOMPARE(windowTitle(lessonProgram(7)), "Разветвляющийся алгоритм. Упорядочить два числа.");
    }
};

QTEST_APPLESS_MAIN(LoopTest)
#include "LoopTest.moc"
