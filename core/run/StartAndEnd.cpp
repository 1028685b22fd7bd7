// Run control beginning and ending runs: Start, Auto, Pause, Stop, the end of the program and a
// run-time error.

#include "run/Demonstration.h"

namespace swapdemo {

void Demonstration::beginRun() {
    history_.clear();
    run_.restart();
    // The variables declared with values have them from the start.
    for (const auto& [cell, value] : program_.initial) state_.setCellValue(cell, value, false);
    prepared_ = PreparedInput(preparedText_);
    keyboard_.clear();
    state_.clearConsole();
    lineOpen_ = false;
    state_.showExpression(std::nullopt);
    state_.showBranch(std::nullopt);
    state_.showReturn(std::nullopt);
    clearPasses();
    state_.tellHistoryChanged();
}

void Demonstration::start(bool fine) {
    beginRun();
    setRunState(RunState::ByHand);
    state_.highlightLine(0);
    executeStep(fine);
}

void Demonstration::startAuto() {
    beginRun();
    setRunState(RunState::ByItself);
    executeStep(state_.isDetailed());
    // Already enabled by the step, unless the step waits or ended the run.
    if (runState() == RunState::ByItself) timer_.enable();
}

void Demonstration::togglePause() {
    if (runState() == RunState::ByItself) {
        if (timer_.isEnabled()) timer_.disable();
        setRunState(RunState::ByHand);
    } else {
        setRunState(RunState::ByItself);
        timer_.enable();
    }
}

void Demonstration::resetCells() {
    callsOpened_ = 0;
    showCalls();
    for (Cell cell = 0; cell < state_.cellCount(); ++cell)
        state_.setCellValue(cell, std::nullopt, false);
    for (Cell cell = 0; cell < state_.cellCount(); ++cell) state_.markNormal(cell);
    marked_.clear();
}

void Demonstration::stop() {
    if (!underWay_) {
        RunMoment now;
        takeMoment(now);
        endRun(std::move(now), false);
        return;
    }
    // A step back returns to before the statement under way.
    dropUnderWay();
    endRun(pending_.before, false);
}

void Demonstration::failRun(const RunMoment& before) {
    overCall_ = false;
    // What the failed statement changed before it stopped (a loop's last value, the generator)
    // goes back with it.
    takeBack(pending_.undo, run_.memory());
    pending_.undo.clear();
    state_.addConsoleLine(faultText(program_, failure_));
    lineOpen_ = false;
    endRun(before, true);
}

void Demonstration::endRun(RunMoment ending, bool keepHighlight) {
    history_.end(std::move(ending));
    timer_.disable();
    run_.moveTo(0);
    if (!keepHighlight) {
        state_.highlightLine(0);
        state_.showExpression(std::nullopt);
        state_.showBranch(std::nullopt);
        state_.showReturn(std::nullopt);
        clearPasses();
    }
    setRunState(RunState::Ended);
    resetCells();
    state_.addConsoleLine(finishedText);
    lineOpen_ = false;
    state_.tellHistoryChanged();
}

}  // namespace swapdemo
