#pragma once

// What a terminal is sent to draw the program's screen as crt's procedures change it: the
// standard (ANSI) escape sequences for the cursor's place, the colours and clearing.

#include <string>

#include "language/Program.h"
#include "units/TextScreen.h"

namespace swapdemo {

// The sequences that do on a terminal what the procedure did to the screen, as it now is.
std::string terminalCodes(Statement::ScreenOperation operation, const TextScreen& screen);

// What leaves the terminal as it was before the run: its own colours, its cursor shown.
std::string terminalReset();

}  // namespace swapdemo
