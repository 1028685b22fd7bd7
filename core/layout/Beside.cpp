/*
 * Chooses a window's rectangle by cutting five candidate places out of the area, fitting as much
 * of the wished size into each as it holds, and keeping the one that shows the largest surface.
 * One index ties the arrays together: free[i] is the room and placed[i] the window in it. Right
 * and bottom edges are exclusive throughout.
 */
#include "layout/Beside.h"

#include <algorithm>
#include <array>

namespace swapdemo {

namespace {

int right(const PixelRect& rect) { return rect.left + rect.width; }
int bottom(const PixelRect& rect) { return rect.top + rect.height; }

// Rectangles that do not meet get a width or height of 0 rather than a negative one, so such a
// place shows nothing and cannot win.
PixelRect intersected(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    return {left, top, std::max(0, std::min(right(a), right(b)) - left),
            std::max(0, std::min(bottom(a), bottom(b)) - top)};
}

// start, clamped so that length fits between from and from + room.
int within(int start, int length, int from, int room) {
    // The outer max decides when length exceeds room: the start is then from.
    return std::max(from, std::min(start, from + room - length));
}

}  // namespace

PixelRect placeBeside(PixelRect frame, PixelRect spare, PixelSize wish, PixelRect area) {
    const PixelRect free[] = {
        intersected({right(frame), area.top, right(area) - right(frame), area.height}, area),
        intersected({area.left, area.top, frame.left - area.left, area.height}, area),
        intersected({area.left, bottom(frame), area.width, bottom(area) - bottom(frame)}, area),
        intersected({area.left, area.top, area.width, frame.top - area.top}, area),
        intersected({spare.left, spare.top, right(area) - spare.left, spare.height}, area),
    };
    std::array<PixelRect, std::size(free)> placed{};
    long best = 0;
    // One past the last place stands for none chosen.
    std::size_t chosen = std::size(free);
    for (std::size_t i = 0; i < std::size(free); ++i) {
        const PixelRect& room = free[i];
        const int width = std::min(wish.width, room.width);
        const int height = std::min(wish.height, room.height);
        switch (i) {
            case 0:  // right
                placed[i] = {room.left, within(frame.top, height, room.top, room.height), width,
                             height};
                break;
            case 1:  // left
                placed[i] = {right(room) - width, within(frame.top, height, room.top, room.height),
                             width, height};
                break;
            case 2:  // below
                placed[i] = {within(frame.left, width, room.left, room.width), room.top, width,
                             height};
                break;
            case 3:  // above
                placed[i] = {within(frame.left, width, room.left, room.width),
                             bottom(room) - height, width, height};
                break;
            default:  // over spare
                placed[i] = {room.left, room.top, width, height};
                break;
        }
        const long shown = long(width) * height;
        // With area 1000 by 800 at (0, 0), frame 500 by 400 at (100, 100) and wish 300 by 300, the
        // right place shows 90000 pixels at (600, 100), and no later one can exceed that.
        if (shown > best) {
            best = shown;
            chosen = i;
        }
    }
    if (chosen < std::size(free)) return placed[chosen];
    const int width = std::min(wish.width, area.width);
    const int height = std::min(wish.height, area.height);
    return {right(area) - width, bottom(area) - height, width, height};
}

}  // namespace swapdemo
