#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "values/Value.h"

namespace swapdemo {

// An optional "-" followed by decimal digits, within the 32-bit signed range, gives its value;
// any other text gives 0.
std::int32_t toInt32OrZero(std::string_view text);

// Whether a character typed into a number box is refused. Only Backspace, Enter, "-" and the
// digits are typed; "-" only once, and only at the very start. selectionStart is the start of
// the selection, or the caret position when nothing is selected.
bool refusesKey(char16_t key, std::u16string_view text, std::size_t selectionStart);

// The same for a box that takes a value of a type. An integer's box as above; a real's takes a
// decimal point or comma too, once (the number pad types a comma in Russian); a character's
// any one printable character; a string's any printable characters, up to longestString.
// selectionLength is how many characters typing replaces.
bool refusesKey(Type type, char16_t key, std::u16string_view text, std::size_t selectionStart,
                std::size_t selectionLength);

// The value a box of the type holds: an integer's or a real's text that is no number gives 0, a
// comma counting as the point; a character's first character, a blank when there is none; a
// string's text.
Value typedValue(Type type, std::string_view text);

// Whether a box of the type may be left empty: an empty line is a string.
inline bool mayBeEmpty(Type type) { return type == Type::String; }

}  // namespace swapdemo
