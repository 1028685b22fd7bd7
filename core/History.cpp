/*
 * Keeps a run's steps as a stack with an optional ending on top: going back takes off the ending
 * first, then the latest step.
 */
#include "History.h"

#include <utility>

namespace swapdemo {

void History::clear() {
    steps_.clear();
    ending_.reset();
}

void History::add(HistoryStep step) { steps_.push_back(std::move(step)); }

void History::end(RunMoment moment) { ending_ = std::move(moment); }

RunMoment History::goBack() {
    if (ending_) {
        RunMoment moment = std::move(*ending_);
        ending_.reset();
        return moment;
    }
    // Without an ending, steps_ must not be empty: back() on an empty vector is undefined.
    RunMoment moment = std::move(steps_.back().before);
    steps_.pop_back();
    return moment;
}

}  // namespace swapdemo
