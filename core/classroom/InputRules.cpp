#include "classroom/InputRules.h"

#include <charconv>
#include <system_error>

namespace swapdemo {

std::int32_t toInt32OrZero(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

bool refusesKey(char16_t key, std::u16string_view text, std::size_t selectionStart) {
    constexpr char16_t backspace = 8;
    constexpr char16_t enter = 13;
    const bool accepted =
        key == backspace || key == enter || key == u'-' || (key >= u'0' && key <= u'9');
    if (!accepted) return true;
    if (key == u'-' && text.find(u'-') != std::u16string_view::npos) return true;
    if (key == u'-' && selectionStart != 0) return true;
    return false;
}

}  // namespace swapdemo
