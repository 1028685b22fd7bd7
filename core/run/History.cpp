/*
 * Keeps the steps of a run and takes them back. The moment before one step serves as the moment
 * after the step before it, and the ending moment does so for the last step. Going back rewinds
 * the memory with the steps' journals, newest first, and then hands out that moment. What
 * recordAfter() notes describes the result of a step and plays no part in going back.
 */
#include "run/History.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace swapdemo {

void History::clear() {
    steps_.clear();
    dropped_ = 0;
    ending_.reset();
}

// Swapping hands the caller the contents of an old step, not an empty one.
void History::add(HistoryStep& step) {
    std::unique_ptr<HistoryStep> kept;
    if (forgotten_.empty()) {
        kept = std::make_unique<HistoryStep>();
    } else {
        kept = std::move(forgotten_.back());
        forgotten_.pop_back();
    }
    std::swap(*kept, step);
    steps_.push_back(std::move(kept));
    // Nothing goes until the 11001st step is held; then the first 1001 go together, which spares
    // moving the list at each step.
    if (steps_.size() > keptSteps + keptSteps / 10) {
        const auto gone = std::ptrdiff_t(steps_.size() - keptSteps);
        std::move(steps_.begin(), steps_.begin() + gone, std::back_inserter(forgotten_));
        steps_.erase(steps_.begin(), steps_.begin() + gone);
        dropped_ += std::size_t(gone);
    }
}

void RunMoment::clear() {
    highlightedLine = 0;
    currentStatement.reset();
    marks.clear();
    consoleLines = 0;
    lastConsoleLine.clear();
    lineOpen = false;
    nextStep = 0;
    branch.reset();
    returned.reset();
    passes.clear();
    inputPlace = 0;
}

void HistoryStep::clear() {
    position = 0;
    before.clear();
    undo.clear();
    after.clear();
    routineAfter.reset();
    frameAfter.clear();
    elements.clear();
    output.clear();
    answers.clear();
    chain.clear();
    condition.reset();
    selected.clear();
    call.clear();
    depth = 0;
    pass = 0;
}

void History::end(RunMoment moment) { ending_ = std::move(moment); }

void recordAfter(const Program& program, const Memory& memory, const Journal& undo,
                 HistoryStep& step) {
    const std::vector<Value>& values = memory.stores;
    step.frameAfter.clear();
    step.routineAfter.reset();
    if (memory.calls.depth() > 0) {
        const Frame& frame = memory.calls.current();
        const Routine& routine = program.routines[frame.routine];
        step.routineAfter = frame.routine;
        for (std::size_t slot = 0; slot < routine.variables.names.size(); ++slot) {
            const Value& value = values[frame.base + slot];
            const bool shown = !(slot < routine.parameters && routine.byReference[slot]) &&
                               !routine.variables.arrays[slot] && value.isGiven();
            step.frameAfter.push_back(shown ? std::optional(value) : std::nullopt);
        }
    }
    step.after.clear();
    step.after.reserve(program.variableCount());
    for (Cell cell = 0; cell < program.variableCount(); ++cell)
        step.after.push_back(values[cell].isGiven() && program.array(cell) == nullptr
                                 ? std::optional(values[cell])
                                 : std::nullopt);
    step.elements.clear();
    for (const StoreChange& change : undo.stores) {
        // Plain variables are already in the after list, and stores from cellCount() on are no
        // elements.
        if (change.store < program.variableCount() || change.store >= program.cellCount()) continue;
        const auto same = [&](const auto& element) { return element.first == change.store; };
        // An element changed twice is listed once, with its final value, because the value comes
        // from the memory and not from the journal.
        if (std::find_if(step.elements.begin(), step.elements.end(), same) == step.elements.end())
            step.elements.emplace_back(change.store, values[change.store]);
    }
}

RunMoment History::goBack(Memory& memory) {
    // The end changed no store, so the last step stays.
    if (ending_) {
        RunMoment moment = std::move(*ending_);
        ending_.reset();
        return moment;
    }
    takeBack(steps_.back()->undo, memory);
    RunMoment moment = std::move(steps_.back()->before);
    steps_.pop_back();
    return moment;
}

RunMoment History::goBackTo(std::size_t index, Memory& memory) {
    // Each journal fits only the memory its own step left: for index 3 of 6 steps, 5 is undone
    // before 4.
    for (std::size_t i = steps_.size(); i-- > index + 1;) takeBack(steps_[i]->undo, memory);
    // Taken before the resize destroys that step. For the last index there must be an end.
    RunMoment moment =
        index + 1 < steps_.size() ? std::move(steps_[index + 1]->before) : std::move(*ending_);
    steps_.resize(index + 1);
    ending_.reset();
    return moment;
}

}  // namespace swapdemo
