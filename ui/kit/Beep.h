#pragma once

namespace swapdemo {

// Sounds the refusal beep.
void beep();

// Replaces what beep() does, so tests can count refusals; returns the previous handler.
using BeepHandler = void (*)();
BeepHandler setBeepHandler(BeepHandler handler);

}  // namespace swapdemo
