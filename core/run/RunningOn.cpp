// Run control going on without pauses: to a line, to the next read or to the end, a tick of
// statements at a time, and the limit that stops a loop that never ends.

#include <chrono>

#include "run/Demonstration.h"

namespace swapdemo {

void Demonstration::runOn(std::optional<std::int32_t> line) {
    if (isWaiting() || !(state_.canStepInto() || runState() == RunState::ByItself)) return;
    if (isIdle()) {
        beginRun();
        state_.highlightLine(0);
    }
    runWithoutPauses(FastRun{line, std::nullopt, 0});
}

void Demonstration::stepOut() {
    const CallStack& calls = run_.memory().calls;
    if (calls.depth() == 0 || isWaiting() || !state_.isEnabled(Button::Next)) return;
    // Back in the caller, its call's line highlighted, as F8 over the call leaves it.
    runWithoutPauses(FastRun{std::nullopt, calls.depth() - 1, calls.current().returnTo - 1});
}

void Demonstration::runWithoutPauses(FastRun run) {
    setRunState(RunState::ByItself);
    fast_ = run;
    run_.limitSteps(stepLimit_);
    timer_.setPeriod(0);
    timer_.enable();
}

void Demonstration::runFast() {
    // The view hears of the tick's changes once, at its end.
    state_.hold();
    const auto began = std::chrono::steady_clock::now();
    for (int i = 1; fastStep(); ++i)
        if (i % 64 == 0 && std::chrono::steady_clock::now() - began >= fastTickTime) break;
    if (callsStale_) {
        showCalls();
        // The last statement's marks on the cells of frames now shown.
        if (!isIdle()) markCells(carried_.reads, carried_.writes);
    }
    state_.release();
}

bool Demonstration::fastStep() {
    // A read is where the learner takes over, unless the prepared input holds its values: it
    // asks, and the run goes on by hand.
    if (const Statement* next = underWay_ ? nullptr : run_.upcoming();
        next != nullptr && next->kind == Statement::Kind::Read &&
        !(next->key ? input_.keyWaiting() : prepared_.holds(program_.inputPrompt(*next).types))) {
        setRunState(RunState::ByHand);
        executeStep(false);
        return false;
    }
    executeStep(false);
    if (runState() != RunState::ByItself) return false;
    const std::optional<std::size_t> current = state_.currentStatement();
    if (fast_->line && current && program_.statements[*current].line == *fast_->line) {
        setRunState(RunState::ByHand);
        return false;
    }
    if (fast_->depth && run_.memory().calls.depth() <= *fast_->depth) {
        const std::size_t call = fast_->call;
        setRunState(RunState::ByHand);
        state_.highlightStatement(call, program_.statements[call].line);
        return false;
    }
    if (run_.atLimit()) {
        setRunState(RunState::ByHand);
        state_.tellStepLimitReached();
        return false;
    }
    return true;
}

}  // namespace swapdemo
