/*
 * Computes Pascal's mathematical, text and conversion functions on Values. standardFunction()
 * takes the operands, picks the helper by operation and returns an Outcome holding either a value
 * or a fault. Computed reals go through real() and reals turned into integers through integral(),
 * so that range faults are found in one place. Text is read as a number in two ways: integerOf()
 * stops with a fault on bad text, while valRead() reports the place of the bad character.
 */
#include "values/StandardFunctions.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "values/Unicode.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

// An infinity or a NaN becomes a fault here, so exp(1000) stops with RealOverflow instead of
// passing infinity on.
Outcome real(double value) {
    if (!std::isfinite(value)) return {{}, Fault::RealOverflow};
    return {Value(value)};
}

Outcome integral(double value) {
    // Checked before the cast, which is undefined for a double out of range. The condition is
    // written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= -2147483648.0 && value < 2147483648.0)) return {{}, Fault::IntegerRange};
    return {Value(std::int32_t(value))};
}

char32_t small(char32_t c) {
    // Latin and Russian capitals both stand 32 codes before their small letters. Ё lies outside
    // the run А to Я, 80 codes from ё, and needs its own line.
    if ((c >= U'A' && c <= U'Z') || (c >= U'А' && c <= U'Я')) return c + 32;
    if (c == U'Ё') return U'ё';
    return c;
}

char32_t capital(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я')) return c - 32;
    if (c == U'ё') return U'Ё';
    return c;
}

// The base comes as its natural logarithm, not as itself: 1 for ln, log(10) for log10. Zero,
// negative numbers and NaN are faults.
Outcome logarithm(double x, double base) {
    if (!(x > 0)) return {{}, Fault::Logarithm};
    return real(std::log(x) / base);
}

// The domain checks come before pow, which would answer infinity or NaN and have real() report
// RealOverflow instead of PowerDomain. So -2 to the power 3 is -8, and -2 to the power 0.5 is a
// fault.
Outcome power(double base, double exponent) {
    // An integer exponent takes a negative base, as Free Pascal's intpower; a fraction does not.
    if (base == 0 && exponent < 0) return {{}, Fault::PowerDomain};
    if (base < 0 && exponent != std::trunc(exponent)) return {{}, Fault::PowerDomain};
    if (base == 0 && exponent == 0) return {Value(1.0)};
    return real(std::pow(base, exponent));
}

// The integer a text writes: blanks before it, a sign, digits; wrapped into 32 bits as Free
// Pascal's StrToInt wraps a number past them.
Outcome integerOf(const std::u32string& text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == U' ' || text[at] == U'\t')) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == U'-' || text[at] == U'+')) negative = text[at++] == U'-';
    const std::size_t digits = at;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= U'0' && text[at] <= U'9'; ++at) {
        value = value * 10 + (text[at] - U'0');
        // Tested after each digit, so the value multiplied next is at most 92233720368547758, and
        // ten times that plus 9 still fits 64 bits.
        if (value > 9223372036854775807 / 100) return {Value::text(text), Fault::NotAnInteger};
    }
    // No digits at all, or anything after them, even a blank, is a fault: "12 " is no integer
    // here.
    if (at == digits || at != text.size()) return {Value::text(text), Fault::NotAnInteger};
    // Going through unsigned keeps the low 32 bits: 2147483648 becomes -2147483648, and 4294967297
    // becomes 1.
    const auto wrapped = std::uint32_t(std::uint64_t(negative ? -value : value));
    return {Value(std::int32_t(wrapped))};
}

// The number val reads from a text: blanks before it, then an integer's sign and digits, or a
// real's with a point and a power of ten, as Free Pascal's val reads them; the place, from 1, of
// the first character that is no part of it (0 where none is), and its value.
struct ValRead {
    std::size_t bad = 0;
    double value = 0;
};

// One position moves through the text and, on failure, stands at the first character that does not
// fit: "12a" gives place 3, an empty text place 1, and "2.5" read as an integer place 2. The value
// is then 0.
ValRead valRead(const std::u32string& text, bool real) {
    std::size_t at = 0;
    const auto digit = [&] { return at < text.size() && text[at] >= U'0' && text[at] <= U'9'; };
    const auto digits = [&] {
        const std::size_t from = at;
        while (digit()) ++at;
        return at > from;
    };
    while (at < text.size() && (text[at] == U' ' || text[at] == U'\t')) ++at;
    const std::size_t start = at;
    if (at < text.size() && (text[at] == U'-' || text[at] == U'+')) ++at;
    // A real's digits may stand on one side of its point only: "2.", ".5".
    bool fine = digits();
    if (real && at < text.size() && text[at] == U'.') {
        ++at;
        // digits() must be called first: with the operands swapped, "2.5" would skip the call and
        // leave the 5 unread.
        fine = digits() || fine;
    }
    if (fine && real && at < text.size() && (text[at] == U'e' || text[at] == U'E')) {
        ++at;
        if (at < text.size() && (text[at] == U'-' || text[at] == U'+')) ++at;
        // The power's digits decide anew, so "1e" fails although its 1 was fine.
        fine = digits();
    }
    if (!fine || at < text.size()) return {at + 1, 0};
    std::string ascii;
    for (std::size_t k = start; k < at; ++k) ascii += char(text[k]);
    return {0, std::strtod(ascii.c_str(), nullptr)};
}

}  // namespace

// Must agree with standardFunction(): two for the operations that read right, three for those that
// also read third.
int standardOperandCount(Operation operation) {
    switch (operation) {
        case Operation::Power:
        case Operation::Max:
        case Operation::Min:
        case Operation::Concat:
        case Operation::StrWidth:
            return 2;
        case Operation::Concat3:
        case Operation::StrFixed:
            return 3;
        default:
            return 1;
    }
}

// Lets snprintf round to 15 digits, then places the point itself: 1234.5 gives the digits 12345
// and exponent 3, so four digits go before the point.
std::string floatText(double value) {
    if (value == 0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific.front() == '-';
    std::string digits;
    for (std::size_t k = negative ? 1 : 0; k < e; ++k)
        if (scientific[k] != '.') digits += scientific[k];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text = negative ? "-" : "";
    // The exponent is the one after rounding, so 999999999999999.9 is written "1E15".
    if (exponent >= 15 || exponent < -5) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        return text + "E" + std::to_string(exponent);
    }
    if (exponent < 0) return text + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) return text + digits + std::string(whole - digits.size(), '0');
    return text + digits.substr(0, whole) + "." + digits.substr(whole);
}

Outcome standardFunction(Operation operation, const Value& left, const Value& right,
                         const Value& third) {
    const double x = left.real();
    switch (operation) {
        case Operation::Exp:
            return real(std::exp(x));
        case Operation::Ln:
            return logarithm(x, 1);
        case Operation::Log10:
            return logarithm(x, std::log(10.0));
        case Operation::Log2:
            return logarithm(x, std::log(2.0));
        case Operation::Sin:
            return real(std::sin(x));
        case Operation::Cos:
            return real(std::cos(x));
        case Operation::Tan:
            return real(std::tan(x));
        case Operation::ArcTan:
            return real(std::atan(x));
        case Operation::ArcSin:
        case Operation::ArcCos:
            if (!(x >= -1 && x <= 1)) return {{}, Fault::ArcRange};
            return real(operation == Operation::ArcSin ? std::asin(x) : std::acos(x));
        case Operation::Power:
            return power(x, right.real());
        case Operation::Ceil:
            return integral(std::ceil(x));
        case Operation::Floor:
            return integral(std::floor(x));
        case Operation::Max:
        case Operation::Min: {
            // Written as negations so that the left operand stays on a tie or when either is NaN.
            const bool first =
                operation == Operation::Max ? !(right.real() > x) : !(right.real() < x);
            // Two integers give an integer; a mixed pair gives a real, so max(4, 3.5) is 4.0.
            if (left.type() == Type::Integer && right.type() == Type::Integer)
                return {first ? left : right};
            return {Value(first ? x : right.real())};
        }
        case Operation::Sign:
            return {Value(std::int32_t((x > 0) - (x < 0)))};
        case Operation::LowerCase:
        case Operation::UpperCase: {
            std::u32string text = left.text();
            for (char32_t& c : text) c = operation == Operation::LowerCase ? small(c) : capital(c);
            // A character stays a character, so the result keeps its operand's type.
            return {left.type() == Type::Char ? Value::character(text[0]) : Value::text(text)};
        }
        case Operation::Trim: {
            const std::u32string text = left.text();
            // All codes up to the blank's are cut, tabs and line ends among them; a text of
            // nothing else leaves from equal to to, and an empty string.
            std::size_t from = 0, to = text.size();
            while (from < to && text[from] <= U' ') ++from;
            while (to > from && text[to - 1] <= U' ') --to;
            return {Value::text(text.substr(from, to - from))};
        }
        case Operation::Concat:
            return {Value::text(left.text() + right.text())};
        case Operation::Concat3:
            return {Value::text(left.text() + right.text() + third.text())};
        case Operation::IntToStr:
            return {Value::text(decoded(std::to_string(left.integer())))};
        case Operation::StrToInt:
            return integerOf(left.text());
        case Operation::FloatToStr:
            return {Value::text(decoded(floatText(x)))};
        case Operation::ValInteger:
        case Operation::ValIntegerCode: {
            const ValRead read = valRead(left.text(), false);
            // The code and the value are separate operations, each reading the text anew. A bad
            // text gives its place here and the value 0 below, not a fault.
            if (operation == Operation::ValIntegerCode) return {Value(std::int32_t(read.bad))};
            return integral(read.value);
        }
        case Operation::ValReal:
        case Operation::ValRealCode: {
            const ValRead read = valRead(left.text(), true);
            if (operation == Operation::ValRealCode) return {Value(std::int32_t(read.bad))};
            return real(read.value);
        }
        case Operation::Str:
            return {Value::text(decoded(written(left)))};
        case Operation::StrWidth:
            return {Value::text(decoded(written(left, right.integer())))};
        case Operation::StrFixed:
            return {Value::text(decoded(written(left, right.integer(), third.integer())))};
        default:
            return {};
    }
}

}  // namespace swapdemo
