#include "Demonstration.h"

#include <algorithm>
#include <utility>

#include "Decimal.h"

namespace swapdemo {

Demonstration::Demonstration(Timer& timer, InputRequest inputRequest, Program program)
    : program_(std::move(program)), timer_(timer), inputRequest_(std::move(inputRequest)) {
    state_.setLineCount(program_.listing.size());
}

bool Demonstration::setProgram(Program program) {
    if (inStatement_ || !isIdle()) return false;
    program_ = std::move(program);
    nextStep_ = 0;
    state_.setLineCount(program_.listing.size());
    state_.highlightLine(0);
    resetCells();
    state_.tellProgramChanged();
    return true;
}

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

// Moves on to the next statement; in an automatic run the timer then counts a fresh period
// for it.
void Demonstration::moveOn() {
    ++nextStep_;
    if (auto_) timer_.enable();
}

void Demonstration::markUse(const Statement& statement) {
    const std::vector<Cell> reads = statement.reads(), writes = statement.writes();
    const auto uses = [](const std::vector<Cell>& cells, Cell cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    for (const Cell cell : program_.variables) {
        if (uses(writes, cell)) continue;  // marked written with its new value
        if (uses(reads, cell))
            state_.markRead(cell);
        else
            state_.markNormal(cell);
    }
}

void Demonstration::perform(const Statement& statement) {
    const auto text = [this](const std::vector<OutputItem>& output) {
        std::string line;
        for (const OutputItem& item : output)
            line += item.variable ? decimal(values_[std::size_t(*item.variable)]) : item.text;
        return line;
    };
    switch (statement.kind) {
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine:
            state_.addConsoleLine(text(statement.output));
            break;
        case Statement::Kind::Read: {
            const TypedNumbers typed = inputRequest_();
            const std::int32_t numbers[] = {typed.x, typed.y};
            std::string echo;
            for (std::size_t i = 0; i < statement.targets.size() && i < 2; ++i) {
                values_[std::size_t(statement.targets[i])] = numbers[i];
                echo += (i > 0 ? " " : "") + decimal(numbers[i]);
            }
            for (const Cell cell : statement.targets)
                state_.setCellValue(cell, values_[std::size_t(cell)], true);
            // The typed numbers are echoed onto the prompt's line.
            if (state_.consoleLines().empty())
                state_.addConsoleLine(echo);
            else
                state_.replaceConsoleLine(state_.consoleLines().size() - 1,
                                          state_.consoleLines().back() + echo);
            break;
        }
        case Statement::Kind::Assign: {
            const Cell target = statement.targets.front();
            values_[std::size_t(target)] = statement.value.evaluate(values_);
            state_.setCellValue(target, values_[std::size_t(target)], true);
            break;
        }
        case Statement::Kind::End:
            break;
    }
}

void Demonstration::executeStep() {
    if (nextStep_ >= program_.statements.size()) return;
    // The read waits for the learner inside the statement, with the event loop running: keys
    // and clicks that arrive meanwhile must not start a statement inside this one.
    inStatement_ = true;
    const struct Finish {
        bool& flag;
        ~Finish() { flag = false; }
    } finish{inStatement_};
    const Statement& statement = program_.statements[nextStep_];
    if (statement.kind == Statement::Kind::End) {
        stop();
        return;
    }
    state_.highlightLine(statement.line);
    // A run begins on a clear console.
    if (nextStep_ == 0) state_.clearConsole();
    markUse(statement);
    perform(statement);
    moveOn();
}

void Demonstration::start() {
    state_.setButtons(byHandButtons);
    state_.highlightLine(0);
    auto_ = false;
    nextStep_ = 0;
    executeStep();
}

void Demonstration::next() { executeStep(); }

void Demonstration::startAuto() {
    state_.setButtons(runningButtons);
    auto_ = true;
    nextStep_ = 0;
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

void Demonstration::resetCells() {
    for (const Cell cell : allCells) state_.setCellValue(cell, std::nullopt, false);
    for (const Cell cell : allCells) state_.markNormal(cell);
}

void Demonstration::stop() {
    timer_.disable();
    auto_ = false;
    nextStep_ = 0;
    state_.highlightLine(0);
    state_.setButtons(idleButtons);
    resetCells();
    state_.addConsoleLine(finishedText);
}

}  // namespace swapdemo
