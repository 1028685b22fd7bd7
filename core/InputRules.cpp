/*
 * Two stateless rules for number boxes: one filters each typed character, the other converts the
 * finished text, with a fallback value.
 */
#include "InputRules.h"

#include <charconv>
#include <system_error>

namespace swapdemo {

std::int32_t StrToIntDef(std::string_view text, std::int32_t def) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both tests are needed: "12a" yields 12 but stops before the end, and "99999999999" consumes
    // every digit but reports a range error.
    return error == std::errc() && stop == end ? value : def;
}

bool KeyRefused(char16_t key, std::u16string_view text, std::size_t selStart) {
    constexpr char16_t Backspace = 8;
    constexpr char16_t Enter = 13;
    const bool accepted =
        key == Backspace || key == Enter || key == u'-' || (key >= u'0' && key <= u'9');
    if (!accepted) return true;
    if (key == u'-' && text.find(u'-') != std::u16string_view::npos) return true;
    if (key == u'-' && selStart != 0) return true;
    return false;
}

}  // namespace swapdemo
