/*
 * Turns whole numbers into decimal text, either plain or with blanks between groups of three
 * digits.
 */
#include "values/Decimal.h"

#include <array>
#include <charconv>

namespace swapdemo {

std::string decimal(std::int32_t value) {
    std::array<char, 12> digits{};  // "-2147483648" is the longest
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), end);
}

std::string thousands(std::int64_t value) {
    const std::string digits = std::to_string(value);
    std::string number;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes before a digit when a multiple of three remains, itself included, but not
        // right after the minus: -123456 gives -123 456.
        if (i > 0 && digits[i - 1] != '-' && (digits.size() - i) % 3 == 0) number += ' ';
        number += digits[i];
    }
    return number;
}

}  // namespace swapdemo
