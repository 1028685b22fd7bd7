// Run control going back: Back, a return to a row of the trace table, and the moments they
// restore.

#include <utility>

#include "run/Demonstration.h"

namespace swapdemo {

void Demonstration::back() {
    timer_.disable();
    if (underWay_ && underWay_->at > 0) {
        const std::size_t at = --underWay_->at;
        std::erase_if(pending_.answers,
                      [at](const QuizAnswer& answer) { return answer.subStep >= at; });
        showSubStep();
    } else if (underWay_) {
        restore(pending_.before);
    } else if (!history_.hasEnded() && !history_.steps().empty() &&
               !history_.steps().back().chain.empty()) {
        HistoryStep step = history_.steps().back();
        restore(history_.goBack());
        reenter(std::move(step));
    } else {
        restore(history_.goBack());
    }
    setRunState(RunState::ByHand);
    state_.tellHistoryChanged();
}

RunMoment Demonstration::moment() const {
    const std::vector<std::string>& console = state_.consoleLines();
    RunMoment moment{state_.highlightedLine(),
                     state_.currentStatement(),
                     {},
                     state_.consoleLinesDropped() + console.size(),
                     console.empty() ? std::string() : console.back(),
                     lineOpen_,
                     values_,
                     nextStep_,
                     state_.shownBranch(),
                     passes_};
    for (Cell cell = 0; cell < state_.cellCount(); ++cell)
        moment.cells.push_back(state_.cell(cell));
    return moment;
}

void Demonstration::restore(const RunMoment& moment) {
    underWay_.reset();
    state_.showExpression(std::nullopt);
    state_.highlightStatement(moment.currentStatement, moment.highlightedLine);
    for (Cell cell = 0; cell < moment.cells.size(); ++cell) {
        const CellState& shown = moment.cells[cell];
        state_.setCellValue(cell, shown.value, false);
        state_.markCell(cell, shown.mark);
    }
    state_.restoreConsole(moment.consoleLines, moment.lastConsoleLine);
    lineOpen_ = moment.lineOpen;
    values_ = moment.values;
    nextStep_ = moment.nextStep;
    state_.showBranch(moment.branch);
    passes_ = moment.passes;
    showPasses();
}

bool Demonstration::backAllowed() const {
    if (isWaiting()) return false;
    const std::vector<HistoryStep>& steps = history_.steps();
    if (underWay_) return underWay_->at > 0 || !steps.empty();
    if (!history_.hasEnded() && steps.size() == 1) return !steps.back().chain.empty();
    return history_.canGoBack();
}

void Demonstration::updateBack() {
    if (state_.isEnabled(Button::Back) != backAllowed())
        state_.setEnabled(Button::Back, backAllowed());
}

void Demonstration::backTo(std::size_t index) {
    const std::size_t kept = history_.steps().size();
    if (isWaiting() || index >= kept || (index + 1 == kept && !history_.hasEnded() && !underWay_))
        return;
    timer_.disable();
    underWay_.reset();
    if (index + 1 == kept && !history_.hasEnded())
        restore(pending_.before);
    else
        restore(history_.goBackTo(index));
    setRunState(RunState::ByHand);
    state_.tellHistoryChanged();
}

}  // namespace swapdemo
