/*
 * Checks the sentences made for a screen reader after a step of the demonstration. Each run-driven
 * test copies the state, makes one move on the fixture's demo, and gives summarizeStep the program
 * with both states, so the words depend on what changed between them. The expected lists are
 * therefore ordered: an entry describes the move that follows the one before it. The words for
 * stepping back come from summarizeBack, which needs only a program, a step number and perhaps a
 * shown expression, so that test runs nothing.
 */
#include <QTest>

#include "CoreFixture.h"
#include "classroom/StepSummary.h"
#include "language/Parser.h"

using namespace swapdemo;

// What a screen reader says after each press: written out by hand for a run with 5 and 7.
class StepSummaryTest : public QObject {
    Q_OBJECT

private slots:
    void wholeRunByHand() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        const QStringList expected{
            "Строка 5: write('Введите x и y: '). Экран: Введите x и y: ",
            "Строка 6: readln(x, y). X равно 5. Y равно 7. Экран: Введите x и y: 5 7",
            "Строка 7: t := x. T равно 5.",
            "Строка 8: x := y. X равно 7.",
            "Строка 9: y := t. Y равно 5.",
            "Строка 10: writeln('Новые x и y: ',x,' ',y). Экран: Новые x и y: 7 5",
            "Программа закончена...",
        };
        for (const QString& said : expected) {
            // This must be a copy taken before the press, because the summary compares it with the
            // state after.
            const DemonstrationState before = rig.demo.state();
            rig.demo.press(before.isEnabled(Button::Start) ? Button::Start : Button::Next);
            QCOMPARE(q(summarizeStep(rig.demo.program(), before, rig.demo.state())), said);
        }
    }

    // Equal values are still heard: the statement wrote the cell.
    void equalValues() {
        CoreFixture rig;
        rig.inputs = {{4, 4}};
        // Start and two Next carry out write, readln and t := x, which leaves x := y for the press
        // under test. It puts 4 over 4, so comparing values alone would find nothing to say.
        for (int i = 0; i < 3; ++i) rig.demo.press(i == 0 ? Button::Start : Button::Next);
        const DemonstrationState before = rig.demo.state();
        rig.demo.press(Button::Next);
        QCOMPARE(q(summarizeStep(rig.demo.program(), before, rig.demo.state())),
                 QString("Строка 8: x := y. X равно 4."));
    }

    // Two statements on one line are said each by its own text; a division by zero ends the run.
    void sharedLineAndDivisionByZero() {
        // With a = 1, total becomes 1 div 2 = 0, and the next statement divides by it. The names
        // differ in length on purpose of the check: a is said as a capital, total as it is
        // written.
        CoreFixture rig(
            std::get<Program>(pascal::parse("var a, total: integer;\nbegin\n  a := 1; total := a "
                                            "div 2;\n  a := a div total\nend.")));
        const QStringList expected{
            "Строка 3: a := 1. A равно 1.",
            "Строка 3: total := a div 2. total равно 0.",
            "Строка 4: a := a div total. Экран: Ошибка выполнения: деление на ноль. Программа "
            "закончена...",
        };
        for (const QString& said : expected) {
            const DemonstrationState before = rig.demo.state();
            rig.demo.press(before.isEnabled(Button::Start) ? Button::Start : Button::Next);
            QCOMPARE(q(summarizeStep(rig.demo.program(), before, rig.demo.state())), said);
        }
    }

    void pauseAndStop() {
        CoreFixture rig;
        rig.demo.press(Button::Auto);
        DemonstrationState before = rig.demo.state();
        rig.demo.press(Button::Pause);
        // Pausing carries out no statement, so there is nothing to say. The state is then copied
        // afresh, so that Stop is judged by its own change alone.
        QCOMPARE(q(summarizeStep(rig.demo.program(), before, rig.demo.state())), QString());
        before = rig.demo.state();
        rig.demo.press(Button::Stop);
        QCOMPARE(q(summarizeStep(rig.demo.program(), before, rig.demo.state())),
                 QString("Программа закончена..."));
    }

    // After a step back: the statement the run is back before, the end included.
    void stepBack() {
        const Program program = swapWithoutThird();
        const struct {
            std::size_t nextStep;
            const char* said;
        } rows[] = {
            {1, "Назад: строка 6, readln(x, y)"},
            {2, "Назад: строка 7, x := x + y"},
            {5, "Назад: строка 10, writeln('Новые x и y: ',x,' ',y)"},
            {6, "Назад: строка 11, end."},
            {7, ""},
        };
        for (const auto& row : rows)
            QCOMPARE(q(summarizeBack(program, row.nextStep, std::nullopt)), QString(row.said));
        // The marks 0 and 5 span the whole of "5 + 7"; they leave no trace in the spoken text.
        QCOMPARE(q(summarizeBack(program, 2, ShownExpression{"5 + 7", 0, 5})),
                 QString("Назад: строка 7, x := x + y: 5 + 7"));
    }

    // A statement taken apart is said by its sub-steps, its line once.
    void subSteps() {
        CoreFixture rig(digitSum());
        rig.inputs = {{472}};
        // These presses run write, readln and a := n div 100 whole, so the first stepInto opens b
        // := n div 10 mod 10.
        for (int i = 0; i < 3; ++i) rig.demo.press(i == 0 ? Button::Start : Button::Next);
        const QStringList expected{
            "Строка 8: b := n div 10 mod 10. 472 div 10 mod 10.",
            "47 mod 10.",
            "B получает 7.",
            "Строка 9: c := n mod 10. 472 mod 10.",
        };
        for (const QString& said : expected) {
            const DemonstrationState before = rig.demo.state();
            rig.demo.stepInto();
            QCOMPARE(q(summarizeStep(rig.demo.program(), before, rig.demo.state())), said);
        }
    }
};

QTEST_APPLESS_MAIN(StepSummaryTest)
#include "StepSummaryTest.moc"
