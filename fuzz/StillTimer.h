#pragma once

#include "run/Demonstration.h"

// The fuzz targets' timer: none runs, the run is stepped by hand.
struct StillTimer : swapdemo::Timer {
    void enable() override {}
    void disable() override {}
    bool isEnabled() const override { return false; }
    void setPeriod(int) override {}
};
