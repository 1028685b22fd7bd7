#pragma once

namespace swapdemo {

// Application-wide set-up before any window exists: version, icon, fonts, accessibility.
void prepareApplication();

}  // namespace swapdemo
