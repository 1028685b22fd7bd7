#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "DemoState.h"

namespace swapdemo {

// The auto-step timer as run control needs it. Enabling a disabled timer starts a fresh period;
// enabling an enabled one must not restart it. Each period's end calls Demonstration::Timer1Timer.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool Enabled() const = 0;
};

// The two integers typed at the demonstrated program's readln.
struct InputXY {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Blocks until the learner has given both numbers; there is no cancel path.
using InputRequest = std::function<InputXY()>;

// The statements' codes, in program order; any other value of NextStep is ignored.
inline constexpr std::array<std::int32_t, 7> StepCodes{0, 1, 10, 20, 30, 60, 70};

inline constexpr const char* PromptText = "Введите x и y: ";
inline constexpr const char* ResultFormat = "Новые x и y: %d %d";
inline constexpr const char* FinishedText = "Программа закончена...";
inline constexpr const char* UndefinedText = "?!";

// The step machine and run control over one DemoState.
class Demonstration {
public:
    // Builds the state for a listing of lineCount lines and applies the idle button pattern.
    Demonstration(std::size_t lineCount, Timer& timer, InputRequest inputRequest);

    DemoState& State() { return state_; }
    const DemoState& State() const { return state_; }

    // Performs the statement NextStep names and moves NextStep on.
    void ExecuteStep();

    void bbStartClick();
    void bbNextClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    // The stop action: ends the run, whether the learner asked or the program reached its end.
    void bbStopClick();
    void Timer1Timer();

    bool Auto = false;
    std::int32_t NextStep = 0;
    std::int32_t x_x = 0;
    std::int32_t x_y = 0;
    std::int32_t x_t = 0;

private:
    void ReArm();
    void Assign(std::int32_t line, Cell unused, Cell source, Cell target, std::int32_t& variable,
                std::int32_t value, std::int32_t next);

    DemoState state_;
    Timer& timer_;
    InputRequest inputRequest_;
};

}  // namespace swapdemo
