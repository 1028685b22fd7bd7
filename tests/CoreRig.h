#pragma once

// A demonstration driven without a window: a fake timer whose clock the test advances, and
// scripted answers for the read statement.

#include <QString>

#include <deque>
#include <functional>
#include <string>

#include "Demonstration.h"
#include "ProgramText.h"

class FakeTimer : public swapdemo::Timer {
public:
    void Enable() override {
        if (enabled_) return;
        enabled_ = true;
        elapsed_ = 0;
    }
    void Disable() override { enabled_ = false; }
    bool Enabled() const override { return enabled_; }

    void SetOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }

    // Lets ms milliseconds pass, ticking at the end of every period while enabled.
    void Advance(int ms) {
        while (enabled_ && ms >= kPeriod - elapsed_) {
            ms -= kPeriod - elapsed_;
            elapsed_ = 0;
            onTick_();
        }
        if (enabled_) elapsed_ += ms;
    }

    // Lets the rest of the current period pass.
    void Fire() {
        if (enabled_) Advance(kPeriod - elapsed_);
    }

private:
    static constexpr int kPeriod = 1000;
    bool enabled_ = false;
    int elapsed_ = 0;
    std::function<void()> onTick_;
};

struct CoreRig {
    CoreRig() {
        timer.SetOnTick([this] { demo.Timer1Timer(); });
    }

    swapdemo::InputXY Answer() {
        ++requests;
        timerEnabledDuringRead = timerEnabledDuringRead || timer.Enabled();
        timer.Advance(readMs);  // the learner takes this long to answer
        if (inputs.empty()) return {};
        const swapdemo::InputXY next = inputs.front();
        inputs.pop_front();
        return next;
    }

    FakeTimer timer;
    std::deque<swapdemo::InputXY> inputs;
    int requests = 0;
    bool timerEnabledDuringRead = false;
    int readMs = 0;
    swapdemo::Demonstration demo{swapdemo::ProgramText.size(), timer, [this] { return Answer(); }};
};

enum class RunState { Idle, Stepping, Running };

// The button pattern of each run state: Start, Next, Stop, Auto, Pause.
inline swapdemo::ButtonPattern PatternOf(RunState state) {
    switch (state) {
        case RunState::Idle:
            return {true, false, false, true, false};
        case RunState::Stepping:
            return {false, true, true, false, true};
        case RunState::Running:
            break;
    }
    return {false, false, true, false, true};
}

inline QString Q(const std::string& text) { return QString::fromStdString(text); }

inline QStringList ScreenOf(const swapdemo::DemoState& state) {
    QStringList lines;
    for (const std::string& line : state.Screen()) lines << Q(line);
    return lines;
}
