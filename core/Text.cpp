/*
 * Turns integers into decimal text and fills each "%d" of a format, left to right, with the next
 * value while values last.
 */
#include "Text.h"

namespace swapdemo {

std::string IntToStr(std::int32_t value) { return std::to_string(value); }

std::string FormatD(std::string_view format, std::initializer_list<std::int32_t> values) {
    constexpr std::string_view placeholder = "%d";
    std::string result;
    auto value = values.begin();
    for (std::size_t at = 0; at < format.size();) {
        // Once the values run out, a further "%d" is copied as it stands.
        if (format.substr(at, placeholder.size()) == placeholder && value != values.end()) {
            result += IntToStr(*value++);
            at += placeholder.size();
        } else {
            result += format[at++];
        }
    }
    return result;
}

}  // namespace swapdemo
