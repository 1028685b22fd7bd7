#include "values/Value.h"

#include <cmath>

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

}  // namespace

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

}  // namespace swapdemo
