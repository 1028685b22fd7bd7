#include "values/Value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "values/Decimal.h"

namespace swapdemo {

namespace {

// Wrapping 32-bit arithmetic, as Pascal's integer without overflow checks.
std::int32_t wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

Outcome real(double value) {
    if (!std::isfinite(value)) return {{}, Fault::RealOverflow};
    return {Value(value), Fault::None};
}

// A real beyond integer's range has no integer to round or cut to.
Outcome integral(double value) {
    if (!(value >= -2147483648.0 && value < 2147483648.0)) return {{}, Fault::IntegerRange};
    return {Value(std::int32_t(value)), Fault::None};
}

Outcome compared(Operation operation, const Value& left, const Value& right) {
    int order = 0;
    if (left.type() == Type::Integer && right.type() == Type::Integer)
        order = (left.integer() > right.integer()) - (left.integer() < right.integer());
    else if (left.type() == Type::Boolean)
        order = int(left.truth()) - int(right.truth());
    else
        order = (left.real() > right.real()) - (left.real() < right.real());
    bool result = false;
    switch (operation) {
        case Operation::Equal:
            result = order == 0;
            break;
        case Operation::NotEqual:
            result = order != 0;
            break;
        case Operation::Less:
            result = order < 0;
            break;
        case Operation::Greater:
            result = order > 0;
            break;
        case Operation::LessOrEqual:
            result = order <= 0;
            break;
        default:
            result = order >= 0;
            break;
    }
    return {Value::truth(result), Fault::None};
}

// An operation of numbers on reals: one of its operands is a real, or it is "/".
Outcome realArithmetic(Operation operation, double a, double b) {
    switch (operation) {
        case Operation::Negate:
            return real(-a);
        case Operation::Abs:
            return real(std::fabs(a));
        case Operation::Sqr:
            return real(a * a);
        case Operation::Add:
            return real(a + b);
        case Operation::Subtract:
            return real(a - b);
        case Operation::Multiply:
            return real(a * b);
        default:
            if (b == 0) return {{}, Fault::DivisionByZero};
            return real(a / b);
    }
}

Outcome integerArithmetic(Operation operation, std::int64_t a, std::int64_t b) {
    switch (operation) {
        case Operation::Negate:
            return {Value(wrap(-a))};
        case Operation::Abs:
            return {Value(wrap(a < 0 ? -a : a))};
        case Operation::Sqr:
            return {Value(wrap(a * a))};
        case Operation::Add:
            return {Value(wrap(a + b))};
        case Operation::Subtract:
            return {Value(wrap(a - b))};
        case Operation::Multiply:
            return {Value(wrap(a * b))};
        case Operation::Div:
            if (b == 0) return {{}, Fault::DivisionByZero};
            return {Value(wrap(a / b))};  // C++ truncates toward zero, as Pascal's div
        default:
            if (b == 0) return {{}, Fault::DivisionByZero};
            return {Value(wrap(a % b))};  // the dividend's sign, as Pascal's mod
    }
}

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

}  // namespace

std::string padded(std::string text, std::int32_t width) {
    width = std::clamp(width, 0, widestField);
    std::size_t length = 0;
    for (const char c : text) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (length < std::size_t(width)) text.insert(0, std::size_t(width) - length, ' ');
    return text;
}

std::string faultText(Fault fault) {
    switch (fault) {
        case Fault::None:
            break;
        case Fault::DivisionByZero:
            return "Ошибка выполнения: деление на ноль.";
        case Fault::RealOverflow:
            return "Ошибка выполнения: вещественное число вышло за пределы типа real.";
        case Fault::NegativeRoot:
            return "Ошибка выполнения: квадратный корень из отрицательного числа.";
        case Fault::IntegerRange:
            return "Ошибка выполнения: число вне диапазона integer, от -2147483648 до "
                   "2147483647.";
    }
    return {};
}

bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Integer:
            return integer_ == other.integer_;
        case Type::Real:
            return real_ == other.real_ || (std::isnan(real_) && std::isnan(other.real_));
        case Type::Boolean:
            return truth_ == other.truth_;
    }
    return false;
}

Value converted(const Value& value, Type type) {
    if (type == Type::Real && value.type() == Type::Integer) return Value(value.real());
    return value;
}

int operandCount(Operation operation) {
    switch (operation) {
        case Operation::Literal:
        case Operation::Variable:
            return 0;
        case Operation::Negate:
        case Operation::Abs:
        case Operation::Sqr:
        case Operation::Sqrt:
        case Operation::Round:
        case Operation::Trunc:
        case Operation::Int:
        case Operation::Frac:
        case Operation::Group:
        case Operation::Not:
        case Operation::Odd:
            return 1;
        default:
            return 2;
    }
}

Outcome apply(Operation operation, const Value& left, const Value& right) {
    switch (operation) {
        case Operation::Literal:
        case Operation::Variable:
        case Operation::Group:
            return {left};
        case Operation::Equal:
        case Operation::NotEqual:
        case Operation::Less:
        case Operation::Greater:
        case Operation::LessOrEqual:
        case Operation::GreaterOrEqual:
            return compared(operation, left, right);
        case Operation::And:
            return {Value::truth(left.truth() && right.truth())};
        case Operation::Or:
            return {Value::truth(left.truth() || right.truth())};
        case Operation::Xor:
            return {Value::truth(left.truth() != right.truth())};
        case Operation::Not:
            return {Value::truth(!left.truth())};
        case Operation::Odd:
            return {Value::truth(left.integer() % 2 != 0)};
        case Operation::Sqrt:
            if (left.real() < 0) return {{}, Fault::NegativeRoot};
            return real(std::sqrt(left.real()));
        case Operation::Round:
            return integral(std::nearbyint(left.real()));
        case Operation::Trunc:
            return integral(std::trunc(left.real()));
        case Operation::Int:
            return real(std::trunc(left.real()));
        case Operation::Frac:
            return real(left.real() - std::trunc(left.real()));
        default:
            break;
    }
    if (operation == Operation::Divide || left.type() == Type::Real ||
        (operandCount(operation) == 2 && right.type() == Type::Real))
        return realArithmetic(operation, left.real(), right.real());
    return integerArithmetic(operation, left.integer(), right.integer());
}

std::string written(const Value& value, std::optional<std::int32_t> width,
                    std::optional<std::int32_t> decimals) {
    const std::int32_t field = std::clamp(width.value_or(0), 0, widestField);
    switch (value.type()) {
        case Type::Integer:
            return padded(decimal(value.integer()), field);
        case Type::Boolean:
            return padded(value.truth() ? "TRUE" : "FALSE", field);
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

}  // namespace swapdemo
