#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace swapdemo {

// An optional "-" followed by decimal digits, within the 32-bit signed range, gives its value;
// any other text gives 0.
std::int32_t toInt32OrZero(std::string_view text);

// Whether a character typed into a number box is refused. Only Backspace, Enter, "-" and the
// digits are typed; "-" only once, and only at the very start. selectionStart is the start of
// the selection, or the caret position when nothing is selected.
bool refusesKey(char16_t key, std::u16string_view text, std::size_t selectionStart);

}  // namespace swapdemo
