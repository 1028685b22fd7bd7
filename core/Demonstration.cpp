#include "Demonstration.h"

#include <utility>

#include "Decimal.h"

namespace swapdemo {

Demonstration::Demonstration(Timer& timer, InputRequest inputRequest)
    : timer_(timer), inputRequest_(std::move(inputRequest)) {}

void Demonstration::press(Button button) {
    if (inStatement_ || !state_.isEnabled(button)) return;
    switch (button) {
        case Button::Start:
            start();
            break;
        case Button::Next:
            next();
            break;
        case Button::Stop:
            stop();
            break;
        case Button::Auto:
            startAuto();
            break;
        case Button::Pause:
            togglePause();
            break;
    }
}

void Demonstration::tick() {
    if (inStatement_) return;
    timer_.disable();
    executeStep();
}

void Demonstration::halt() {
    timer_.disable();
    auto_ = false;
}

// Sets the next statement; in an automatic run the timer then counts a fresh period for it.
void Demonstration::moveOn(Step next) {
    nextStep_ = static_cast<std::int32_t>(next);
    if (auto_) timer_.enable();
}

// An assignment statement: the cell it does not use turns normal, the cell it reads turns light
// orange, and the cell it writes shows the new value in yellow.
void Demonstration::assign(std::int32_t line, Cell unused, Cell source, Cell target,
                           std::int32_t& variable, std::int32_t value, Step next) {
    state_.highlightLine(line);
    state_.markNormal(unused);
    state_.markRead(source);
    variable = value;
    state_.setCellValue(target, decimal(variable), true);
    moveOn(next);
}

void Demonstration::executeStep() {
    // The read waits for the learner inside the statement, with the event loop running: keys
    // and clicks that arrive meanwhile must not start a statement inside this one.
    inStatement_ = true;
    const struct Finish {
        bool& flag;
        ~Finish() { flag = false; }
    } finish{inStatement_};
    switch (static_cast<Step>(nextStep_)) {
        case Step::Prompt:
            state_.highlightLine(5);
            state_.clearConsole();
            state_.addConsoleLine(promptText);
            moveOn(Step::Read);
            break;
        case Step::Read: {
            state_.highlightLine(6);
            const TypedNumbers typed = inputRequest_();
            x_ = typed.x;
            y_ = typed.y;
            state_.setCellValue(Cell::X, decimal(x_), true);
            state_.setCellValue(Cell::Y, decimal(y_), true);
            const std::size_t last = state_.consoleLines().size() - 1;
            state_.replaceConsoleLine(
                last, state_.consoleLines()[last] + decimal(x_) + " " + decimal(y_));
            moveOn(Step::TFromX);
            break;
        }
        case Step::TFromX:
            assign(7, Cell::Y, Cell::X, Cell::T, t_, x_, Step::XFromY);
            break;
        case Step::XFromY:
            assign(8, Cell::T, Cell::Y, Cell::X, x_, y_, Step::YFromT);
            break;
        case Step::YFromT:
            assign(9, Cell::X, Cell::T, Cell::Y, y_, t_, Step::Result);
            break;
        case Step::Result:
            state_.highlightLine(10);
            state_.markNormal(Cell::T);
            state_.markRead(Cell::X);
            state_.markRead(Cell::Y);
            state_.addConsoleLine(substituteDecimals(resultFormat, {x_, y_}));
            moveOn(Step::End);
            break;
        case Step::End:
            stop();
            break;
        default:
            break;
    }
}

void Demonstration::start() {
    state_.setButtons(byHandButtons);
    state_.highlightLine(0);
    auto_ = false;
    nextStep_ = static_cast<std::int32_t>(Step::Prompt);
    executeStep();
}

void Demonstration::next() { executeStep(); }

void Demonstration::startAuto() {
    state_.setButtons(runningButtons);
    auto_ = true;
    nextStep_ = static_cast<std::int32_t>(Step::Prompt);
    executeStep();
    timer_.enable();
}

void Demonstration::togglePause() {
    if (auto_) {
        auto_ = false;
        if (timer_.isEnabled()) timer_.disable();
        state_.setEnabled(Button::Next, true);
    } else {
        state_.setEnabled(Button::Next, false);
        auto_ = true;
        timer_.enable();
    }
}

void Demonstration::stop() {
    timer_.disable();
    auto_ = false;
    nextStep_ = static_cast<std::int32_t>(Step::Prompt);
    state_.highlightLine(0);
    state_.setButtons(idleButtons);
    for (const Cell cell : allCells) state_.setCellValue(cell, undefinedText, false);
    for (const Cell cell : allCells) state_.markNormal(cell);
    state_.addConsoleLine(finishedText);
}

}  // namespace swapdemo
