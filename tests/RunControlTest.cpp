/*
 * Drives the Demonstration of a CoreFixture through its buttons and timer, then checks where the
 * run stands: the next step, the highlighted line, the console, the enabled buttons and whether
 * the timer is on. Time passes when a test calls advance or fire on the fixture's timer, so
 * periods are checked to the millisecond. Scripts of button letters go through play, which insists
 * that each button is enabled; tests of refused presses call press directly. Each test function
 * builds its own fixture, and numbers for a read must be queued in inputs, or given by hand when
 * holdAnswers is set, before the run can pass that read.
 */
#include <QTest>

#include "CoreFixture.h"
#include "language/Parser.h"

using namespace swapdemo;

// Lets QTest::addColumn and QFETCH carry a Pattern in the transitions table. The macro has to
// stand outside any namespace, hence its place above the unnamed one.
Q_DECLARE_METATYPE(Pattern)

namespace {

// Runs a script of learner actions: S Start, N Next, A Auto, P Pause, X Stop, B Back, +ms time
// passing.
// Only enabled buttons are clicked, as with the real window.
void play(CoreFixture& rig, const QString& script) {
    // Skipping empty parts makes an empty script a valid one with no actions, which the "idle"
    // rows of disabledButtonsDoNothing rely on.
    for (const QString& token : script.split(' ', Qt::SkipEmptyParts)) {
        if (token.startsWith('+')) {
            // "+1000" becomes 1000 ms. All ticks that fall due within the span happen here, so "A
            // +3000" runs one statement at the press and three more by ticks.
            rig.timer.advance(token.mid(1).toInt());
            continue;
        }
        static const QHash<QString, Button> buttons{{"S", Button::Start}, {"N", Button::Next},
                                                    {"A", Button::Auto},  {"P", Button::Pause},
                                                    {"X", Button::Stop},  {"B", Button::Back}};
        QVERIFY2(buttons.contains(token), qPrintable("unknown action " + token));
        const Button button = buttons[token];
        // A failed QVERIFY2 returns from play alone, not from the test that called it. A caller
        // that must not go on with a half-played script has to ask QTest::currentTestFailed(), as
        // transitions does.
        QVERIFY2(rig.demo.state().isEnabled(button), qPrintable(token + " is disabled"));
        rig.demo.press(button);
    }
}

}  // namespace

// Qt Test finds the private slots through the meta-object and calls each in turn. A slot ending in
// _data fills the table first, and its namesake then runs once per row, so the two must agree on
// column names and types.
class RunControlTest : public QObject {
    Q_OBJECT

private slots:
    // The automatic run waits the pace between statements, at every pace; a new pace during a
    // period leaves that period as it was and sets the ones after it.
    void pace_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        // The full cross product, pairs of equal paces included, so that setting the same pace
        // again during a period is covered too.
        for (const int before : paces)
            for (const int after : paces)
                QTest::newRow(qPrintable(QString("%1 then %2 ms").arg(before).arg(after)))
                    << before << after;
    }
    void pace() {
        QFETCH(int, before);
        QFETCH(int, after);
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        // The pace a new demonstration starts with. The transitions table never sets a pace and
        // counts on this value in its times.
        QCOMPARE(rig.demo.pace(), 1000);
        rig.demo.setPace(before);
        rig.demo.press(Button::Auto);
        // Auto runs the first statement, the prompt, at the press itself; the first wait comes
        // after it. That is why n periods after Auto leave nextStep at n + 1.
        QCOMPARE(rig.demo.nextStep(), 1u);
        rig.timer.advance(before - 1);
        QCOMPARE(rig.demo.nextStep(), 1u);
        rig.timer.advance(1);  // the read
        QCOMPARE(rig.demo.nextStep(), 2u);
        rig.timer.advance(before / 2);
        rig.demo.setPace(after);
        // The rest of the old period less one millisecond. With before at 1000 the parts are 500,
        // then 499, then the final 1; subtracting before / 2 instead of halving again keeps the
        // sum exact for an odd pace as well.
        rig.timer.advance(before - before / 2 - 1);
        QCOMPARE(rig.demo.nextStep(), 2u);
        rig.timer.advance(1);  // the period under way keeps its length
        QCOMPARE(rig.demo.nextStep(), 3u);
        rig.timer.advance(after - 1);
        QCOMPARE(rig.demo.nextStep(), 3u);
        rig.timer.advance(1);  // the next one has the new length
        QCOMPARE(rig.demo.nextStep(), 4u);
        // Paused and resumed: a fresh period at the new pace.
        rig.demo.press(Button::Pause);
        // The first press hands the run to the learner, the second hands it back to the timer.
        // Neither runs a statement, so nextStep is still 4 until a whole period of the new pace
        // has passed.
        rig.demo.press(Button::Pause);
        rig.timer.advance(after - 1);
        QCOMPARE(rig.demo.nextStep(), 4u);
        rig.timer.advance(1);
        QCOMPARE(rig.demo.nextStep(), 5u);
    }

    void creationIsIdle() {
        CoreFixture rig;
        QCOMPARE(rig.demo.state().buttons(), patternOf(Pattern::Idle));
        QVERIFY(!rig.demo.isAuto());
        QVERIFY(!rig.timer.isEnabled());
        QCOMPARE(rig.demo.nextStep(), 0u);
        QCOMPARE(rig.demo.state().highlightedLine(), 0);
        QVERIFY(rig.demo.state().consoleLines().empty());
    }

    // While the read waits for the numbers, no press and no tick starts another statement or
    // ends the run: keys that race the dialog, a remote's double press.
    void noStatementInsideAnother_data() {
        QTest::addColumn<QString>("script");
        QTest::newRow("by hand") << "S N";
        QTest::newRow("running by itself") << "A +1000";
    }
    void noStatementInsideAnother() {
        QFETCH(QString, script);
        CoreFixture rig;
        bool guarded = false;
        // The fixture calls this while the read is waiting, so the presses and the tick below
        // arrive in the middle of a statement.
        rig.duringRead = [&rig, &guarded] {
            guarded = rig.demo.runState() == RunState::WaitingForInput;
            // A copy, since it has to keep the state from before the presses for the comparisons
            // that follow.
            const DemonstrationState before = rig.demo.state();
            for (const Button button : allButtons) rig.demo.press(button);
            rig.demo.tick();
            QCOMPARE(rig.demo.nextStep(), 1u);  // the read
            QCOMPARE(rig.demo.state().buttons(), before.buttons());
            QCOMPARE(consoleOf(rig.demo.state()), consoleOf(before));
            QCOMPARE(rig.requests, 1);
        };
        rig.inputs = {{5, 7}};
        play(rig, script);
        // A QCOMPARE in the callback leaves just the callback, and a callback that was never
        // called would check nothing. This flag proves that it ran and that it ran during the
        // wait.
        QVERIFY(guarded);
        QVERIFY(!rig.demo.isWaiting());
        QCOMPARE(rig.requests, 1);
        QCOMPARE(rig.demo.nextStep(), 2u);  // t := x
        QCOMPARE(consoleOf(rig.demo.state()), QStringList{"Введите x и y: 5 7"});
    }

    // A read and a question wait in states of their own, each step returning at once; the run
    // goes on as it went, by hand or by itself, once the learner answers, and the observer hears
    // each change of state.
    void waitingStates_data() {
        QTest::addColumn<bool>("byItself");
        QTest::newRow("by hand") << false;
        QTest::newRow("by itself") << true;
    }
    void waitingStates() {
        QFETCH(bool, byItself);
        // The notification carries no state, so the observer reads it from the demonstration at
        // that moment. Declared before the rig, it is destroyed after it, and the demonstration's
        // pointer to it stays valid even when a failed check leaves the test early.
        struct Observer : StateObserver {
            std::vector<RunState> seen;
            const Demonstration* demo = nullptr;
            void runStateChanged() override { seen.push_back(demo->runState()); }
        } observer;
        CoreFixture rig;
        observer.demo = &rig.demo;
        rig.demo.setObserver(&observer);
        // The fixture now leaves reads and questions open, and the test answers them itself
        // through giveValues and answer.
        rig.holdAnswers = true;
        const RunState going = byItself ? RunState::ByItself : RunState::ByHand;
        const Pattern pattern = byItself ? Pattern::Running : Pattern::Stepping;
        // One step in either mode: a tick when the run goes by itself, Next when it goes by hand.
        // The same checks then serve both rows.
        const auto forward = [&] {
            if (byItself)
                rig.timer.fire();
            else
                rig.demo.press(Button::Next);
        };

        rig.demo.press(Button::Quiz);
        rig.demo.press(byItself ? Button::Auto : Button::Start);
        forward();  // the read
        QCOMPARE(rig.demo.runState(), RunState::WaitingForInput);
        QCOMPARE(rig.demo.state().highlightedLine(), 6);
        QCOMPARE(rig.demo.state().buttons(), patternOf(pattern));
        QVERIFY(!rig.timer.isEnabled());
        for (const Button button : allButtons) rig.demo.press(button);
        rig.demo.tick();
        rig.demo.answer(3);  // not what is asked for
        QCOMPARE(rig.demo.runState(), RunState::WaitingForInput);
        QCOMPARE(rig.demo.nextStep(), 1u);

        rig.demo.giveValues({5, 7});
        QCOMPARE(rig.demo.runState(), going);
        QCOMPARE(consoleOf(rig.demo.state()), QStringList{"Введите x и y: 5 7"});
        QCOMPARE(rig.timer.isEnabled(), byItself);
        // The values are dropped and x keeps its 5. The observer must not hear of this call
        // either, or the list compared at the end would be longer.
        rig.demo.giveValues({1, 2});  // nothing waits for it
        QCOMPARE(rig.demo.value(0), 5);

        forward();  // t := x, asked first
        QCOMPARE(rig.demo.runState(), RunState::WaitingForAnswer);
        QCOMPARE(rig.questions.size(), 1u);
        QCOMPARE(rig.demo.state().highlightedLine(), 7);
        // The question comes before the assignment takes effect: its line is already highlighted
        // while t, cell 2, is still undefined. Once 5 is answered, the value of x, the cell holds
        // 5 and the history keeps what was answered.
        QCOMPARE(rig.demo.state().cell(2).value, std::nullopt);
        QVERIFY(!rig.timer.isEnabled());
        rig.demo.answer(5);
        QCOMPARE(rig.demo.runState(), going);
        QCOMPARE(rig.demo.state().cell(2).value, std::optional<std::int32_t>(5));
        QCOMPARE(rig.demo.history().steps().back().answers.back().given,
                 std::optional<std::int32_t>(5));
        QCOMPARE(rig.timer.isEnabled(), byItself);
        QCOMPARE(rig.demo.state().buttons(), patternOf(pattern, true));

        rig.demo.press(Button::Stop);
        QCOMPARE(rig.demo.runState(), RunState::Ended);
        // Six changes: the start, then a wait and a return for the read, the same for the
        // question, and the stop. Ignored presses, ticks and answers add nothing, nor does
        // switching the quiz on.
        const std::vector<RunState> expected{going, RunState::WaitingForInput,
                                             going, RunState::WaitingForAnswer,
                                             going, RunState::Ended};
        QCOMPARE(observer.seen, expected);
        rig.demo.setObserver(nullptr);
    }

    // An automatic run whose first statement ends it leaves no tick behind.
    void autoRunEndingAtOnce() {
        // The division by zero fails in the statement that Auto runs at the press, so the run is
        // over before the first period could begin. Starting the timer regardless of that outcome
        // would leave it ticking for an ended run.
        CoreFixture rig(std::get<Program>(
            pascal::parse("var a: integer; begin a := 1 div 0; writeln(a) end.")));
        rig.demo.press(Button::Auto);
        QCOMPARE(rig.demo.runState(), RunState::Ended);
        QVERIFY(!rig.timer.isEnabled());
    }

    // Another program is taken while idle, with its listing's lines, undefined cells and a clear
    // screen; during a run it is refused and the run keeps its program.
    void choosingAProgram() {
        CoreFixture rig;
        // One pair for each read, taken in order: the first run reads 5 and 7, the second 1 and 2.
        // So x := y in the new program gives x the value 2.
        rig.inputs = {{5, 7}, {1, 2}};
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        // The run is under way by hand here, past its read. The same kind of call succeeds after
        // Stop, which shows that the run was the obstacle.
        QVERIFY(!rig.demo.setProgram(swapWithoutThird()));
        QCOMPARE(rig.demo.program().description, swapThroughThird().description);
        rig.demo.press(Button::Stop);
        QVERIFY(rig.demo.setProgram(swapByTwoAssignments()));
        QCOMPARE(rig.demo.program().listing, swapByTwoAssignments().listing);
        QCOMPARE(rig.demo.nextStep(), 0u);
        QCOMPARE(rig.demo.state().cellCount(), 2u);
        for (const Cell cell : cellsOf(rig.demo.state()))
            QCOMPARE(rig.demo.state().cell(cell), (CellState{std::nullopt, Mark::Normal}));
        // The last run's lines were another program's: the console is clear.
        QVERIFY(rig.demo.state().consoleLines().empty());
        rig.demo.press(Button::Start);
        rig.demo.press(Button::Next);
        rig.demo.press(Button::Next);  // x := y
        QCOMPARE(rig.demo.state().highlightedLine(), 7);
        QCOMPARE(rig.demo.value(X), 2);
    }

    // A disabled button cannot be pressed: the press changes nothing.
    void disabledButtonsDoNothing_data() {
        QTest::addColumn<QString>("script");
        // Buttons travel through the table as int, because the metatype declared above covers
        // Pattern alone; the test casts them back before the press.
        QTest::addColumn<int>("button");
        QTest::newRow("idle, Next") << "" << int(Button::Next);
        QTest::newRow("idle, Stop") << "" << int(Button::Stop);
        QTest::newRow("idle, Pause") << "" << int(Button::Pause);
        QTest::newRow("by hand, Start") << "S" << int(Button::Start);
        QTest::newRow("by hand, Auto") << "S N" << int(Button::Auto);
        QTest::newRow("running, Next") << "A" << int(Button::Next);
        QTest::newRow("running, Start") << "A +1000" << int(Button::Start);
    }
    void disabledButtonsDoNothing() {
        QFETCH(QString, script);
        QFETCH(int, button);
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        play(rig, script);
        const DemonstrationState before = rig.demo.state();
        const std::size_t nextStep = rig.demo.nextStep();
        // Pressed directly, as play would fail the test on a disabled button.
        rig.demo.press(Button(button));
        const DemonstrationState& after = rig.demo.state();
        QCOMPARE(rig.demo.nextStep(), nextStep);
        QCOMPARE(after.highlightedLine(), before.highlightedLine());
        QCOMPARE(consoleOf(after), consoleOf(before));
        QCOMPARE(after.buttons(), before.buttons());
        for (const Cell cell : cellsOf(after)) QCOMPARE(after.cell(cell), before.cell(cell));
    }

    // Closing the window mid-run: the timer stops with the automatic mode, nothing else moves.
    void haltEndsAutomaticStepping() {
        CoreFixture rig;
        rig.inputs = {{5, 7}};
        play(rig, "A +1000");
        rig.demo.halt();
        QVERIFY(!rig.demo.isAuto());
        QVERIFY(!rig.timer.isEnabled());
        rig.timer.advance(5000);
        QCOMPARE(rig.demo.nextStep(), 2u);
        QCOMPARE(rig.demo.state().highlightedLine(), 6);
    }

    void transitions_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Pattern>("state");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("screen");
        QTest::addColumn<bool>("back");  // whether Back can be pressed

        // The read's numbers join the prompt's line, so after it the screen shows echo in place of
        // prompt, not below it.
        const QString prompt = "Введите x и y: ";
        const QString echo = "Введите x и y: 5 7";
        const QString result = "Новые x и y: 7 5";
        const QString finished = "Программа закончена...";
        const auto S = Pattern::Stepping, R = Pattern::Running, I = Pattern::Idle;

        QTest::newRow("Start") << "S" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Start, time passes") << "S +5000" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Next") << "S N" << S << 6 << QStringList{echo} << true;
        QTest::newRow("Next to the end")
            << "S N N N N N N" << I << 0 << QStringList{echo, result, finished} << true;
        QTest::newRow("Auto") << "A" << R << 5 << QStringList{prompt} << false;
        QTest::newRow("Auto, 999 ms") << "A +999" << R << 5 << QStringList{prompt} << false;
        QTest::newRow("Auto, tick") << "A +1000" << R << 6 << QStringList{echo} << true;
        QTest::newRow("Auto, result shown")
            << "A +5999" << R << 10 << QStringList{echo, result} << true;
        QTest::newRow("Auto to the end")
            << "A +6000" << I << 0 << QStringList{echo, result, finished} << true;
        QTest::newRow("Auto, end, time passes")
            << "A +60000" << I << 0 << QStringList{echo, result, finished} << true;
        QTest::newRow("Auto, Pause at once") << "A P" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Auto, Pause, no more steps")
            << "A P +5000" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Auto, Pause, Next") << "A P N" << S << 6 << QStringList{echo} << true;
        QTest::newRow("Start, Pause") << "S P" << R << 5 << QStringList{prompt} << false;
        QTest::newRow("Start, Pause, 999 ms")
            << "S P +999" << R << 5 << QStringList{prompt} << false;
        QTest::newRow("Start, Pause, tick") << "S P +1000" << R << 6 << QStringList{echo} << true;
        QTest::newRow("Start, Pause, read, 999 ms")
            << "S P +1999" << R << 6 << QStringList{echo} << true;
        QTest::newRow("Start, Pause, two ticks")
            << "S P +2000" << R << 7 << QStringList{echo} << true;
        QTest::newRow("Pause twice, fresh wait")
            << "A +600 P P +600" << R << 5 << QStringList{prompt} << false;
        QTest::newRow("Pause twice, full period")
            << "A +600 P P +1000" << R << 6 << QStringList{echo} << true;
        QTest::newRow("Pause in Stepping, then back")
            << "S N P +300 P N" << S << 7 << QStringList{echo} << true;
        QTest::newRow("Stop on line 8")
            << "S N N N X" << I << 0 << QStringList{echo, finished} << true;
        QTest::newRow("Stop while running")
            << "A +1000 X" << I << 0 << QStringList{echo, finished} << true;
        QTest::newRow("Stop, no tick follows")
            << "A +500 X +5000" << I << 0 << QStringList{prompt, finished} << true;
        // Stop is itself a step that can be taken back, so Back is enabled here although it is
        // disabled at the same prompt before Stop.
        QTest::newRow("Stop at the prompt")
            << "S X" << I << 0 << QStringList{prompt, finished} << true;
        // A new run starts with a fresh console and nothing to step back to: the former run's
        // lines are gone and Back is disabled again.
        QTest::newRow("Start after a finished run")
            << "S N N N N N N S" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Auto after a stop")
            << "S N N N X A" << R << 5 << QStringList{prompt} << false;
        QTest::newRow("Start after an automatic run")
            << "A +6000 S N" << S << 6 << QStringList{echo} << true;

        // A step back, and the history that Stop and the end keep.
        QTest::newRow("Back after Next") << "S N B" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Back over the read, Next asks again")
            << "S N B N" << S << 6 << QStringList{echo} << true;
        QTest::newRow("Back twice") << "S N N N B B" << S << 6 << QStringList{echo} << true;
        QTest::newRow("Back after the end reopens the run")
            << "S N N N N N N B" << S << 10 << QStringList{echo, result} << true;
        QTest::newRow("Back after the end, Next ends it again")
            << "S N N N N N N B N" << I << 0 << QStringList{echo, result, finished} << true;
        QTest::newRow("Back after Stop reopens the run")
            << "S N N N X B" << S << 8 << QStringList{echo} << true;
        QTest::newRow("Back after Stop at the prompt")
            << "S X B" << S << 5 << QStringList{prompt} << false;
        QTest::newRow("Back while running goes on by hand")
            << "A +3000 B" << S << 7 << QStringList{echo} << true;
        QTest::newRow("Back while running, no tick follows")
            << "A +3000 B +5000" << S << 7 << QStringList{echo} << true;
        QTest::newRow("Back, then Pause runs again")
            << "A +3000 B P +1000" << R << 8 << QStringList{echo} << true;
        QTest::newRow("Back after an automatic run's end")
            << "A +6000 B" << S << 10 << QStringList{echo, result} << true;
    }
    void transitions() {
        QFETCH(QString, script);
        QFETCH(Pattern, state);
        QFETCH(int, line);
        QFETCH(QStringList, screen);
        QFETCH(bool, back);

        CoreFixture rig;
        // Two pairs, since some scripts read twice, after a Back over the read or in a second run.
        // They are equal so that the expected echo is the same both times.
        rig.inputs = {{5, 7}, {5, 7}};
        play(rig, script);
        if (QTest::currentTestFailed()) return;

        QCOMPARE(rig.demo.state().buttons(), patternOf(state, back));
        // Every script in the table begins with a button, so Idle here means a run that has ended,
        // never one that was not started.
        const RunState named = state == Pattern::Idle       ? RunState::Ended
                               : state == Pattern::Stepping ? RunState::ByHand
                                                            : RunState::ByItself;
        QCOMPARE(rig.demo.runState(), named);
        QCOMPARE(rig.demo.isAuto(), state == Pattern::Running);
        QCOMPARE(rig.timer.isEnabled(), state == Pattern::Running);
        QCOMPARE(rig.demo.state().highlightedLine(), line);
        QCOMPARE(consoleOf(rig.demo.state()), screen);
        // The end and Stop both clear the variables and return to the first statement, while the
        // console keeps its lines for the learner to read.
        if (state == Pattern::Idle) {
            QCOMPARE(rig.demo.nextStep(), 0u);
            for (const Cell cell : cellsOf(rig.demo.state()))
                QCOMPARE(rig.demo.state().cell(cell), (CellState{std::nullopt, Mark::Normal}));
        }
    }
};

// No application object is made, and none is needed, as the tests move the timer themselves. The
// moc include below supplies the meta-object code of a Q_OBJECT class defined in a source file.
QTEST_APPLESS_MAIN(RunControlTest)
#include "RunControlTest.moc"
