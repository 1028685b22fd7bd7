#include <QTest>

#include <climits>

#include "CoreRig.h"

using namespace swapdemo;

namespace {

// What the learner sees after one statement, for inputs x and y.
struct Expected {
    int line;
    CellState cells[3];
    QStringList screen;
    int nextStep;
};

CellState Shown(qint64 value, Mark mark) { return {QString::number(value).toStdString(), mark}; }

QList<Expected> ExpectedRun(int x, int y, const QString& echo, const QString& result) {
    const CellState undefined{"?!", Mark::Normal};
    const QString prompt = "Введите x и y: ";
    const QString finished = "Программа закончена...";
    const auto W = Mark::Written, R = Mark::Read, N = Mark::Normal;
    return {
        {5, {undefined, undefined, undefined}, {prompt}, 1},
        {6, {Shown(x, W), Shown(y, W), undefined}, {echo}, 10},
        {7, {Shown(x, R), Shown(y, N), Shown(x, W)}, {echo}, 20},
        {8, {Shown(y, W), Shown(y, R), Shown(x, N)}, {echo}, 30},
        {9, {Shown(y, N), Shown(x, W), Shown(x, R)}, {echo}, 60},
        {10, {Shown(y, R), Shown(x, R), Shown(x, N)}, {echo, result}, 70},
        {0, {undefined, undefined, undefined}, {echo, result, finished}, 0},
    };
}

void Verify(const CoreRig& rig, const Expected& expected, int step) {
    const DemoState& state = rig.demo.State();
    const QByteArray where = "after statement " + QByteArray::number(step);
    QVERIFY2(state.HighlightedLine() == expected.line, where);
    for (const Cell cell : AllCells) {
        const CellState& actual = state.CellAt(cell);
        const CellState& wanted = expected.cells[static_cast<int>(cell)];
        QVERIFY2(actual.mark == wanted.mark, where + " cell " + QByteArray::number(int(cell)));
        QCOMPARE(Q(actual.text), Q(wanted.text));
    }
    QCOMPARE(ScreenOf(state), expected.screen);
    QVERIFY2(rig.demo.NextStep == expected.nextStep, where);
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
        const QList<Expected> expected = ExpectedRun(x, y, echo, result);

        CoreRig rig;
        rig.inputs = {{x, y}};
        rig.demo.bbStartClick();
        Verify(rig, expected[0], 0);
        for (int step = 1; step < expected.size(); ++step) {
            QCOMPARE(rig.demo.State().Buttons(), PatternOf(RunState::Stepping));
            rig.demo.bbNextClick();
            Verify(rig, expected[step], step);
        }
        QCOMPARE(rig.demo.State().Buttons(), PatternOf(RunState::Idle));
        QCOMPARE(rig.requests, 1);
        QCOMPARE(rig.demo.x_x, y);
        QCOMPARE(rig.demo.x_y, x);
        QCOMPARE(rig.demo.x_t, x);
    }

    // The same run on the timer: each statement one period after the one before.
    void automaticRun() {
        const QList<Expected> expected =
            ExpectedRun(5, 7, "Введите x и y: 5 7", "Новые x и y: 7 5");
        CoreRig rig;
        rig.inputs = {{5, 7}};
        rig.demo.bbAutoClick();
        Verify(rig, expected[0], 0);
        for (int step = 1; step < expected.size(); ++step) {
            QVERIFY(rig.timer.Enabled());
            rig.timer.Advance(999);
            QCOMPARE(rig.demo.NextStep, expected[step - 1].nextStep);
            rig.timer.Advance(1);
            Verify(rig, expected[step], step);
        }
        QVERIFY(!rig.timer.Enabled());
        QVERIFY(!rig.demo.Auto);
        QCOMPARE(rig.demo.State().Buttons(), PatternOf(RunState::Idle));
    }

    // The read statement waits for the learner with the timer off, so the next statement
    // follows a full period after the dialog closes.
    void readWaitsWithTimerOff() {
        CoreRig rig;
        rig.readMs = 5000;
        rig.demo.bbAutoClick();
        rig.timer.Advance(1000);
        QCOMPARE(rig.requests, 1);
        QVERIFY(!rig.timerEnabledDuringRead);
        QCOMPARE(rig.demo.NextStep, 10);
        rig.timer.Advance(999);
        QCOMPARE(rig.demo.NextStep, 10);
        rig.timer.Advance(1);
        QCOMPARE(rig.demo.NextStep, 20);
    }

    void stopThenStartBeginsAfresh() {
        CoreRig rig;
        rig.inputs = {{5, 7}, {1, 2}};
        rig.demo.bbStartClick();
        for (int i = 0; i < 3; ++i) rig.demo.bbNextClick();  // through code 20
        rig.demo.bbStopClick();
        QCOMPARE(ScreenOf(rig.demo.State()),
                 (QStringList{"Введите x и y: 5 7", "Программа закончена..."}));
        rig.demo.bbStartClick();
        QCOMPARE(ScreenOf(rig.demo.State()), QStringList{"Введите x и y: "});
        for (const Cell cell : AllCells)
            QCOMPARE(rig.demo.State().CellAt(cell), (CellState{"?!", Mark::Normal}));
        rig.demo.bbNextClick();
        QCOMPARE(Q(rig.demo.State().CellAt(Cell::X).text), QString("1"));
        QCOMPARE(Q(rig.demo.State().CellAt(Cell::T).text), QString("?!"));
    }

    void unknownCodeDoesNothing_data() {
        QTest::addColumn<int>("code");
        for (const int code : {5, 2, -1, 71, 100, INT_MIN, INT_MAX})
            QTest::newRow(QByteArray::number(code)) << code;
    }
    void unknownCodeDoesNothing() {
        QFETCH(int, code);
        CoreRig rig;
        rig.inputs = {{5, 7}};
        rig.demo.bbStartClick();
        rig.demo.bbNextClick();
        const DemoState before = rig.demo.State();
        rig.demo.NextStep = code;
        rig.demo.ExecuteStep();
        const DemoState& after = rig.demo.State();
        QCOMPARE(rig.demo.NextStep, code);
        QCOMPARE(after.HighlightedLine(), before.HighlightedLine());
        for (const Cell cell : AllCells) QCOMPARE(after.CellAt(cell), before.CellAt(cell));
        QCOMPARE(ScreenOf(after), ScreenOf(before));
        QCOMPARE(after.Buttons(), before.Buttons());
        QCOMPARE(rig.requests, 1);
        QVERIFY(!rig.timer.Enabled());
    }
};

QTEST_APPLESS_MAIN(StepMachineTest)
#include "StepMachineTest.moc"
