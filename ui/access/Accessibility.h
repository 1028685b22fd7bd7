#pragma once

namespace swapdemo {

// Tells Qt's accessibility layer how to present the window's own widgets: panels in the role
// the window gives them, and the listing's lines as the items of a list, the current line
// selected. Call once, before any window exists.
void installAccessibility();

}  // namespace swapdemo
