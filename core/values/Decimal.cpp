#include "values/Decimal.h"

#include <array>
#include <charconv>

namespace swapdemo {

std::string decimal(std::int32_t value) {
    std::array<char, 12> digits{};  // "-2147483648" is the longest
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return std::string(digits.data(), end);
}

}  // namespace swapdemo
