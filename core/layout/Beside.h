#pragma once

#include "layout/Zoom.h"

namespace swapdemo {

// Where a window of its own goes so that it and the main window's frame are both wholly in
// sight: inside area, clear of frame except over spare, the part of the main window it may
// cover. The places tried, in this order, are right of the frame, left of it, below, above, and
// over spare (widened to area's right edge); the one that shows the most of wish wins, an
// earlier one on a tie. Beside the frame the window lines up with the frame's top (right, left)
// or left edge (below, above); over spare it starts at spare's top left corner. Its size is wish
// or as much of it as the place has. Where no place has room, the window takes wish within area
// at area's bottom right corner.
PixelRect placeBeside(PixelRect frame, PixelRect spare, PixelSize wish, PixelRect area);

}  // namespace swapdemo
