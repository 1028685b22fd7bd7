#include "AutoStepTimer.h"

namespace swapdemo {

void AutoStepTimer::enable() {
    // QTimer::start() restarts a running timer, and so does a new interval: enabling an enabled
    // timer must not, and a new pace waits for the next period.
    if (timer_.isActive()) return;
    timer_.setInterval(period_);
    timer_.start();
}

void AutoStepTimer::disable() { timer_.stop(); }

bool AutoStepTimer::isEnabled() const { return timer_.isActive(); }

}  // namespace swapdemo
