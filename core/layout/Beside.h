#pragma once

#include <span>

#include "layout/Zoom.h"

namespace swapdemo {

// Where a window of its own goes so that it and the main window's frame are both wholly in
// sight: inside area, clear of frame except over spare (widened to area's right edge), the part
// of the main window it may cover, and clear of the other windows of its kind (others). Each
// free rectangle of area, as large as the obstacles leave it, is a place; one that has room for
// a useful part of wish (smallestUseful) comes before one that has not, then the one that shows
// the most of wish, and on a tie the one right of the frame, left of it, below, above, then the
// others. Beside the frame the window lines up with the frame's top (right, left) or left edge
// (below, above), against the frame; elsewhere as near the frame's top left corner as the place
// allows. Its size is wish or as much of it as the place has. Where no place is useful, the
// other windows are covered if that shows more; where no place is free at all, the window takes
// wish within area at area's bottom right corner.
PixelRect placeBeside(PixelRect frame, PixelRect spare, PixelSize wish, PixelRect area,
                      std::span<const PixelRect> others = {});

// A window smaller than this, or than wish where wish is smaller, is of little use: its place is
// taken only where no other is larger.
inline constexpr PixelSize smallestUseful{240, 160};

// Whether a window at placed is wholly inside area and covers neither frame, but for spare
// (widened as above), nor any of others: a place a teacher chose that still holds.
bool keepsClear(PixelRect placed, PixelRect frame, PixelRect spare, PixelRect area,
                std::span<const PixelRect> others = {});

}  // namespace swapdemo
