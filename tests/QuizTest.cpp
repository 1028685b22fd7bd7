#include <QTest>

#include "CoreFixture.h"
#include "classroom/Quiz.h"
#include "language/Parser.h"
#include "run/History.h"
#include "values/Written.h"

using namespace swapdemo;

namespace {

// The questions asked, as "statement|target value" joined by blanks and commas.
QString asked(const std::vector<Question>& questions) {
    QStringList list;
    for (const Question& question : questions)
        list << q(question.statement) + "|" + q(question.target) + " " +
                    q(readable(question.value));
    return list.join(", ");
}

void runByHand(CoreFixture& rig) {
    rig.demo.press(Button::Start);
    while (!rig.demo.isIdle()) rig.demo.press(Button::Next);
}

}  // namespace

class QuizTest : public QObject {
    Q_OBJECT

private slots:
    // One question before each assignment, with the value its target will hold, written out by
    // hand for 5 and 7.
    void questionsOfEachProgram_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<QString>("questions");
        QTest::newRow("through a third variable") << 0 << "t := x|T 5, x := y|X 7, y := t|Y 5";
        QTest::newRow("two assignments") << 1 << "x := y|X 7, y := x|Y 7";
        QTest::newRow("without a third variable")
            << 2 << "x := x + y|X 12, y := x - y|Y 5, x := x - y|X 7";
        // The read takes the first number only.
        QTest::newRow("digits")
            << 3
            << "a := n div 100|A 0, b := n div 10 mod 10|B 0, c := n mod 10|C 5, "
               "s := a + b + c|S 5";
    }
    void questionsOfEachProgram() {
        QFETCH(int, program);
        QFETCH(QString, questions);
        CoreFixture rig(lessonProgram(std::size_t(program)));
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Quiz);
        QVERIFY(rig.demo.state().isQuestionMode());
        for (const QString& question : questions.split(", "))
            rig.answers.push_back(question.section(' ', -1).toInt());
        runByHand(rig);
        QCOMPARE(asked(rig.questions), questions);
        const int count = int(rig.questions.size());
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: %1 из %1").arg(count));
    }

    // A question about a change to one character, or a procedure on a string, asks for the
    // whole string the variable will hold.
    void questionsOfAString() {
        auto parsed = pascal::parse(
            "var s: string;\nbegin\n  s := 'мир';\n  s[1] := 'М';\n  delete(s, 2, 1);\n"
            "  insert('и', s, 2)\nend.");
        CoreFixture rig(std::get<Program>(std::move(parsed)));
        rig.answers = {std::nullopt, std::nullopt, std::nullopt, std::nullopt};
        rig.demo.press(Button::Quiz);
        runByHand(rig);
        QCOMPARE(asked(rig.questions),
                 QString("s := 'мир'|S 'мир', s[1] := 'М'|S 'Мир', "
                         "delete(s, 2, 1)|S 'Мр', insert('и', s, 2)|S 'Мир'"));
    }

    // Right, wrong and "I don't know": the verdicts, the answers as the table writes them, the
    // score; the statement executes whatever the answer.
    void answersAndScore() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.answers = {5, 5, std::nullopt};
        rig.demo.press(Button::Quiz);
        runByHand(rig);
        QCOMPARE(consoleOf(rig.demo.state()).at(1), QString("Новые x и y: 7 5"));
        QStringList verdicts, answers;
        for (const HistoryStep& step : rig.demo.history().steps())
            for (const QuizAnswer& answer : step.answers) {
                verdicts << q(verdictText(answer, rig.demo.program().caption(answer.target)));
                answers << q(answerText(answer));
            }
        QCOMPARE(verdicts,
                 (QStringList{"Верно!", "Неверно: в X будет 7.", "Неверно: в Y будет 5."}));
        QCOMPARE(answers, (QStringList{"5, верно", "5, неверно", "не знаю"}));
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 1 из 3"));
        Question asked;
        asked.target = "T";
        asked.value = 5;
        QCOMPARE(q(questionText(asked)), QString("Что будет записано в T?"));
    }

    // A call with var parameters is asked about before it is made, F8 or F7: what the caller's
    // variable will hold once it has returned; a function at its return, what it gives. Both are
    // scored with the rest, and F8 then carries the call out whole.
    void callsAskedAbout() {
        CoreFixture rig(
            programOf("var x, y: integer;\nprocedure Swap(var a, b: integer);\n"
                      "var t: integer;\nbegin\n  t := a; a := b; b := t\nend;\n"
                      "function twice(k: integer): integer;\nbegin\n"
                      "  twice := 2 * k\nend;\n"
                      "begin\n  x := 1; y := 2;\n  Swap(x, y);\n"
                      "  y := twice(y)\nend.\n"));
        rig.demo.press(Button::Quiz);
        rig.answers = {1, 2, 2, 1, 3, 2};
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Next);
        rig.timer.fire();
        QCOMPARE(rig.demo.calls().depth(), std::size_t(0));
        QCOMPARE(rig.demo.state().highlightedLine(), 13);
        while (!rig.demo.isIdle()) rig.demo.stepInto();
        QStringList asked, verdicts;
        for (const Question& question : rig.questions) asked << q(questionText(question));
        QCOMPARE(asked, (QStringList{"Что будет записано в X?", "Что будет записано в Y?",
                                     "Что будет в X после Swap(x, y)?", "2 * 1 = ?",
                                     "Что вернёт twice(1)?", "Что будет записано в Y?"}));
        std::size_t next = 0;
        for (const HistoryStep& step : rig.demo.history().steps())
            for (const QuizAnswer& answer : step.answers)
                verdicts << q(verdictText(answer, rig.questions[next++].target));
        QCOMPARE(verdicts, (QStringList{"Верно!", "Верно!", "Верно!", "Неверно: 2 * 1 = 2.",
                                        "Неверно: twice(1) вернёт 2.", "Верно!"}));
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 4 из 6"));
    }

    // The question comes with the assignment's line current and the cells as they were; no
    // button works meanwhile, Back included.
    void askedBeforeTheAssignment() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Quiz);
        rig.duringQuestion = [&rig] {
            QCOMPARE(rig.demo.state().highlightedLine(), 7);
            QCOMPARE(rig.demo.state().cell(T), (CellState{std::nullopt, Mark::Normal}));
            QCOMPARE(rig.demo.state().cell(X).mark, Mark::Written);
            QVERIFY(!rig.demo.state().isEnabled(Button::Back));
            for (const Button button : allButtons) rig.demo.press(button);
        };
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.questions.size(), 1u);
        QCOMPARE(rig.demo.nextStep(), 3u);
        QCOMPARE(rig.demo.state().cell(T), (CellState{5, Mark::Written}));
        QVERIFY(rig.demo.state().isQuestionMode());
        QVERIFY(rig.demo.state().isEnabled(Button::Back));
    }

    // In an automatic run the question holds the timer: the statement executes when it closes
    // and the next follows a full period later.
    void questionsInAnAutomaticRun() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.answers = {5, 7, 5};
        rig.readMs = 4000;  // the learner thinks for four seconds
        rig.demo.press(Button::Quiz);
        rig.demo.press(Button::Auto);
        rig.timer.advance(1000);  // the read
        QCOMPARE(rig.demo.nextStep(), 2u);
        rig.timer.advance(1000);  // t := x, asked and answered
        QCOMPARE(rig.questions.size(), 1u);
        QCOMPARE(rig.demo.nextStep(), 3u);
        QVERIFY(!rig.timerEnabledDuringQuestion);
        rig.timer.advance(999);
        QCOMPARE(rig.demo.nextStep(), 3u);
        rig.timer.advance(1);
        QCOMPARE(rig.questions.size(), 2u);
        rig.timer.advance(10000);
        QVERIFY(rig.demo.isIdle());
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 3 из 3"));
        // Quiz cannot be switched while the run goes by itself.
        rig.demo.press(Button::Auto);
        QVERIFY(!rig.demo.state().isEnabled(Button::Quiz));
        rig.demo.press(Button::Quiz);
        QVERIFY(rig.demo.state().isQuestionMode());
    }

    // Back over an asked assignment takes its answer out of the score; Next asks again.
    void backAndTheScore() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.answers = {5, 1, 5, 7};
        rig.demo.press(Button::Quiz);
        runByHand(rig);
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 2 из 3"));
        rig.demo.press(Button::Back);  // reopens at the result
        rig.demo.press(Button::Back);  // before the result
        rig.demo.press(Button::Back);  // before y := t
        rig.demo.press(Button::Back);  // before x := y, answered 1
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 1 из 1"));
        rig.demo.press(Button::Next);
        QCOMPARE(asked(rig.questions).split(", ").last(), QString("x := y|X 7"));
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 2 из 2"));
    }

    // Switched during a run by hand, question mode applies from the next assignment.
    void switchedMidRun() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.answers = {7};
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Next);  // t := x, not asked
        rig.demo.press(Button::Quiz);
        rig.demo.press(Button::Next);  // x := y, asked
        rig.demo.press(Button::Quiz);
        rig.demo.press(Button::Next);  // y := t, not asked
        QCOMPARE(asked(rig.questions), QString("x := y|X 7"));
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 1 из 1"));
    }
};

QTEST_APPLESS_MAIN(QuizTest)
#include "QuizTest.moc"
