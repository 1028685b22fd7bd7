// Fuzzes the number boxes' rules against plain restatements of them, the conversion with a
// default and the key filter's decision, and whole runs of the shipped programs with any two
// numbers against what each program computes. The first byte picks which; the rest is the
// input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "StillTimer.h"
#include "classroom/InputRules.h"
#include "lessons/Lessons.h"
#include "run/Demonstration.h"
#include "values/Decimal.h"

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

// A whole run by hand of one of the shipped programs with x and y; the result line, and the
// value x holds after the program's first assignment, against 32-bit two's complement
// arithmetic done here in unsigned numbers.
void checkRun(std::size_t which, std::int32_t x, std::int32_t y) {
    StillTimer timer;
    swapdemo::Demonstration demo(
        timer,
        [x, y, &demo](const swapdemo::InputPrompt&) {
            demo.giveValues({x, y});
        },
        swapdemo::lessonProgram(which));
    demo.press(swapdemo::Button::Start);
    demo.press(swapdemo::Button::Next);  // the read
    demo.press(swapdemo::Button::Next);  // the first assignment
    const auto sum =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y));
    const std::int32_t firstAssigned = demo.value(which == 0 ? 2 : 0).integer();
    if (firstAssigned != (which == 0 ? x : which == 1 ? y : sum)) __builtin_trap();
    while (demo.state().isEnabled(swapdemo::Button::Next)) demo.press(swapdemo::Button::Next);
    const std::vector<std::string>& console = demo.state().consoleLines();
    const std::string result =
        "Новые x и y: " + swapdemo::decimal(y) + " " + swapdemo::decimal(which == 1 ? y : x);
    if (console.size() != 3 || console[1] != result) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    ++data;
    --size;
    if (mode % 3 == 2) {
        if (size < 9) return 0;
        const auto number = [data](std::size_t at) {
            return static_cast<std::int32_t>(
                std::uint32_t(data[at]) | std::uint32_t(data[at + 1]) << 8 |
                std::uint32_t(data[at + 2]) << 16 | std::uint32_t(data[at + 3]) << 24);
        };
        checkRun(data[0] % 3, number(1), number(5));
        return 0;
    }
    if (mode % 3 == 0) {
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
