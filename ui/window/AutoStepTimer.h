#pragma once

#include <QTimer>

#include "run/Demonstration.h"

namespace swapdemo {

// The auto-step timer as the core sees it, over a Qt timer that ticks once per period.
class AutoStepTimer : public Timer {
public:
    explicit AutoStepTimer(QTimer& timer) : timer_(timer) {}
    void enable() override;
    void disable() override;
    bool isEnabled() const override;
    void setPeriod(int ms) override { period_ = ms; }

private:
    QTimer& timer_;
    int period_ = defaultPace;
};

}  // namespace swapdemo
