/*
 * Picks window zooms from the ascending zoomSteps table and works out the free factor for full
 * screen.
 */
#include "Zoom.h"

#include <algorithm>

namespace swapdemo {

int largestFittingZoom(PixelSize window, PixelSize area) {
    int largest = zoomSteps.front();
    // Steps ascend, so the last that fits is the largest: 800 wide in 1300 fits 150 (120000 <=
    // 130000), not 175 (140000).
    for (const int step : zoomSteps)
        if (window.width * step <= area.width * 100 && window.height * step <= area.height * 100)
            largest = step;
    return largest;
}

int zoomedIn(int current, int largest) {
    const auto next = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), current);
    return next != zoomSteps.end() && *next <= largest ? *next : current;
}

int zoomedOut(int current) {
    // A current between two steps drops to the lower: 160 gives 150.
    const auto at = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), current);
    return at == zoomSteps.begin() ? zoomSteps.front() : *(at - 1);
}

double fullScreenFactor(PixelSize window, PixelSize screen) {
    return std::min(double(screen.width) / window.width, double(screen.height) / window.height);
}

}  // namespace swapdemo
