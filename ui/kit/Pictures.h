#pragma once

#include <QIcon>

namespace swapdemo {

// One of the program's pictures by name ("start", "ok", "swapdemo", ...): drawn from its SVG at
// whatever size and screen scale it is shown, or, where Qt has no SVG support, picked from PNGs
// rendered from that SVG at build time for the usual screen scales.
QIcon picture(const char* name);

}  // namespace swapdemo
