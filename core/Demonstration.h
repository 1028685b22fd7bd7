#pragma once

#include <cstdint>
#include <functional>

#include "DemonstrationState.h"

namespace swapdemo {

// The auto-step timer as run control needs it. Enabling a disabled timer starts a fresh period;
// enabling an enabled one must not restart it. Each period's end calls Demonstration::tick().
class Timer {
public:
    virtual ~Timer() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool isEnabled() const = 0;
};

// The two integers the learner types at the demonstrated program's readln.
struct TypedNumbers {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Blocks until the learner has given both numbers; there is no cancel path.
using InputRequest = std::function<TypedNumbers()>;

// The statements of the program, by the code that names them while they are next; the codes
// are spaced, and any other code in the next-step field makes a step do nothing.
enum class Step : std::int32_t {
    Prompt = 0,  // write('Введите x и y: ')
    Read = 1,    // readln(x, y)
    TFromX = 10,
    XFromY = 20,
    YFromT = 30,
    Result = 60,  // writeln('Новые x и y: ', x, ' ', y)
    End = 70,
};

inline constexpr const char* promptText = "Введите x и y: ";
inline constexpr const char* resultFormat = "Новые x и y: %d %d";
inline constexpr const char* finishedText = "Программа закончена...";

// The step machine and run control over one DemonstrationState.
class Demonstration {
public:
    // Starts idle: no current line, every cell undefined, only Start and Auto enabled.
    Demonstration(Timer& timer, InputRequest inputRequest);

    const DemonstrationState& state() const { return state_; }
    void setObserver(StateObserver* observer) { state_.setObserver(observer); }

    // A click on one of the five buttons; a disabled button does nothing, and so does every
    // button while a statement is in progress.
    void press(Button button);
    // The end of an auto-step timer period; nothing while a statement is in progress.
    void tick();
    // The window is closing: no further automatic step, whatever the run state.
    void halt();

    bool isAuto() const { return auto_; }
    // A statement is being performed: the read waits for the learner's numbers, for example.
    // No press and no tick starts another meanwhile.
    bool isInStatement() const { return inStatement_; }
    std::int32_t nextStep() const { return nextStep_; }
    // The demonstrated program's variables.
    std::int32_t x() const { return x_; }
    std::int32_t y() const { return y_; }
    std::int32_t t() const { return t_; }

protected:
    // Puts any code into the next-step field, for tests of codes outside the program.
    void setNextStep(std::int32_t code) { nextStep_ = code; }

private:
    void start();
    void next();
    void startAuto();
    void togglePause();
    // The stop action: ends the run, whether the learner asked or the program reached its end.
    void stop();

    // Performs the statement the next-step field names and moves the field on.
    void executeStep();
    void assign(std::int32_t line, Cell unused, Cell source, Cell target, std::int32_t& variable,
                std::int32_t value, Step next);
    void moveOn(Step next);

    DemonstrationState state_;
    Timer& timer_;
    InputRequest inputRequest_;
    bool auto_ = false;
    bool inStatement_ = false;
    std::int32_t nextStep_ = static_cast<std::int32_t>(Step::Prompt);
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
    std::int32_t t_ = 0;
};

}  // namespace swapdemo
