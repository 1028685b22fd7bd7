#pragma once

#include <array>

namespace swapdemo {

// The zoom steps for a classroom projector, in percent of the window's size on the desktop
// (which is already the desktop's own scale times the window's pixels). Steps below 100 serve
// only where the desktop's scale makes even the 100 % window larger than the screen.
inline constexpr std::array<int, 11> zoomSteps{50, 67, 75, 90, 100, 125, 150, 175, 200, 250, 300};
inline constexpr int naturalZoom = 100;

struct PixelSize {
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

// The window's size in pixels at a zoom, from its size at 100 %.
PixelSize zoomedSize(PixelSize natural, int percent);

// The smallest step at which the window keeps at least its own size in pixels on a desktop of
// that scale: 100 on an unscaled desktop, 67 at 150 %, 50 at 200 %.
int smallestZoom(double desktopScale);

// The largest step at which the window (natural at 100 %) and its frame fit inside area; smallest
// when none larger does.
int largestFittingZoom(PixelSize natural, PixelSize frame, PixelSize area, int smallest);

// Where the zoom starts and where Ctrl+0 returns: 100 %, or the largest step that fits below it.
int homeZoom(int largest);

// One step up, unless that passes largest; one step down, but not below homeZoom(largest).
int zoomedIn(int current, int largest);
int zoomedOut(int current, int largest);

// The largest factor, a step or not, at which window fits inside screen.
double fullScreenFactor(PixelSize window, PixelSize screen);

// Where a window's frame goes when the window changes size: centred where anchor's centre is,
// then moved the least way that puts it inside area; a frame larger than area goes to its top
// left corner, so that the title bar stays in reach. The anchor's own size gives the anchor back.
PixelRect placeFrame(PixelRect anchor, PixelSize size, PixelRect area);

}  // namespace swapdemo
