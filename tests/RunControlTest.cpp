#include <QTest>

#include "CoreRig.h"

using namespace swapdemo;

Q_DECLARE_METATYPE(RunState)

namespace {

// Runs a script of learner actions: S Start, N Next, A Auto, P Pause, X Stop, +ms time passing.
// Only enabled buttons are clicked, as with the real window.
void Play(CoreRig& rig, const QString& script) {
    for (const QString& token : script.split(' ', Qt::SkipEmptyParts)) {
        if (token.startsWith('+')) {
            rig.timer.Advance(token.mid(1).toInt());
            continue;
        }
        static const QHash<QString, Button> buttons{{"S", Button::Start},
                                                    {"N", Button::Next},
                                                    {"A", Button::Auto},
                                                    {"P", Button::PauseAuto},
                                                    {"X", Button::Stop}};
        QVERIFY2(buttons.contains(token), qPrintable("unknown action " + token));
        const Button button = buttons[token];
        QVERIFY2(rig.demo.State().Enabled(button), qPrintable(token + " is disabled"));
        switch (button) {
            case Button::Start:
                rig.demo.bbStartClick();
                break;
            case Button::Next:
                rig.demo.bbNextClick();
                break;
            case Button::Auto:
                rig.demo.bbAutoClick();
                break;
            case Button::PauseAuto:
                rig.demo.bbPauseAutoClick();
                break;
            case Button::Stop:
                rig.demo.bbStopClick();
                break;
        }
    }
}

}  // namespace

class RunControlTest : public QObject {
    Q_OBJECT

private slots:
    void creationIsIdle() {
        CoreRig rig;
        QCOMPARE(rig.demo.State().Buttons(), PatternOf(RunState::Idle));
        QVERIFY(!rig.demo.Auto);
        QVERIFY(!rig.timer.Enabled());
        QCOMPARE(rig.demo.NextStep, 0);
        QCOMPARE(rig.demo.State().HighlightedLine(), 0);
        QVERIFY(rig.demo.State().Screen().empty());
    }

    void transitions_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<RunState>("state");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("screen");

        const QString prompt = "Введите x и y: ";
        const QString echo = "Введите x и y: 5 7";
        const QString result = "Новые x и y: 7 5";
        const QString finished = "Программа закончена...";
        const auto S = RunState::Stepping, R = RunState::Running, I = RunState::Idle;

        QTest::newRow("Start") << "S" << S << 5 << QStringList{prompt};
        QTest::newRow("Start, time passes") << "S +5000" << S << 5 << QStringList{prompt};
        QTest::newRow("Next") << "S N" << S << 6 << QStringList{echo};
        QTest::newRow("Next to the end")
            << "S N N N N N N" << I << 0 << QStringList{echo, result, finished};
        QTest::newRow("Auto") << "A" << R << 5 << QStringList{prompt};
        QTest::newRow("Auto, 999 ms") << "A +999" << R << 5 << QStringList{prompt};
        QTest::newRow("Auto, tick") << "A +1000" << R << 6 << QStringList{echo};
        QTest::newRow("Auto, result shown") << "A +5999" << R << 10 << QStringList{echo, result};
        QTest::newRow("Auto to the end")
            << "A +6000" << I << 0 << QStringList{echo, result, finished};
        QTest::newRow("Auto, end, time passes")
            << "A +60000" << I << 0 << QStringList{echo, result, finished};
        QTest::newRow("Auto, Pause at once") << "A P" << S << 5 << QStringList{prompt};
        QTest::newRow("Auto, Pause, no more steps") << "A P +5000" << S << 5 << QStringList{prompt};
        QTest::newRow("Auto, Pause, Next") << "A P N" << S << 6 << QStringList{echo};
        QTest::newRow("Start, Pause") << "S P" << R << 5 << QStringList{prompt};
        QTest::newRow("Start, Pause, 999 ms") << "S P +999" << R << 5 << QStringList{prompt};
        QTest::newRow("Start, Pause, tick") << "S P +1000" << R << 6 << QStringList{echo};
        QTest::newRow("Start, Pause, read, 999 ms") << "S P +1999" << R << 6 << QStringList{echo};
        QTest::newRow("Start, Pause, two ticks") << "S P +2000" << R << 7 << QStringList{echo};
        QTest::newRow("Pause twice, fresh wait")
            << "A +600 P P +600" << R << 5 << QStringList{prompt};
        QTest::newRow("Pause twice, full period")
            << "A +600 P P +1000" << R << 6 << QStringList{echo};
        QTest::newRow("Pause in Stepping, then back")
            << "S N P +300 P N" << S << 7 << QStringList{echo};
        QTest::newRow("Stop on line 8") << "S N N N X" << I << 0 << QStringList{echo, finished};
        QTest::newRow("Stop while running") << "A +1000 X" << I << 0 << QStringList{echo, finished};
        QTest::newRow("Stop, no tick follows")
            << "A +500 X +5000" << I << 0 << QStringList{prompt, finished};
        QTest::newRow("Stop at the prompt") << "S X" << I << 0 << QStringList{prompt, finished};
        QTest::newRow("Start after a finished run")
            << "S N N N N N N S" << S << 5 << QStringList{prompt};
        QTest::newRow("Auto after a stop") << "S N N N X A" << R << 5 << QStringList{prompt};
        QTest::newRow("Start after an automatic run")
            << "A +6000 S N" << S << 6 << QStringList{echo};
    }
    void transitions() {
        QFETCH(QString, script);
        QFETCH(RunState, state);
        QFETCH(int, line);
        QFETCH(QStringList, screen);

        CoreRig rig;
        rig.inputs = {{5, 7}, {5, 7}};
        Play(rig, script);
        if (QTest::currentTestFailed()) return;

        QCOMPARE(rig.demo.State().Buttons(), PatternOf(state));
        QCOMPARE(rig.demo.Auto, state == RunState::Running);
        QCOMPARE(rig.timer.Enabled(), state == RunState::Running);
        QCOMPARE(rig.demo.State().HighlightedLine(), line);
        QCOMPARE(ScreenOf(rig.demo.State()), screen);
        if (state == RunState::Idle) {
            QCOMPARE(rig.demo.NextStep, 0);
            for (const Cell cell : AllCells)
                QCOMPARE(rig.demo.State().CellAt(cell), (CellState{"?!", Mark::Normal}));
        }
    }
};

QTEST_APPLESS_MAIN(RunControlTest)
#include "RunControlTest.moc"
