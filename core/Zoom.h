#pragma once

#include <array>

namespace swapdemo {

// The zoom steps for a classroom projector, in percent of the window's own size.
inline constexpr std::array<int, 7> zoomSteps{100, 125, 150, 175, 200, 250, 300};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The largest step at which window fits inside area; 100 when even that does not fit.
int largestFittingZoom(PixelSize window, PixelSize area);

// One step up, unless that passes largest; one step down, but not below 100.
int zoomedIn(int current, int largest);
int zoomedOut(int current);

// The largest factor, a step or not, at which window fits inside screen.
double fullScreenFactor(PixelSize window, PixelSize screen);

}  // namespace swapdemo
