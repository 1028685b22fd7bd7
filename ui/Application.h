#pragma once

namespace swapdemo {

// Application-wide set-up before any window exists: version, icon, Qt's own texts in Russian,
// fonts, accessibility.
void prepareApplication();

}  // namespace swapdemo
