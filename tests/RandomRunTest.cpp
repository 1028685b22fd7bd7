#include <QTest>

#include <random>

#include "CoreRig.h"
#include "Text.h"

using namespace swapdemo;

namespace {

// Copies whatever it is told about, so that a missed notification shows as a difference.
struct Mirror : StateObserver {
    explicit Mirror(const DemoState& state) : source(state), copy(state) {}
    void ListingChanged() override { copy.HighlightLine(source.HighlightedLine()); }
    void CellChanged(Cell cell) override {
        copy.SetCellValue(cell, source.CellAt(cell).text, false);
        copy.MarkCell(cell, static_cast<int>(source.CellAt(cell).mark));
    }
    void ScreenChanged() override {
        copy.ScreenClear();
        for (const std::string& line : source.Screen()) copy.ScreenAdd(line);
    }
    void ButtonsChanged() override { copy.SetButtons(source.Buttons()); }

    const DemoState& source;
    DemoState copy;
};

// Part of the learner's view that the model predicts independently of the implementation.
struct Model {
    RunState state = RunState::Idle;
    int performed = -1;  // index into StepCodes of the last statement performed, -1 for none
    InputXY input;

    void Perform() {
        performed = performed + 1;
        if (StepCodes[performed] == 70) {
            state = RunState::Idle;
            performed = -1;
        }
    }
    int Line() const { return performed < 0 ? 0 : 5 + performed; }
};

}  // namespace

class RandomRunTest : public QObject {
    Q_OBJECT

private slots:
    void randomLearner() {
        constexpr unsigned seed = 20261215;
        constexpr int events = 200000;
        std::mt19937 random(seed);
        const auto pick = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };

        CoreRig rig;
        Mirror mirror(rig.demo.State());
        rig.demo.State().SetObserver(&mirror);
        Model model;
        int stops = 0;
        int runsFinished = 0;

        for (int event = 0; event < events; ++event) {
            const QByteArray where =
                "seed " + QByteArray::number(seed) + ", event " + QByteArray::number(event);
            const DemoState& state = rig.demo.State();
            const std::int32_t x = static_cast<std::int32_t>(random());
            const std::int32_t y = static_cast<std::int32_t>(random());
            rig.inputs = {{x, y}};

            // One thing a learner can cause: a click on an enabled button, or a tick.
            std::vector<int> choices;
            for (int b = 0; b < int(ButtonCount); ++b)
                if (state.Enabled(static_cast<Button>(b))) choices.push_back(b);
            if (rig.timer.Enabled()) choices.push_back(int(ButtonCount));
            const int choice = choices[pick(int(choices.size()))];
            const bool wasInRead =
                model.performed + 1 < int(StepCodes.size()) && StepCodes[model.performed + 1] == 1;
            bool stopAction = false;

            switch (choice) {
                case int(Button::Start):
                    rig.demo.bbStartClick();
                    model.state = RunState::Stepping;
                    model.performed = -1;
                    model.Perform();
                    break;
                case int(Button::Next):
                    rig.demo.bbNextClick();
                    model.Perform();
                    break;
                case int(Button::Stop):
                    rig.demo.bbStopClick();
                    model = {};
                    stopAction = true;
                    ++stops;
                    break;
                case int(Button::Auto):
                    rig.demo.bbAutoClick();
                    model.state = RunState::Running;
                    model.performed = -1;
                    model.Perform();
                    break;
                case int(Button::PauseAuto):
                    rig.demo.bbPauseAutoClick();
                    model.state =
                        model.state == RunState::Running ? RunState::Stepping : RunState::Running;
                    break;
                default:
                    rig.timer.Fire();
                    model.Perform();
                    break;
            }
            if (choice != int(Button::Stop) && choice != int(Button::PauseAuto) &&
                model.performed == -1) {
                stopAction = true;
                ++runsFinished;
            }
            if (wasInRead && model.performed == 1) model.input = {x, y};

            // The pattern is the one Auto and the timer name; Auto and the timer agree.
            QVERIFY2(rig.demo.Auto == rig.timer.Enabled(), where);
            const RunState named = rig.demo.Auto ? RunState::Running : model.state;
            QVERIFY2(state.Buttons() == PatternOf(named), where);
            QVERIFY2(model.state == named, where);
            QVERIFY2(state.HighlightedLine() == model.Line(), where);
            const int next = model.performed + 1;
            QVERIFY2(rig.demo.NextStep == StepCodes[next], where);
            QVERIFY2(!rig.timerEnabledDuringRead, where);
            if (stopAction) {
                for (const Cell cell : AllCells)
                    QVERIFY2((state.CellAt(cell) == CellState{"?!", Mark::Normal}), where);
                QVERIFY2(state.Screen().back() == FinishedText, where);
            }
            if (model.performed == 5) {
                const std::string result = FormatD(ResultFormat, {model.input.y, model.input.x});
                QVERIFY2(state.Screen().back() == result, where);
            }
            QVERIFY2(mirror.copy.HighlightedLine() == state.HighlightedLine(), where);
            for (const Cell cell : AllCells)
                QVERIFY2(mirror.copy.CellAt(cell) == state.CellAt(cell), where);
            QVERIFY2(mirror.copy.Screen() == state.Screen(), where);
            QVERIFY2(mirror.copy.Buttons() == state.Buttons(), where);
        }
        qInfo("%d events, %d stops, %d runs finished", events, stops, runsFinished);
        QVERIFY(stops > 100);
        QVERIFY(runsFinished > 100);
    }
};

QTEST_APPLESS_MAIN(RandomRunTest)
#include "RandomRunTest.moc"
