/*
 * Drives a demonstration through 200 000 random learner actions and compares it after each one
 * with two separate pictures of it. Model works out from the action alone which statement was
 * performed last, which buttons work and what the result line says, while Mirror knows only what
 * notifications told it. Each event draws two numbers for a possible read, picks an enabled button
 * or a timer tick, and applies it to the demonstration and the model together; only then are they
 * compared.
 */
#include <QTest>

#include <array>
#include <random>

#include "CoreFixture.h"
#include "values/Decimal.h"

using namespace swapdemo;

namespace {

// Copies whatever it is told about, so that a missed notification shows as a difference.
struct Mirror : StateObserver {
    // The copy starts equal to the source, so a later difference can come only from a change that
    // was not announced, or was announced before it was made.
    explicit Mirror(const DemonstrationState& state) : source(state), copy(state) {}
    void listingChanged() override { copy.highlightLine(source.highlightedLine()); }
    void cellChanged(Cell cell) override {
        copy.setCellValue(cell, source.cell(cell).value, false);
        copy.markCell(cell, source.cell(cell).mark);
    }
    void programChanged() override {}
    void historyChanged() override {}
    void consoleChanged() override {
        // The notification does not say which line changed, so the whole console is rebuilt.
        copy.clearConsole();
        for (const std::string& line : source.consoleLines()) copy.addConsoleLine(line);
    }
    void buttonsChanged() override { copy.setButtons(source.buttons()); }

    const DemonstrationState& source;
    OpenState copy;
};

// Part of the learner's view that the model predicts independently of the implementation, for a
// program of the given number of statements whose statements stand on lines 5 onwards, the read
// second, the result last before the end.
struct Model {
    // Positions count from 0: with 7 statements the read is 1, the result 5 and the end 6.
    int statements = 7;
    Pattern state = Pattern::Idle;
    int performed = -1;  // position of the last statement performed, -1 for none
    // Where a step back reopens an ended run: its last statement performed; -1 for none.
    int reopenAt = -1;
    std::int32_t x = 0, y = 0;  // the numbers read

    void begin(Pattern running) {
        state = running;
        performed = -1;
        reopenAt = -1;
        perform();
    }
    void perform() {
        performed = performed + 1;
        // Performing the end closes the run: with 7 statements performed reaches 6, reopenAt
        // becomes 5, the result, and performed returns to -1.
        if (performed == statements - 1) {
            state = Pattern::Idle;
            reopenAt = performed - 1;
            performed = -1;
        }
    }
    void reset() {
        state = Pattern::Idle;
        // A stopped run reopens exactly where it stood: stopped after position 3, it comes back at
        // 3.
        reopenAt = performed;
        performed = -1;
    }
    void back() {
        if (state == Pattern::Idle) {
            performed = reopenAt;
            reopenAt = -1;
        } else {
            --performed;
        }
        state = Pattern::Stepping;
    }
    // The bounds differ because position 0 can be reopened but not stepped back from. Start and
    // then Stop leave reopenAt at 0 with Back working; that Back makes performed 0, and Back is
    // off.
    bool canGoBack() const { return state == Pattern::Idle ? reopenAt >= 0 : performed > 0; }
    int line() const { return performed < 0 ? 0 : 5 + performed; }
};

}  // namespace

class RandomRunTest : public QObject {
    Q_OBJECT

private slots:
    void randomLearner_data() {
        QTest::addColumn<int>("program");
        QTest::addColumn<int>("statements");
        QTest::addColumn<bool>("swaps");  // the result is y x, else y y
        QTest::newRow("through a third variable") << 0 << 7 << true;
        // With no third variable to keep x, both cells end with y: 5 and 7 print 7 7.
        QTest::newRow("two assignments") << 1 << 6 << false;
        QTest::newRow("without a third variable") << 2 << 7 << true;
    }
    void randomLearner() {
        QFETCH(int, program);
        QFETCH(int, statements);
        QFETCH(bool, swaps);
        constexpr unsigned seed = 20261215;
        constexpr int events = 200000;
        // The fixed seed repeats the generator's numbers, but how the distribution turns them into
        // choices is left to the standard library, so another library may give another sequence.
        std::mt19937 random(seed);
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };

        CoreFixture rig(lessonProgram(std::size_t(program)));
        Mirror mirror(rig.demo.state());
        rig.demo.setObserver(&mirror);
        Model model;
        model.statements = statements;
        int stops = 0;
        int runsFinished = 0;
        int backs = 0;

        for (int event = 0; event < events; ++event) {
            const QByteArray where =
                "seed " + QByteArray::number(seed) + ", event " + QByteArray::number(event);
            // The reference is read before the action for the enabled buttons and after it for the
            // checks, so it must show the live state.
            const DemonstrationState& state = rig.demo.state();
            // The numbers cover all 32 bits, so x + y may fall outside the range, and the swap
            // without a third variable must still come out right.
            const std::int32_t x = static_cast<std::int32_t>(random());
            const std::int32_t y = static_cast<std::int32_t>(random());
            rig.inputs = {{x, y}};

            // One thing a learner can cause: a click on an enabled button, or a tick.
            std::vector<int> choices;
            for (const Button button : allButtons)
                if (state.isEnabled(button)) choices.push_back(int(button));
            // buttonCount stands for a tick and reaches the default branch of the switch, so it
            // must differ from the number of each button.
            if (rig.timer.isEnabled()) choices.push_back(int(buttonCount));
            const int choice = choices[pick(int(choices.size()))];
            // The read is position 1, so it comes next when performed is 0. This is noted now
            // because the action moves the model.
            const bool wasInRead = model.performed + 1 == 1;
            bool stopAction = false;

            switch (choice) {
                case int(Button::Start):
                    rig.demo.press(Button::Start);
                    model.begin(Pattern::Stepping);
                    break;
                case int(Button::Next):
                    rig.demo.press(Button::Next);
                    model.perform();
                    break;
                case int(Button::Stop):
                    rig.demo.press(Button::Stop);
                    model.reset();
                    stopAction = true;
                    ++stops;
                    break;
                case int(Button::Auto):
                    rig.demo.press(Button::Auto);
                    model.begin(Pattern::Running);
                    break;
                case int(Button::Pause):
                    rig.demo.press(Button::Pause);
                    model.state =
                        model.state == Pattern::Running ? Pattern::Stepping : Pattern::Running;
                    break;
                case int(Button::Back):
                    rig.demo.press(Button::Back);
                    model.back();
                    ++backs;
                    break;
                case int(Button::Quiz):
                    // Questions change nothing the learner watches: the answers vary.
                    rig.demo.press(Button::Quiz);
                    rig.answers = {std::nullopt, x, y};
                    break;
                default:
                    rig.timer.fire();
                    model.perform();
                    break;
            }
            const bool performs = choice == int(Button::Start) || choice == int(Button::Next) ||
                                  choice == int(Button::Auto) || choice == int(buttonCount);
            // Quiz pressed in an idle demonstration also leaves performed at -1, so only actions
            // that perform a statement count as finishing a run.
            if (performs && model.performed == -1) {
                stopAction = true;
                ++runsFinished;
            }
            // Back can land on position 1 too, from 2 or by reopening; the numbers of the earlier
            // read must then stay.
            if (wasInRead && model.performed == 1) {
                model.x = x;
                model.y = y;
            }

            // The pattern is the one Auto and the timer name; Auto and the timer agree.
            QVERIFY2(rig.demo.isAuto() == rig.timer.isEnabled(), where);
            const Pattern named = rig.demo.isAuto() ? Pattern::Running : model.state;
            QVERIFY2(state.buttons() == patternOf(named, model.canGoBack()), where);
            QVERIFY2(model.state == named, where);
            QVERIFY2(state.highlightedLine() == model.line(), where);
            QVERIFY2(rig.demo.nextStep() == std::size_t(model.performed + 1), where);
            QVERIFY2(!rig.timerEnabledDuringRead, where);
            if (stopAction) {
                for (const Cell cell : cellsOf(state))
                    QVERIFY2((state.cell(cell) == CellState{std::nullopt, Mark::Normal}), where);
                QVERIFY2(state.consoleLines().back() == "Программа закончена...", where);
            }
            // This also holds after Back reopens a finished run, so the result line must return to
            // the console.
            if (model.performed == statements - 2) {
                const std::string result =
                    "Новые x и y: " + decimal(model.y) + " " + decimal(swaps ? model.x : model.y);
                QVERIFY2(state.consoleLines().back() == result, where);
            }
            QVERIFY2(mirror.copy.highlightedLine() == state.highlightedLine(), where);
            for (const Cell cell : cellsOf(state))
                QVERIFY2(mirror.copy.cell(cell) == state.cell(cell), where);
            QVERIFY2(mirror.copy.consoleLines() == state.consoleLines(), where);
            QVERIFY2(mirror.copy.buttons() == state.buttons(), where);
        }
        qInfo("%d events, %d stops, %d runs finished, %d steps back", events, stops, runsFinished,
              backs);
        // Without these bounds the test could pass having hardly tried a stop, a step back or a
        // finished run.
        QVERIFY(stops > 100);
        QVERIFY(backs > 100);
        QVERIFY(runsFinished > 100);
    }
};

QTEST_APPLESS_MAIN(RandomRunTest)
#include "RandomRunTest.moc"
