// Fuzzes the number boxes' rules against plain restatements of them: the conversion with a
// default, and the key filter's decision. The first byte picks which; the rest is the input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "InputRules.h"

namespace {

// An optional "-" then only ASCII digits; the value through std::stoll, then the range check.
std::int32_t expectedConversion(const std::string& text) {
    const std::size_t digitsFrom = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digitsFrom) return 0;
    for (std::size_t i = digitsFrom; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return 0;
    try {
        const long long value = std::stoll(text);
        if (value < std::numeric_limits<std::int32_t>::min() ||
            value > std::numeric_limits<std::int32_t>::max())
            return 0;
        return static_cast<std::int32_t>(value);
    } catch (const std::out_of_range&) {
        return 0;
    }
}

bool expectedRefusal(char16_t key, const std::u16string& text, std::size_t selectionStart) {
    const std::u16string typeable = u"\b\r-0123456789";
    if (typeable.find(key) == std::u16string::npos) return true;
    if (key != u'-') return false;
    return std::count(text.begin(), text.end(), u'-') > 0 || selectionStart > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    if (mode % 2 == 0) {
        const std::string text(reinterpret_cast<const char*>(data), size);
        if (swapdemo::toInt32OrZero(text) != expectedConversion(text)) __builtin_trap();
        return 0;
    }
    if (size < 3) return 0;
    const char16_t key = static_cast<char16_t>(data[0] | data[1] << 8);
    const std::size_t selectionStart = data[2];
    std::u16string text;
    for (std::size_t i = 3; i + 1 < size; i += 2)
        text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    if (swapdemo::refusesKey(key, text, selectionStart) !=
        expectedRefusal(key, text, selectionStart))
        __builtin_trap();
    return 0;
}
