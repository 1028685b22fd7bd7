/*
 * Computes zoom steps, pixel sizes and frame positions from the arguments alone, with no state
 * kept. The step that largestFittingZoom finds is the bound for homeZoom, zoomedIn and zoomedOut,
 * and the searches rely on zoomSteps being in ascending order.
 */
#include "layout/Zoom.h"

#include <algorithm>
#include <cmath>

namespace swapdemo {

PixelSize zoomedSize(PixelSize natural, int percent) {
    return {int(std::lround(natural.width * percent / 100.0)),
            int(std::lround(natural.height * percent / 100.0))};
}

int smallestZoom(double desktopScale) {
    // The tolerance keeps a product that should be exactly 100 from failing by a rounding error.
    // At scale 1.5, 50 gives 75 and 67 gives 100.5, the first to pass.
    for (const int step : zoomSteps)
        if (step * desktopScale >= naturalZoom - 1e-9) return step;
    return zoomSteps.back();
}

int largestFittingZoom(PixelSize natural, PixelSize frame, PixelSize area, int smallest) {
    int largest = smallest;
    for (const int step : zoomSteps) {
        if (step < smallest) continue;
        const PixelSize size = zoomedSize(natural, step);
        if (size.width + frame.width <= area.width && size.height + frame.height <= area.height)
            largest = step;
    }
    return largest;
}

int homeZoom(int largest) { return std::min(naturalZoom, largest); }

int zoomedIn(int current, int largest) {
    const auto next = std::upper_bound(zoomSteps.begin(), zoomSteps.end(), current);
    return next != zoomSteps.end() && *next <= largest ? *next : current;
}

int zoomedOut(int current, int largest) {
    const auto at = std::lower_bound(zoomSteps.begin(), zoomSteps.end(), current);
    // From 125 with largest 300 the lower step is 100; from 100 it is 90, but homeZoom holds the
    // result at 100.
    const int lower = at == zoomSteps.begin() ? zoomSteps.front() : *(at - 1);
    return std::max(lower, std::min(current, homeZoom(largest)));
}

double fullScreenFactor(PixelSize window, PixelSize screen) {
    return std::min(double(screen.width) / window.width, double(screen.height) / window.height);
}

PixelRect placeFrame(PixelRect anchor, PixelSize size, PixelRect area) {
    // Twice the centre, so that the arithmetic stays in whole pixels and exact.
    const auto place = [](int anchorStart, int anchorLength, int length, int areaStart,
                          int areaLength) {
        const int doubled = 2 * anchorStart + anchorLength - length;
        // Halving rounds down on both sides of zero, where plain division would round towards it:
        // -3 gives -2, not -1.
        const int start = doubled >= 0 ? doubled / 2 : -((1 - doubled) / 2);
        return std::max(areaStart, std::min(start, areaStart + areaLength - length));
    };
    return {place(anchor.left, anchor.width, size.width, area.left, area.width),
            place(anchor.top, anchor.height, size.height, area.top, area.height), size.width,
            size.height};
}

}  // namespace swapdemo
