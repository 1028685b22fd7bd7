#include <QTest>

#include <variant>

#include "CoreFixture.h"
#include "classroom/Quiz.h"
#include "classroom/StepSummary.h"
#include "language/Parser.h"
#include "lessons/Lessons.h"
#include "run/Evaluation.h"

using namespace swapdemo;

namespace {

// The larger of two numbers: an if with an else, each way a line of its own.
constexpr const char* larger =
    "var a, b, m: integer;\n"  // 1
    "begin\n"                  // 2
    "  readln(a, b);\n"        // 3
    "  if a > b then\n"        // 4
    "    m := a\n"             // 5
    "  else\n"                 // 6
    "    m := b;\n"            // 7
    "  writeln(m)\n"           // 8
    "end.";                    // 9

Program parsed(const char* text) { return std::get<Program>(pascal::parse(text)); }

// The lines a run highlights, one per press, Start first, and what each step said.
struct Walk {
    QList<int> lines;
    QStringList said;
};

Walk walk(CoreFixture& rig) {
    Walk seen;
    rig.demo.press(Button::Start);
    while (!rig.demo.isIdle()) {
        seen.lines << rig.demo.state().highlightedLine();
        const DemonstrationState before = rig.demo.state();
        rig.demo.press(Button::Next);
        seen.said << q(summarizeStep(rig.demo.program(), before, rig.demo.state()));
    }
    return seen;
}

}  // namespace

class BranchTest : public QObject {
    Q_OBJECT

private slots:
    // The branch is a step of its own; the next is the first of the way taken, then the
    // statement after the if; the jump past the else is no step.
    void waysTaken_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QList<int>>("lines");
        QTest::addColumn<QString>("printed");
        QTest::newRow("then") << 7 << 5 << QList<int>{3, 4, 5, 8} << "7";
        QTest::newRow("else") << 5 << 7 << QList<int>{3, 4, 7, 8} << "7";
        QTest::newRow("equal") << 6 << 6 << QList<int>{3, 4, 7, 8} << "6";
    }
    void waysTaken() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QList<int>, lines);
        QFETCH(QString, printed);
        CoreFixture rig(parsed(larger));
        rig.inputs = {{a, b}};
        const Walk seen = walk(rig);
        QCOMPARE(seen.lines, lines);
        QCOMPARE(consoleOf(rig.demo.state()).at(1), printed);
        QCOMPARE(rig.demo.history().steps()[1].condition, std::optional<bool>(a > b));
        QVERIFY(windowTitle(rig.demo.program()).starts_with("Разветвляющийся алгоритм. "));
    }

    // The branching unit's lessons, by hand and by Auto alike.
    void lessons_data() {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("printed");
        QTest::newRow("larger") << 5 << QList<int>{3, -8} << "Наибольшее: 3";
        QTest::newRow("even") << 6 << QList<int>{4} << "4 — чётное";
        QTest::newRow("odd, negative") << 6 << QList<int>{-3} << "-3 — нечётное";
        QTest::newRow("in order already") << 7 << QList<int>{5, 7} << "По возрастанию: 5 7";
        QTest::newRow("swapped into order") << 7 << QList<int>{7, 5} << "По возрастанию: 5 7";
    }
    void lessons() {
        QFETCH(int, lesson);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, printed);
        for (const bool automatic : {false, true}) {
            CoreFixture rig(lessonProgram(std::size_t(lesson)));
            rig.inputs = {std::vector<std::int32_t>(numbers.begin(), numbers.end())};
            rig.demo.press(automatic ? Button::Auto : Button::Start);
            while (!rig.demo.isIdle()) {
                if (automatic)
                    rig.timer.fire();
                else
                    rig.demo.press(Button::Next);
            }
            QCOMPARE(consoleOf(rig.demo.state()).at(1), printed);
        }
    }

    // The decided condition stands at the end of the if's line, the way not taken dimmed, while
    // the branch is current; gone at the next step, back with a step back.
    void decidedAndDimmed() {
        CoreFixture rig(parsed(larger));
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Start);
        QCOMPARE(rig.demo.state().shownBranch(), std::nullopt);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().shownBranch(), (ShownBranch{false, {{5, 5}}, std::nullopt, 0}));
        QCOMPARE(rig.demo.state().cell(0).mark, Mark::Read);
        QCOMPARE(rig.demo.state().cell(1).mark, Mark::Read);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().shownBranch(), std::nullopt);
        rig.demo.press(Button::Back);
        QCOMPARE(rig.demo.state().shownBranch(), (ShownBranch{false, {{5, 5}}, std::nullopt, 0}));
        QCOMPARE(rig.demo.state().highlightedLine(), 4);

        CoreFixture then(parsed(larger));
        then.inputs = {{7, 5}};
        then.demo.press(Button::Start);
        then.demo.press(Button::Next);
        QCOMPARE(then.demo.state().shownBranch(), (ShownBranch{true, {{6, 7}}, std::nullopt, 0}));
    }

    // Question mode asks a branch's condition, answered yes or no; the way is taken whatever the
    // answer, and the score counts it.
    void questions() {
        CoreFixture rig(parsed(larger));
        rig.inputs = {{5, 7}};
        rig.answers = {1};
        rig.demo.press(Button::Quiz);
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.questions.size(), std::size_t(1));
        QCOMPARE(q(questionText(rig.questions[0])), QString("Условие a > b истинно?"));
        QCOMPARE(rig.questions[0].statement, std::string("if a > b then"));
        const QuizAnswer& answer = rig.demo.history().steps().back().answers.at(0);
        QCOMPARE(q(verdictText(answer, "")), QString("Неверно: a > b — ложь."));
        QCOMPARE(q(answerText(answer)), QString("да, неверно"));
        QCOMPARE(rig.demo.state().highlightedLine(), 4);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().highlightedLine(), 7);
        // In detail mode, a comparison is asked as a fact.
        CoreFixture detailed(parsed(larger));
        detailed.inputs = {{7, 5}};
        detailed.answers = {1};
        detailed.demo.setDetailed(true);
        detailed.demo.press(Button::Quiz);
        detailed.demo.press(Button::Start);
        detailed.demo.press(Button::Next);
        detailed.demo.press(Button::Next);
        QCOMPARE(q(questionText(detailed.questions.at(0))), QString("Верно ли, что 7 > 5?"));
        QCOMPARE(q(answerText(detailed.demo.history().steps().back().answers.at(0))),
                 QString("да, верно"));
    }

    // A screen reader hears the condition decided and the way taken.
    void heard() {
        CoreFixture rig(parsed(larger));
        rig.inputs = {{5, 7}};
        const Walk seen = walk(rig);
        QCOMPARE(seen.said.at(0),
                 QString("Строка 4: if a > b then. Условие a > b — ложь, выполняется else."));
        CoreFixture noElse(
            parsed("var a: integer;\nbegin\n  readln(a);\n  if a > 0 then "
                   "a := 0;\n  writeln(a)\nend."));
        noElse.inputs = {{-1}};
        QCOMPARE(walk(noElse).said.at(0),
                 QString("Строка 4: if a > 0 then. Условие a > 0 — ложь, then пропускается."));
    }

    // Step into a condition: the comparison's operands as values, one operation at a time, then
    // истина or ложь.
    void conditionTakenApart() {
        CoreFixture rig(
            parsed("var a, b: integer;\nbegin\n  readln(a, b);\n  if (a > 0) and "
                   "not odd(b) then a := 0\nend."));
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Start);
        QStringList texts;
        for (int i = 0; i < 5; ++i) {
            rig.demo.stepInto();
            if (const auto& shown = rig.demo.state().shownExpression()) {
                const QString text = q(shown->text);
                texts << text.left(int(shown->markBegin)) + "⟨" +
                             text.mid(int(shown->markBegin),
                                      int(shown->markEnd - shown->markBegin)) +
                             "⟩" + text.mid(int(shown->markEnd));
            }
        }
        QCOMPARE(texts, (QStringList{"(⟨5 > 0⟩) and not odd(7)", "истина and not ⟨odd(7)⟩",
                                     "истина and ⟨not истина⟩", "⟨истина and ложь⟩"}));
        QCOMPARE(rig.demo.state().shownBranch()->value, false);
        QCOMPARE(rig.demo.history().steps().back().chain,
                 std::string("(5 > 0) and not odd(7) = истина and not odd(7) = истина and not "
                             "истина = истина and ложь = ложь"));
    }
};

QTEST_GUILESS_MAIN(BranchTest)
#include "BranchTest.moc"
