#include <QTest>

#include <vector>

#include "CoreFixture.h"

using namespace swapdemo;

namespace {

// Everything a step back must put back: what the learner watches and where the run stands.
struct Seen {
    std::int32_t line;
    std::vector<CellState> cells;
    std::vector<std::string> console;
    ButtonStates buttons;
    std::size_t nextStep;
    std::vector<Value> values;
    bool timer;
    std::vector<HistoryStep> steps;

    bool operator==(const Seen&) const = default;
};

Seen seen(const CoreFixture& rig) {
    const DemonstrationState& state = rig.demo.state();
    const History::Steps steps = rig.demo.history().steps();
    Seen seen{state.highlightedLine(), {}, state.consoleLines(),  state.buttons(),
              rig.demo.nextStep(),     {}, rig.timer.isEnabled(), {steps.begin(), steps.end()}};
    for (const Cell cell : cellsOf(state)) {
        seen.cells.push_back(state.cell(cell));
        seen.values.push_back(rig.demo.value(cell));
    }
    return seen;
}

}  // namespace

class HistoryTest : public QObject {
    Q_OBJECT

private slots:
    void backThenNextRetracesTheRun_data() {
        QTest::addColumn<int>("program");
        QTest::newRow("through a third variable") << 0;
        QTest::newRow("two assignments") << 1;
        QTest::newRow("without a third variable") << 2;
    }
    // After every statement, and after the end, Back returns to exactly the moment before it and
    // Next to exactly the moment after it.
    void backThenNextRetracesTheRun() {
        QFETCH(int, program);
        const Program shipped = lessonProgram(std::size_t(program));
        CoreFixture reference(shipped);
        reference.inputs = {{5, 7}};
        std::vector<Seen> run;
        reference.demo.press(Button::Start);
        run.push_back(seen(reference));
        while (!reference.demo.isIdle()) {
            reference.demo.press(Button::Next);
            run.push_back(seen(reference));
        }
        QCOMPARE(run.size(), shipped.statements.size());

        CoreFixture rig(shipped);
        rig.inputs = {{5, 7}, {5, 7}};
        rig.demo.press(Button::Start);
        QVERIFY(seen(rig) == run[0]);
        QVERIFY(!rig.demo.state().isEnabled(Button::Back));
        for (std::size_t i = 1; i < run.size(); ++i) {
            const QByteArray where = "after press " + QByteArray::number(int(i));
            rig.demo.press(Button::Next);
            QVERIFY2(seen(rig) == run[i], where);
            QVERIFY2(rig.demo.state().isEnabled(Button::Back), where);
            rig.demo.press(Button::Back);
            // After the end too: the run reopens at its last statement, by hand.
            QVERIFY2(seen(rig) == run[i - 1], where);
            rig.demo.press(Button::Next);
            QVERIFY2(seen(rig) == run[i], where);
        }
        // The read was asked once more, after the step back over it.
        QCOMPARE(rig.requests, 2);
        QVERIFY(rig.demo.history().hasEnded());
    }

    // What the history keeps of each statement: the variables after it and its console output.
    void whatEachStepLeaves() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Start);
        while (!rig.demo.isIdle()) rig.demo.press(Button::Next);
        const auto none = std::nullopt;
        const struct {
            std::size_t position;
            std::vector<std::optional<Value>> after;
            std::string output;
        } expected[] = {
            {0, {none, none, none}, "Введите x и y: "},
            {1, {5, 7, none}, "5 7"},
            {2, {5, 7, 5}, ""},
            {3, {7, 7, 5}, ""},
            {4, {7, 5, 5}, ""},
            {5, {7, 5, 5}, "Новые x и y: 7 5"},
        };
        const History::Steps steps = rig.demo.history().steps();
        QCOMPARE(steps.size(), std::size(expected));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            QCOMPARE(steps[i].position, expected[i].position);
            QVERIFY(steps[i].after == expected[i].after);
            QCOMPARE(q(steps[i].output), q(expected[i].output));
        }
        QVERIFY(rig.demo.history().hasEnded());
    }

    // Stop and the end keep the history; a new run, by Start or Auto, and another program
    // begin anew.
    void whenTheHistoryBeginsAnew() {
        CoreFixture rig;
        rig.inputs = {{5, 7}, {1, 2}};
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Stop);
        QCOMPARE(rig.demo.history().steps().size(), 2u);
        QVERIFY(rig.demo.state().isEnabled(Button::Back));
        rig.demo.press(Button::Auto);
        QCOMPARE(rig.demo.history().steps().size(), 1u);
        QVERIFY(!rig.demo.history().hasEnded());
        rig.timer.advance(1000);
        rig.demo.press(Button::Stop);
        QCOMPARE(rig.demo.history().steps().size(), 2u);
        QVERIFY(rig.demo.setProgram(swapByTwoAssignments()));
        QVERIFY(rig.demo.history().steps().empty());
        QVERIFY(!rig.demo.state().isEnabled(Button::Back));
    }

    // Back over an assignment puts the variable behind the cell back too: the next statement
    // reads the old value.
    void backRestoresTheVariables() {
        CoreFixture rig(swapWithoutThird());
        rig.inputs = {{2000000000, 2000000000}};
        rig.demo.press(Button::Start);
        for (int i = 0; i < 3; ++i) rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.value(Y), 2000000000);
        rig.demo.press(Button::Back);
        rig.demo.press(Button::Back);
        QCOMPARE(rig.demo.value(X), 2000000000);
        for (int i = 0; i < 4; ++i) rig.demo.press(Button::Next);
        QCOMPARE(rig.demo.state().consoleLines().back(), "Новые x и y: 2000000000 2000000000");
    }
};

QTEST_APPLESS_MAIN(HistoryTest)
#include "HistoryTest.moc"
