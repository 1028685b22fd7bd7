#include "run/History.h"

#include <algorithm>
#include <utility>

namespace swapdemo {

void History::clear() {
    steps_.clear();
    dropped_ = 0;
    ending_.reset();
}

void History::add(HistoryStep step) {
    steps_.push_back(std::move(step));
    if (steps_.size() > keptSteps + keptSteps / 10) {
        const std::size_t gone = steps_.size() - keptSteps;
        steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(gone));
        dropped_ += gone;
    }
}

void History::end(RunMoment moment) { ending_ = std::move(moment); }

void recordAfter(const Program& program, const std::vector<Value>& values, const Journal& undo,
                 HistoryStep& step) {
    step.after.clear();
    for (Cell cell = 0; cell < program.variableCount(); ++cell)
        step.after.push_back(values[cell].isGiven() && program.array(cell) == nullptr
                                 ? std::optional(values[cell])
                                 : std::nullopt);
    step.elements.clear();
    for (const StoreChange& change : undo) {
        if (change.store < program.variableCount() || change.store >= program.cellCount()) continue;
        const auto same = [&](const auto& element) { return element.first == change.store; };
        if (std::find_if(step.elements.begin(), step.elements.end(), same) == step.elements.end())
            step.elements.emplace_back(change.store, values[change.store]);
    }
}

RunMoment History::goBack(std::vector<Value>& stores) {
    if (ending_) {
        RunMoment moment = std::move(*ending_);
        ending_.reset();
        return moment;
    }
    takeBack(steps_.back().undo, stores);
    RunMoment moment = std::move(steps_.back().before);
    steps_.pop_back();
    return moment;
}

RunMoment History::goBackTo(std::size_t index, std::vector<Value>& stores) {
    for (std::size_t i = steps_.size(); i-- > index + 1;) takeBack(steps_[i].undo, stores);
    RunMoment moment =
        index + 1 < steps_.size() ? std::move(steps_[index + 1].before) : std::move(*ending_);
    steps_.resize(index + 1);
    ending_.reset();
    return moment;
}

}  // namespace swapdemo
