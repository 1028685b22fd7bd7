#pragma once

namespace swapdemo {

// Sounds the refusal beep.
void MessageBeep();

// Replaces what MessageBeep does, so tests can count refusals; returns the previous handler.
using BeepHandler = void (*)();
BeepHandler SetBeepHandler(BeepHandler handler);

}  // namespace swapdemo
