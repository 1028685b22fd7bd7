#include "run/History.h"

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

RunMoment History::goBack() {
    if (ending_) {
        RunMoment moment = std::move(*ending_);
        ending_.reset();
        return moment;
    }
    RunMoment moment = std::move(steps_.back().before);
    steps_.pop_back();
    return moment;
}

RunMoment History::goBackTo(std::size_t index) {
    RunMoment moment =
        index + 1 < steps_.size() ? std::move(steps_[index + 1].before) : std::move(*ending_);
    steps_.resize(index + 1);
    ending_.reset();
    return moment;
}

}  // namespace swapdemo
