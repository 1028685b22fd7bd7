/*
 * Runs a program one statement at a time, by hand or on a timer, and shows each effect through
 * state_. Button presses enter at press() and timer ticks at tick(); a step from either goes
 * through executeStep(), which runs the statement at index nextStep_ and records it in history_.
 * The variables' numbers live in values_, while state_ holds what is displayed, so the two have to
 * change together. The input and question callbacks run the event loop inside a statement, and
 * inStatement_ keeps presses, ticks and program changes out until it ends.
 */
#include "Demonstration.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Decimal.h"

namespace swapdemo {

Demonstration::Demonstration(Timer& timer, InputRequest inputRequest, Program program)
    : program_(std::move(program)), timer_(timer), inputRequest_(std::move(inputRequest)) {
    state_.setLineCount(program_.listing.size());
}

bool Demonstration::setProgram(Program program) {
    // executeStep() holds a reference into program_.statements while it waits for the learner, so
    // replacing the program then would leave that reference dangling. A refusal changes nothing.
    if (inStatement_ || !isIdle()) return false;
    program_ = std::move(program);
    nextStep_ = 0;
    state_.setLineCount(program_.listing.size());
    state_.highlightLine(0);
    resetCells();
    history_.clear();
    updateBack();
    state_.tellProgramChanged();
    state_.tellHistoryChanged();
    return true;
}

void Demonstration::press(Button button) {
    // A press that arrives during a statement is dropped, not queued.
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
        case Button::Back:
            back();
            break;
        case Button::Quiz:
            state_.setQuestionMode(!state_.isQuestionMode());
            break;
    }
}

void Demonstration::tick() {
    if (inStatement_) return;
    // Stopped for the length of the step and armed again by moveOn(), so time spent in a dialog
    // does not eat into the next pause: a step of 300 ms at a period of 1000 ms puts the ticks
    // about 1300 ms apart.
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

// A cell both read and written counts as written: for x := x + y, y is marked read, x is left to
// perform(), and t, if the program has it, goes back to normal.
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

std::string Demonstration::perform(const Statement& statement) {
    const auto text = [this](const std::vector<OutputItem>& output) {
        std::string line;
        for (const OutputItem& item : output)
            line += item.variable ? decimal(values_[std::size_t(*item.variable)]) : item.text;
        return line;
    };
    switch (statement.kind) {
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine: {
            std::string line = text(statement.output);
            state_.addConsoleLine(line);
            return line;
        }
        case Statement::Kind::Read: {
            // The learner answers with the event loop running: Back is off meanwhile.
            updateBack();
            const TypedNumbers typed = inputRequest_();
            const std::int32_t numbers[] = {typed.x, typed.y};
            std::string echo;
            // Numbers go to targets by position, not by name: with 5 and 7 typed, targets y, x
            // give y = 5 and x = 7, and the echo is "5 7". The bound of 2 matches the size of
            // numbers.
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
            // The step's output is the echo alone, without the prompt it was joined to on the
            // console.
            return echo;
        }
        case Statement::Kind::Assign: {
            const Cell target = statement.targets.front();
            // The expression is evaluated in full on the old values before the target is
            // overwritten: x := x + y with x = 5 and y = 7 stores 12.
            values_[std::size_t(target)] = statement.value.evaluate(values_);
            state_.setCellValue(target, values_[std::size_t(target)], true);
            break;
        }
        case Statement::Kind::End:
            break;
    }
    return {};
}

void Demonstration::executeStep() {
    if (nextStep_ >= program_.statements.size()) return;
    // The read waits for the learner inside the statement, with the event loop running: keys
    // and clicks that arrive meanwhile must not start a statement inside this one.
    inStatement_ = true;
    // A destructor does this so that it also happens on the early return for End and when a
    // callback throws. The flag is cleared first, so that Back is judged as after the statement.
    const struct Finish {
        Demonstration& demonstration;
        ~Finish() {
            demonstration.inStatement_ = false;
            demonstration.updateBack();
        }
    } finish{*this};
    const Statement& statement = program_.statements[nextStep_];
    if (statement.kind == Statement::Kind::End) {
        stop();
        return;
    }
    // Taken before the highlight, cells, console or nextStep_ change, so that going back to this
    // moment makes the same statement the next one to run.
    HistoryStep step{nextStep_, moment(), {}, {}, {}};
    state_.highlightLine(statement.line);
    // The question comes once the line is highlighted but before perform(), while the target cell
    // still shows its old value and not the answer.
    step.answer = ask(statement);
    markUse(statement);
    step.output = perform(statement);
    moveOn();
    for (const Cell cell : allCells) step.after[std::size_t(cell)] = state_.cell(cell).value;
    history_.add(std::move(step));
    state_.tellHistoryChanged();
}

std::optional<QuizAnswer> Demonstration::ask(const Statement& statement) {
    // Only assignments are asked about; nullopt here means that no question was put.
    if (statement.kind != Statement::Kind::Assign || !state_.isQuestionMode() || !questionRequest_)
        return std::nullopt;
    QuizAnswer answer{statement.targets.front(), statement.value.evaluate(values_), std::nullopt};
    // The learner answers with the event loop running: Back is off meanwhile.
    updateBack();
    answer.given =
        questionRequest_({program_.statementText(statement.line), answer.target, answer.value});
    return answer;
}

void Demonstration::beginRun() {
    history_.clear();
    state_.clearConsole();
    state_.tellHistoryChanged();
}

void Demonstration::start() {
    beginRun();
    setButtons(byHandButtons);
    state_.highlightLine(0);
    // Cleared before the first statement runs, because moveOn() arms the timer whenever auto_ is
    // set.
    auto_ = false;
    nextStep_ = 0;
    executeStep();
}

void Demonstration::next() { executeStep(); }

void Demonstration::startAuto() {
    beginRun();
    setButtons(runningButtons);
    auto_ = true;
    nextStep_ = 0;
    executeStep();
    timer_.enable();
}

void Demonstration::togglePause() {
    if (auto_) {
        // nextStep_ is left alone, so Next or a resumed run carries on from the same statement.
        // Resuming waits one period before that statement instead of running it at once.
        auto_ = false;
        if (timer_.isEnabled()) timer_.disable();
        setButtons(byHandButtons);
    } else {
        setButtons(runningButtons);
        auto_ = true;
        timer_.enable();
    }
}

void Demonstration::resetCells() {
    for (const Cell cell : allCells) state_.setCellValue(cell, std::nullopt, false);
    for (const Cell cell : allCells) state_.markNormal(cell);
}

void Demonstration::stop() {
    // Has to come first: the lines below wipe the highlight, the cells and nextStep_, and the
    // history needs the run as it stood before that.
    history_.end(moment());
    timer_.disable();
    auto_ = false;
    nextStep_ = 0;
    state_.highlightLine(0);
    setButtons(idleButtons);
    resetCells();
    state_.addConsoleLine(finishedText);
    state_.tellHistoryChanged();
}

void Demonstration::back() {
    timer_.disable();
    // Going back ends automatic running, so the restored step waits for the learner.
    auto_ = false;
    restore(history_.goBack());
    setButtons(byHandButtons);
    state_.tellHistoryChanged();
}

RunMoment Demonstration::moment() const {
    RunMoment moment{state_.highlightedLine(), {}, state_.consoleLines(), values_, nextStep_};
    for (const Cell cell : allCells) moment.cells[std::size_t(cell)] = state_.cell(cell);
    return moment;
}

void Demonstration::restore(const RunMoment& moment) {
    state_.highlightLine(moment.highlightedLine);
    for (const Cell cell : allCells) {
        const CellState& shown = moment.cells[std::size_t(cell)];
        // Passing false keeps the restored value from being marked written; the saved mark is set
        // afterwards.
        state_.setCellValue(cell, shown.value, false);
        state_.markCell(cell, shown.mark);
    }
    state_.setConsole(moment.console);
    values_ = moment.values;
    nextStep_ = moment.nextStep;
}

void Demonstration::setButtons(ButtonStates pattern) {
    // The pattern is a copy, so the Back entry of the shared constants stays as it is; Back
    // follows backAllowed() whatever the pattern says.
    pattern[std::size_t(Button::Back)] = backAllowed();
    state_.setButtons(pattern);
}

void Demonstration::updateBack() {
    // Sets the flag only when it differs, which spares the observer a needless call after each
    // statement.
    if (state_.isEnabled(Button::Back) != backAllowed())
        state_.setEnabled(Button::Back, backAllowed());
}

}  // namespace swapdemo
