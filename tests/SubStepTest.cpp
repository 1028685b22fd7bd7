#include <QTest>

#include <variant>

#include "CoreFixture.h"
#include "classroom/Quiz.h"
#include "language/Parser.h"

using namespace swapdemo;

namespace {

// The digits lesson's cells.
constexpr Cell N = 0, A = 1, B = 2, C = 3;

// What the listing shows under the current line, the operation in ⟨⟩; empty for nothing.
QString shown(const Demonstration& demo) {
    const std::optional<ShownExpression>& expression = demo.state().shownExpression();
    if (!expression) return {};
    std::string text = expression->text;
    text.insert(expression->markEnd, "⟩");
    text.insert(expression->markBegin, "⟨");
    return q(text);
}

// The digits lesson with 472, run whole up to b := n div 10 mod 10.
struct DigitsAt472 : CoreFixture {
    DigitsAt472() : CoreFixture(digitSum()) {
        inputs = {{472}};
        demo.press(Button::Start);
        demo.press(Button::Next);
        demo.press(Button::Next);
        QCOMPARE(demo.state().cell(A).value, std::optional<std::int32_t>(4));
    }
    std::int32_t line() const { return demo.state().highlightedLine(); }
};

Program parsed(const char* text) { return std::get<Program>(pascal::parse(text)); }

}  // namespace

class SubStepTest : public QObject {
    Q_OBJECT

private slots:
    // Step into shows the expression with values, the cells read marked, then one operation at a
    // time, then the value in its cell; Next takes a statement whole; Back retraces the way the run
    // went.
    void stepIntoNextAndBack() {
        DigitsAt472 rig;
        const std::int32_t bLine = rig.line() + 1;
        rig.demo.stepInto();
        QCOMPARE(rig.line(), bLine);
        QCOMPARE(shown(rig.demo), QString("⟨472 div 10⟩ mod 10"));
        QCOMPARE(rig.demo.state().cell(N).mark, Mark::Read);
        QCOMPARE(rig.demo.state().cell(A).mark, Mark::Normal);
        // The target is not read: it stays as it was until the value is written into it.
        QCOMPARE(rig.demo.state().cell(B), (CellState{std::nullopt, Mark::Normal}));
        QVERIFY(rig.demo.state().isEnabled(Button::Back));
        rig.demo.stepInto();
        QCOMPARE(shown(rig.demo), QString("⟨47 mod 10⟩"));
        rig.demo.stepInto();
        QCOMPARE(shown(rig.demo), QString());
        QCOMPARE(rig.demo.state().cell(B), (CellState{7, Mark::Written}));
        QCOMPARE(rig.demo.history().steps().back().chain,
                 std::string("472 div 10 mod 10 = 47 mod 10 = 7"));
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().cell(C), (CellState{2, Mark::Written}));
        QCOMPARE(shown(rig.demo), QString());
        QVERIFY(rig.demo.history().steps().back().chain.empty());

        const QStringList back{"", "⟨47 mod 10⟩", "⟨472 div 10⟩ mod 10", "", ""};
        const QList<std::int32_t> lines{bLine, bLine, bLine, bLine - 1, bLine - 2};
        for (int i = 0; i < back.size(); ++i) {
            rig.demo.press(Button::Back);
            QCOMPARE(shown(rig.demo), back[i]);
            QCOMPARE(rig.line(), lines[i]);
        }
        QCOMPARE(rig.demo.state().cell(B).value, std::nullopt);
        QCOMPARE(rig.demo.state().cell(A).value, std::nullopt);
        // And forward again, as before.
        rig.demo.press(Button::Next);
        rig.demo.stepInto();
        QCOMPARE(shown(rig.demo), QString("⟨472 div 10⟩ mod 10"));
        // Next in the middle of a statement finishes it.
        rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().cell(B).value, std::optional<std::int32_t>(7));
        QCOMPARE(shown(rig.demo), QString());
    }

    // Detail mode: Start, Next and the ticks go by sub-steps, a statement without operations
    // whole; the run ends as it ends whole.
    void detailMode() {
        CoreFixture whole(digitSum()), detailed(digitSum());
        for (CoreFixture* rig : {&whole, &detailed}) {
            rig->inputs = {{472}};
            rig->demo.setDetailed(rig == &detailed);
            rig->demo.press(Button::Auto);
        }
        int ticks = 0;
        QStringList seen;
        while (!detailed.demo.isIdle()) {
            detailed.timer.fire();
            ++ticks;
            if (!shown(detailed.demo).isEmpty()) seen << shown(detailed.demo);
        }
        while (!whole.demo.isIdle()) whole.timer.fire();
        QCOMPARE(consoleOf(detailed.demo.state()), consoleOf(whole.demo.state()));
        // a := n div 100, b (two), c := n mod 10, s := a + b + c (two): six sub-steps more. Auto
        // takes the first statement itself, and a tick ends the run.
        QCOMPARE(seen, (QStringList{"⟨472 div 100⟩", "⟨472 div 10⟩ mod 10", "⟨47 mod 10⟩",
                                    "⟨472 mod 10⟩", "⟨4 + 7⟩ + 2", "⟨11 + 2⟩"}));
        QCOMPARE(ticks, int(whole.demo.history().steps().size()) - 1 + 6 + 1);

        // The swap's assignments have no operation: one step each, in detail mode too.
        CoreFixture swap;
        swap.inputs = {{5, 7}};
        swap.demo.setDetailed(true);
        for (int i = 0; i < 3; ++i) swap.demo.press(i == 0 ? Button::Start : Button::Next);
        QCOMPARE(swap.demo.state().cell(T), (CellState{5, Mark::Written}));
        QCOMPARE(shown(swap.demo), QString());
    }

    // Question mode with detail mode: each operation is asked before it is carried out, not the
    // assignment; the score counts them.
    void questionsPerOperation() {
        DigitsAt472 rig;
        rig.demo.setDetailed(true);
        rig.demo.press(Button::Quiz);
        rig.answers = {47, 6};
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Next);
        QCOMPARE(rig.questions.size(), std::size_t(2));
        QCOMPARE(q(questionText(rig.questions[0])), QString("472 div 10 = ?"));
        QCOMPARE(q(rig.questions[0].statement), QString("472 div 10 mod 10"));
        QCOMPARE(q(questionText(rig.questions[1])), QString("47 mod 10 = ?"));
        const std::vector<QuizAnswer>& answers = rig.demo.history().steps().back().answers;
        QCOMPARE(answers.size(), std::size_t(2));
        QCOMPARE(q(verdictText(answers[1], "B")), QString("Неверно: 47 mod 10 = 7."));
        rig.demo.press(Button::Stop);
        QCOMPARE(q(quizScore(rig.demo.history())), QString("Верных ответов: 1 из 2"));
        // Back drops the answers it goes back over.
        rig.demo.press(Button::Back);
        rig.demo.press(Button::Back);
        QCOMPARE(rig.demo.subStep(), std::optional<std::size_t>(1));
        QCOMPARE(q(quizScore(rig.demo.history())), QString());
    }

    // A division by zero found at a sub-step: the operation stays in sight above the error; Back
    // returns to before the statement. Stop in the middle of a statement does too.
    void divisionByZeroAndStop() {
        CoreFixture rig(parsed("var a, b: integer;\nbegin\n  a := 5;\n  b := a div (a - 5)\nend."));
        rig.demo.press(Button::Start);
        rig.demo.stepInto();
        QCOMPARE(shown(rig.demo), QString("5 div (⟨5 - 5⟩)"));
        rig.demo.stepInto();
        QCOMPARE(shown(rig.demo), QString("⟨5 div 0⟩"));
        rig.demo.stepInto();
        QCOMPARE(rig.demo.runState(), RunState::Ended);
        QCOMPARE(consoleOf(rig.demo.state()),
                 (QStringList{q(faultText(Fault::DivisionByZero)), finishedText}));
        QCOMPARE(rig.demo.state().highlightedLine(), 4);
        QCOMPARE(shown(rig.demo), QString("⟨5 div 0⟩"));
        rig.demo.press(Button::Back);
        QCOMPARE(rig.demo.state().highlightedLine(), 3);
        QCOMPARE(shown(rig.demo), QString());

        rig.demo.stepInto();
        rig.demo.stepInto();
        rig.demo.press(Button::Stop);
        QCOMPARE(shown(rig.demo), QString());
        QCOMPARE(rig.demo.state().highlightedLine(), 0);
        rig.demo.press(Button::Back);
        QCOMPARE(rig.demo.state().highlightedLine(), 3);
        QCOMPARE(rig.demo.subStep(), std::nullopt);
    }

    // Step into starts a run; Back cannot go before the first sub-step of the first statement.
    void startingByStepInto() {
        CoreFixture rig(parsed("var a: integer;\nbegin\n  a := 2 + 3 * 4\nend."));
        rig.demo.stepInto();
        QCOMPARE(rig.demo.runState(), RunState::ByHand);
        QCOMPARE(shown(rig.demo), QString("2 + ⟨3 * 4⟩"));
        QVERIFY(!rig.demo.state().isEnabled(Button::Back));
        rig.demo.stepInto();
        QVERIFY(rig.demo.state().isEnabled(Button::Back));
        rig.demo.stepInto();
        QCOMPARE(rig.demo.value(0), 14);
        rig.demo.press(Button::Back);
        rig.demo.press(Button::Back);
        QCOMPARE(shown(rig.demo), QString("2 + ⟨3 * 4⟩"));
        QVERIFY(!rig.demo.state().isEnabled(Button::Back));
    }
};

QTEST_GUILESS_MAIN(SubStepTest)
#include "SubStepTest.moc"
