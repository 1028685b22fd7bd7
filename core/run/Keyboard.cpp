/*
 * Queues pressed characters for take(), oldest first.
 */
#include "run/Keyboard.h"

namespace swapdemo {

void Keyboard::press(char32_t character) {
    if (keys_.size() < kept) keys_.push_back(character);
}

void Keyboard::press(SpecialKey key) {
    // Both parts go in or neither: with 15 waiting, a 0 would lose its code.
    if (keys_.size() + 2 > kept) return;
    keys_.push_back(0);
    keys_.push_back(char32_t(key));
}

std::optional<char32_t> Keyboard::take() {
    if (keys_.empty()) return std::nullopt;
    const char32_t key = keys_.front();
    keys_.pop_front();
    return key;
}

}  // namespace swapdemo
