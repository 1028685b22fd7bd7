#include "values/Written.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "values/Decimal.h"

namespace swapdemo {

namespace {

// A real's decimal digits and the power of ten of the first, as Free Pascal writes a double:
// seventeen digits, correctly rounded, where seventeen or more are asked for (zeros after them);
// fewer rounded half up from the fewest digits that give the double back, so that 0.15 to one
// decimal is 0.2. No digits: zero.
struct Digits {
    std::string digits;
    int first = 0;
};

Digits digitsOf(double magnitude, bool seventeen) {
    if (magnitude == 0) return {};
    std::array<char, 64> buffer{};
    if (seventeen) {
        std::snprintf(buffer.data(), buffer.size(), "%.16e", magnitude);
    } else {
        const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1,
                                                magnitude, std::chars_format::scientific);
        *end = '\0';
    }
    const std::string text(buffer.data());
    const std::size_t e = text.find('e');
    Digits made;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') made.digits += text[i];
    made.first = std::atoi(text.c_str() + e + 1);
    return made;
}

// Rounded half up to count digits, or padded with zeros to them; none left: a unit of the
// place before the first, or zero.
void roundTo(Digits& digits, int count) {
    if (digits.digits.empty()) return;
    if (count <= 0) {
        if (count == 0 && digits.digits[0] >= '5')
            digits = {"1", digits.first + 1};
        else
            digits.digits.clear();
        return;
    }
    const std::size_t kept = std::size_t(count);
    if (digits.digits.size() > kept) {
        const bool up = digits.digits[kept] >= '5';
        digits.digits.resize(kept);
        std::size_t i = kept;
        for (; up && i > 0 && digits.digits[i - 1] == '9'; --i) digits.digits[i - 1] = '0';
        if (up && i > 0) ++digits.digits[i - 1];
        if (up && i == 0) {
            digits.digits.insert(digits.digits.begin(), '1');
            digits.digits.pop_back();
            ++digits.first;
        }
    }
    digits.digits.resize(kept, '0');
}

Digits rounded(double magnitude, int count, int firstPlace) {
    Digits digits = digitsOf(magnitude, count + firstPlace >= 17);
    roundTo(digits, count + firstPlace);
    return digits;
}

// " 3.33E-001": a blank or a minus, a digit, the point and decimals, the power of ten.
std::string floating(double value, int decimals) {
    Digits digits = rounded(std::fabs(value), decimals + 1, 0);
    if (digits.digits.empty()) digits = {std::string(std::size_t(decimals) + 1, '0'), 0};
    std::string text(std::signbit(value) ? "-" : " ");
    text += digits.digits[0];
    text += '.';
    text += digits.digits.substr(1);
    std::array<char, 16> power{};
    std::snprintf(power.data(), power.size(), "E%c%03d", digits.first < 0 ? '-' : '+',
                  std::abs(digits.first));
    return text + power.data();
}

// "3.33": the whole part and the decimals asked for; none where the text would be too long.
std::optional<std::string> fixed(double value, int decimals) {
    const double magnitude = std::fabs(value);
    const int first = digitsOf(magnitude, false).first;
    if (first + decimals + 3 > widestField) return std::nullopt;
    const Digits digits = rounded(magnitude, decimals + 1, first);
    std::string whole, fraction;
    const int count = int(digits.digits.size());
    for (int power = std::max(digits.first, 0); power >= -decimals; --power) {
        const int at = digits.first - power;
        const char digit = at >= 0 && at < count ? digits.digits[std::size_t(at)] : '0';
        (power >= 0 ? whole : fraction) += digit;
    }
    std::string text = std::signbit(value) ? "-" : "";
    text += whole;
    if (decimals > 0) text += "." + fraction;
    return text;
}

// A set as Pascal writes one: its members in order, runs of three or more as ranges, "[1, 3..5]",
// "['a'..'c', 'z']", "[]".
std::string setText(const Value& set) {
    const Members members = set.members();
    const auto member = [&](std::size_t ordinal) {
        if (set.type() != Type::CharSet) return decimal(std::int32_t(ordinal));
        const char32_t c = char32_t(ordinal);
        return quoted(std::u32string_view(&c, 1));
    };
    std::string text;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (!members[i]) continue;
        std::size_t last = i;
        while (last + 1 < members.size() && members[last + 1]) ++last;
        text += (text.empty() ? "" : ", ") + member(i);
        if (last >= i + 2) {
            text += ".." + member(last);
            i = last;
        }
    }
    return "[" + text + "]";
}

}  // namespace

std::string quoted(std::u32string_view text) {
    std::string shown = "'";
    for (const char32_t c : text) shown += c == U'\'' ? "''" : encoded({&c, 1});
    return shown + "'";
}

std::string padded(std::string text, std::int32_t width) {
    width = std::clamp(width, 0, widestField);
    const std::size_t length = characterCount(text);
    if (length < std::size_t(width)) text.insert(0, std::size_t(width) - length, ' ');
    return text;
}

std::string written(const Value& value, std::optional<std::int32_t> width,
                    std::optional<std::int32_t> decimals) {
    const std::int32_t field = std::clamp(width.value_or(0), 0, widestField);
    switch (value.type()) {
        case Type::Integer:
            return padded(decimal(value.integer()), field);
        case Type::Boolean:
            return padded(value.truth() ? "TRUE" : "FALSE", field);
        case Type::Char:
        case Type::String:
            return padded(encoded(value.text()), field);
        case Type::Set:
        case Type::CharSet:
            return padded(readable(value), field);
        case Type::Enum: {
            // Free Pascal writes an enumeration's name at the left of its field.
            std::string name = encoded(value.name());
            const std::size_t length = characterCount(name);
            if (length < std::size_t(field)) name.append(std::size_t(field) - length, ' ');
            return name;
        }
        case Type::Real:
            break;
    }
    if (decimals && *decimals >= 0)
        if (std::optional<std::string> text = fixed(value.real(), std::min(*decimals, widestField)))
            return padded(*text, field);
    // Without a width all seventeen digits; a width leaves eight places to the rest.
    const int shown = width ? std::clamp(field - 8, 1, 16) : 16;
    return padded(floating(value.real(), shown), field);
}

std::string readable(const Value& value, int significant) {
    switch (value.type()) {
        case Type::Integer:
            return decimal(value.integer());
        case Type::Boolean:
            return value.truth() ? "истина" : "ложь";
        case Type::Char:
        case Type::String:
            return quoted(value.text());
        case Type::Set:
        case Type::CharSet:
            return setText(value);
        case Type::Enum:
            return encoded(value.name());
        case Type::Real:
            break;
    }
    std::array<char, 64> buffer{};
    const auto [end, error] =
        significant >= 17
            ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.real())
            : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.real(),
                            std::chars_format::general, std::max(significant, 1));
    return std::string(buffer.data(), end);
}

std::string inCell(const Value& value) {
    if (value.type() != Type::String || value.text().size() <= cellCharacters)
        return readable(value, cellDigits);
    std::string shown = quoted(value.text().substr(0, cellCharacters - 1));
    return shown.insert(shown.size() - 1, "…");
}

std::string echoed(const Value& value) {
    return isText(value.type()) ? written(value) : readable(value);
}

}  // namespace swapdemo
