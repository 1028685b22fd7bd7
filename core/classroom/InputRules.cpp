/*
 * Filters keys as they are typed into a box and turns the finished text into a value. refusesKey
 * judges one key against the text already there, so unfinished input such as a lone "-" passes;
 * typedValue judges the whole text afterwards and falls back to 0 for a number.
 */
#include "classroom/InputRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "values/Unicode.h"

namespace swapdemo {

std::int32_t toInt32OrZero(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so stop must have reached the end:
    // "12a" gives 0. So do "+5" and an empty text, and 2147483648, which sets error.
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

bool refusesKey(Type type, char16_t key, std::u16string_view text, std::size_t selectionStart,
                std::size_t selectionLength) {
    constexpr char16_t backspace = 8;
    constexpr char16_t enter = 13;
    // Let through before the switch, since the string case refuses everything below 0x20.
    if (key == backspace || key == enter) return false;
    const auto separator = [](char16_t c) { return c == u'.' || c == u','; };
    switch (type) {
        case Type::Real:
            // Point and comma count as the same separator, so "2.5" takes no comma.
            if (separator(key)) return std::any_of(text.begin(), text.end(), separator);
            return refusesKey(key, text, selectionStart);
        case Type::Char:
        case Type::String: {
            if (key < 0x20 || key == 0x7F || key == 0xFFFF) return true;
            // What stays after the selection is replaced: a character box whose one character is
            // selected keeps 0 and takes the key. The min stops the unsigned subtraction from
            // wrapping.
            const std::size_t kept = text.size() - std::min(selectionLength, text.size());
            return kept >= (type == Type::Char ? 1 : longestString);
        }
        default:
            return refusesKey(key, text, selectionStart);
    }
}

Value typedValue(Type type, std::string_view text) {
    switch (type) {
        case Type::Real: {
            std::string number(text);
            // from_chars knows only the point, so "2,5" is parsed as "2.5".
            std::replace(number.begin(), number.end(), ',', '.');
            double value = 0;
            const char* end = number.data() + number.size();
            const auto [stop, error] = std::from_chars(number.data(), end, value);
            // from_chars would also read "1e3", "inf" and "nan"; the search for their letters
            // makes them 0.
            const bool whole = error == std::errc() && stop == end && std::isfinite(value) &&
                               number.find_first_of("eEnN") == std::string::npos;
            return Value(whole ? value : 0.0);
        }
        case Type::Char: {
            const std::u32string characters = decoded(text);
            return Value::character(characters.empty() ? U' ' : characters.front());
        }
        case Type::String:
            return Value::text(decoded(text));
        default:
            return Value(toInt32OrZero(text));
    }
}

}  // namespace swapdemo
