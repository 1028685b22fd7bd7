/*
 * Turns 32-bit integers into decimal text, independent of the locale, and fills such numbers into
 * a format string.
 */
#include "Decimal.h"

#include <array>
#include <charconv>

namespace swapdemo {

std::string decimal(std::int32_t value) {
    std::array<char, 12> digits{};  // "-2147483648" is the longest
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), end);
}

std::string substituteDecimals(std::string_view format,
                               std::initializer_list<std::int32_t> values) {
    constexpr std::string_view placeholder = "%d";
    std::string result;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size();) {
        // Once the values run out, a further %d is copied as it stands: "%d+%d" with {3} gives
        // "3+%d". Surplus values are ignored.
        if (format.substr(at, placeholder.size()) == placeholder && value != values.end()) {
            result += decimal(*value++);
            at += placeholder.size();
        } else {
            result += format[at++];
        }
    }
    return result;
}

}  // namespace swapdemo
