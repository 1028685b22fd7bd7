#pragma once

// The keys pressed for a program that it has not read yet, as a PC's keyboard keeps them:
// readkey takes the first, keypressed tells whether there is one. A key with no character of
// its own, an arrow, comes as two, #0 and its code, as crt gives it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "run/PreparedInput.h"

namespace swapdemo {

// The keys with no character that programs read, by the codes crt gives them after #0.
enum class SpecialKey : std::uint8_t {
    Up = 72,
    Down = 80,
    Left = 75,
    Right = 77,
    Home = 71,
    End = 79,
    PageUp = 73,
    PageDown = 81,
    Delete = 83,
};

class Keyboard {
public:
    // At most this many characters wait; a key pressed beyond them is lost, as a keyboard's.
    static constexpr std::size_t kept = 16;

    void press(char32_t character);
    void press(SpecialKey key);
    std::optional<char32_t> take();
    bool empty() const { return keys_.empty(); }
    void clear() { keys_.clear(); }

private:
    std::deque<char32_t> keys_;
};

// The run's input in the window: the prepared input for reads, eof and eoln; for keypressed, the
// keys pressed, then the prepared input's characters.
class WindowInput : public InputState {
public:
    WindowInput(const PreparedInput& prepared, const Keyboard& keyboard)
        : prepared_(prepared), keyboard_(keyboard) {}
    bool atEnd() const override { return prepared_.atEnd(); }
    bool atLineEnd() const override { return prepared_.atLineEnd(); }
    bool keyWaiting() const override { return !keyboard_.empty() || prepared_.holds({Type::Char}); }

private:
    const PreparedInput& prepared_;
    const Keyboard& keyboard_;
};

}  // namespace swapdemo
