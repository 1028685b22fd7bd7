// Run control going back: Back, a return to a row of the trace table, and the moments they
// restore.

#include <utility>

#include "run/Demonstration.h"

namespace swapdemo {

// Undoes the smallest thing there is to undo: a sub-step of the statement under way, else that
// whole statement, else the end of the run or its last finished statement. A finished statement
// with a chain is taken back and handed to reenter(), while one without is simply undone.
void Demonstration::back() {
    timer_.disable();
    if (underWay_ && underWay_->at > 0) {
        const std::size_t at = --underWay_->at;
        // Answers given from the sub-step returned to onwards are forgotten: with at now 2, those
        // of sub-steps 0 and 1 stay.
        std::erase_if(pending_.answers,
                      [at](const QuizAnswer& answer) { return answer.subStep >= at; });
        showSubStep();
    } else if (underWay_) {
        dropUnderWay();
        restore(pending_.before);
    } else if (!history_.hasEnded() && !history_.steps().empty() &&
               !history_.steps().back().chain.empty()) {
        // This must be a copy: goBack() moves the step's moment out and then destroys the step.
        HistoryStep step = history_.steps().back();
        restore(history_.goBack(run_.memory()));
        reenter(std::move(step));
    } else {
        restore(history_.goBack(run_.memory()));
    }
    setRunState(RunState::ByHand);
    state_.tellHistoryChanged();
}

void Demonstration::takeMoment(RunMoment& moment) const {
    const std::vector<std::string>& console = state_.consoleLines();
    moment.highlightedLine = state_.highlightedLine();
    moment.currentStatement = state_.currentStatement();
    moment.marks.clear();
    for (const Cell cell : marked_)
        if (const Mark mark = state_.cell(cell).mark; mark != Mark::Normal)
            moment.marks.emplace_back(cell, mark);
    // Dropped lines count too, so 200 dropped and 50 held give 250, however many the console has
    // let go of since.
    moment.consoleLines = state_.consoleLinesDropped() + console.size();
    if (console.empty())
        moment.lastConsoleLine.clear();
    else
        moment.lastConsoleLine = console.back();
    moment.lineOpen = lineOpen_;
    moment.nextStep = run_.position();
    moment.branch = state_.shownBranch();
    moment.returned = state_.shownReturn();
    moment.passes = run_.passes();
    moment.inputPlace = prepared_.place();
}

// The memory must have been taken back first, since the cells are shown from its stores and the
// moment holds none of their values.
void Demonstration::restore(const RunMoment& moment) {
    underWay_.reset();
    state_.showExpression(std::nullopt);
    state_.highlightStatement(moment.currentStatement, moment.highlightedLine);
    // The stores are as they were: the cells show them, and the marks go back.
    for (Cell cell = 0; cell < state_.cellCount(); ++cell) {
        const Value& value = run_.memory().stores[cell];
        state_.setCellValue(cell, value.isGiven() ? std::optional(value) : std::nullopt, false);
    }
    showCalls();
    // The list tells which cells to unmark, so it is emptied only afterwards.
    for (const Cell cell : marked_) state_.markNormal(cell);
    marked_.clear();
    for (const auto& [cell, mark] : moment.marks) {
        state_.markCell(cell, mark);
        marked_.push_back(cell);
    }
    state_.restoreConsole(moment.consoleLines, moment.lastConsoleLine);
    lineOpen_ = moment.lineOpen;
    run_.moveTo(moment.nextStep);
    state_.showBranch(moment.branch);
    state_.showReturn(moment.returned);
    run_.setPasses(moment.passes);
    prepared_.setPlace(moment.inputPlace);
    showPasses();
}

bool Demonstration::backAllowed() const {
    if (isWaiting()) return false;
    const History::Steps steps = history_.steps();
    if (underWay_) return underWay_->at > 0 || !steps.empty();
    // A lone step can still be taken back when it has a chain, which canGoBack() alone would
    // refuse.
    if (!history_.hasEnded() && steps.size() == 1) return !steps.back().chain.empty();
    return history_.canGoBack();
}

void Demonstration::updateBack() {
    if (state_.isEnabled(Button::Back) != backAllowed())
        state_.setEnabled(Button::Back, backAllowed());
}

void Demonstration::backTo(std::size_t index) {
    const std::size_t kept = history_.steps().size();
    // The last kept step is a place to return to only if something follows it: of 5 steps, index 4
    // needs an ended run or a statement under way.
    if (isWaiting() || index >= kept || (index + 1 == kept && !history_.hasEnded() && !underWay_))
        return;
    timer_.disable();
    if (underWay_) dropUnderWay();
    // No kept step follows this one, so the moment after it is the one before the statement just
    // dropped.
    if (index + 1 == kept && !history_.hasEnded())
        restore(pending_.before);
    else
        restore(history_.goBackTo(index, run_.memory()));
    setRunState(RunState::ByHand);
    state_.tellHistoryChanged();
}

}  // namespace swapdemo
