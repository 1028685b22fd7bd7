#include <QTest>

#include <climits>

#include "CoreFixture.h"

using namespace swapdemo;

namespace {

// What the learner sees after one statement, for inputs x and y.
struct Expected {
    int line;
    CellState cells[3];
    QStringList screen;
    int nextStep;
};

CellState shown(qint64 value, Mark mark) { return {QString::number(value).toStdString(), mark}; }

QList<Expected> expectedRun(int x, int y, const QString& echo, const QString& result) {
    const CellState undefined{"?!", Mark::Normal};
    const QString prompt = "Введите x и y: ";
    const QString finished = "Программа закончена...";
    const auto W = Mark::Written, R = Mark::Read, N = Mark::Normal;
    return {
        {5, {undefined, undefined, undefined}, {prompt}, 1},
        {6, {shown(x, W), shown(y, W), undefined}, {echo}, 10},
        {7, {shown(x, R), shown(y, N), shown(x, W)}, {echo}, 20},
        {8, {shown(y, W), shown(y, R), shown(x, N)}, {echo}, 30},
        {9, {shown(y, N), shown(x, W), shown(x, R)}, {echo}, 60},
        {10, {shown(y, R), shown(x, R), shown(x, N)}, {echo, result}, 70},
        {0, {undefined, undefined, undefined}, {echo, result, finished}, 0},
    };
}

void verify(const CoreFixture& rig, const Expected& expected, int step) {
    const DemonstrationState& state = rig.demo.state();
    const QByteArray where = "after statement " + QByteArray::number(step);
    QVERIFY2(state.highlightedLine() == expected.line, where);
    for (const Cell cell : allCells) {
        const CellState& actual = state.cell(cell);
        const CellState& wanted = expected.cells[static_cast<int>(cell)];
        QVERIFY2(actual.mark == wanted.mark, where + " cell " + QByteArray::number(int(cell)));
        QCOMPARE(q(actual.text), q(wanted.text));
    }
    QCOMPARE(consoleOf(state), expected.screen);
    QVERIFY2(rig.demo.nextStep() == expected.nextStep, where);
}

}  // namespace

class StepMachineTest : public QObject {
    Q_OBJECT

private slots:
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
            QCOMPARE(rig.demo.state().buttons(), patternOf(RunState::Stepping));
            rig.demo.press(Button::Next);
            verify(rig, expected[step], step);
        }
        QCOMPARE(rig.demo.state().buttons(), patternOf(RunState::Idle));
        QCOMPARE(rig.requests, 1);
        QCOMPARE(rig.demo.x(), y);
        QCOMPARE(rig.demo.y(), x);
        QCOMPARE(rig.demo.t(), x);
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
            rig.timer.advance(999);
            QCOMPARE(rig.demo.nextStep(), expected[step - 1].nextStep);
            rig.timer.advance(1);
            verify(rig, expected[step], step);
        }
        QVERIFY(!rig.timer.isEnabled());
        QVERIFY(!rig.demo.isAuto());
        QCOMPARE(rig.demo.state().buttons(), patternOf(RunState::Idle));
    }

    // The read statement waits for the learner with the timer off, so the next statement
    // follows a full period after the dialog closes.
    void readWaitsWithTimerOff() {
        CoreFixture rig;
        rig.readMs = 5000;
        rig.demo.press(Button::Auto);
        rig.timer.advance(1000);
        QCOMPARE(rig.requests, 1);
        QVERIFY(!rig.timerEnabledDuringRead);
        QCOMPARE(rig.demo.nextStep(), 10);
        rig.timer.advance(999);
        QCOMPARE(rig.demo.nextStep(), 10);
        rig.timer.advance(1);
        QCOMPARE(rig.demo.nextStep(), 20);
    }

    void stopThenStartBeginsAfresh() {
        CoreFixture rig;
        rig.inputs = {{5, 7}, {1, 2}};
        rig.demo.press(Button::Start);
        for (int i = 0; i < 3; ++i) rig.demo.press(Button::Next);  // through code 20
        rig.demo.press(Button::Stop);
        QCOMPARE(consoleOf(rig.demo.state()),
                 (QStringList{"Введите x и y: 5 7", "Программа закончена..."}));
        rig.demo.press(Button::Start);
        QCOMPARE(consoleOf(rig.demo.state()), QStringList{"Введите x и y: "});
        for (const Cell cell : allCells)
            QCOMPARE(rig.demo.state().cell(cell), (CellState{"?!", Mark::Normal}));
        rig.demo.press(Button::Next);
        QCOMPARE(q(rig.demo.state().cell(Cell::X).text), QString("1"));
        QCOMPARE(q(rig.demo.state().cell(Cell::T).text), QString("?!"));
    }

    void unknownCodeDoesNothing_data() {
        QTest::addColumn<int>("code");
        for (const int code : {5, 2, -1, 71, 100, INT_MIN, INT_MAX})
            QTest::newRow(QByteArray::number(code)) << code;
    }
    void unknownCodeDoesNothing() {
        QFETCH(int, code);
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        const DemonstrationState before = rig.demo.state();
        rig.demo.setNextStep(code);
        rig.demo.press(Button::Next);
        const DemonstrationState& after = rig.demo.state();
        QCOMPARE(rig.demo.nextStep(), code);
        QCOMPARE(after.highlightedLine(), before.highlightedLine());
        for (const Cell cell : allCells) QCOMPARE(after.cell(cell), before.cell(cell));
        QCOMPARE(consoleOf(after), consoleOf(before));
        QCOMPARE(after.buttons(), before.buttons());
        QCOMPARE(rig.requests, 1);
        QVERIFY(!rig.timer.isEnabled());
    }
};

QTEST_APPLESS_MAIN(StepMachineTest)
#include "StepMachineTest.moc"
