#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace swapdemo {

// An optional "-" followed by decimal digits, within the 32-bit signed range, gives its value;
// any other text gives def.
std::int32_t StrToIntDef(std::string_view text, std::int32_t def);

// Whether a character typed into a number box is refused. Only Backspace, Enter, "-" and the
// digits are typed; "-" only once, and only at the very start. selStart is the start of the
// selection, or the caret position when nothing is selected.
bool KeyRefused(char16_t key, std::u16string_view text, std::size_t selStart);

}  // namespace swapdemo
