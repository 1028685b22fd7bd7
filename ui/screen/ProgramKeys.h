#pragma once

#include <optional>
#include <variant>

#include "run/Keyboard.h"

class QKeyEvent;

namespace swapdemo {

// A key as the program reads it: its character (Enter #13, Escape #27, Backspace #8, Tab #9), or
// an arrow's or another special key's code.
using ProgramKey = std::variant<char32_t, SpecialKey>;

// The key pressed, where it is the program's: none for the function keys and the keys with Ctrl
// or Alt, which stay the window's commands. waited: the program waits for a key, and takes Page
// Up, Page Down and Backspace too, which otherwise step the run.
std::optional<ProgramKey> programKey(const QKeyEvent& key, bool waited);

}  // namespace swapdemo
