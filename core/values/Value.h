#pragma once

// A value of a Pascal program as a run keeps it, knowing its type, with Pascal's operations on
// values: the one place the run and the sub-steps take them from. How values are written is
// values/Written.h.

#include <cstdint>
#include <string>

namespace swapdemo {

// integer (and longint, the same 32 bits), real (a double) and boolean.
enum class Type : std::uint8_t { Integer, Real, Boolean };

// Why an operation gives no value: the run ends there with a run-time error.
enum class Fault : std::uint8_t {
    None,
    DivisionByZero,
    RealOverflow,  // a real beyond the largest a double holds
    NegativeRoot,
    IntegerRange,  // round or trunc of a real outside integer's range
};

// The run-time error's message: "Ошибка выполнения: деление на ноль."
std::string faultText(Fault fault);

class Value {
public:
    constexpr Value() = default;
    // An integer; a real; a boolean by truth().
    constexpr Value(std::int32_t integer) : integer_(integer) {}
    constexpr Value(double real) : type_(Type::Real), real_(real) {}
    static constexpr Value truth(bool value) {
        Value made;
        made.type_ = Type::Boolean;
        made.truth_ = value;
        return made;
    }

    Type type() const { return type_; }
    std::int32_t integer() const { return integer_; }
    // A real's value, or an integer's promoted to real, as Pascal promotes it.
    double real() const { return type_ == Type::Real ? real_ : double(integer_); }
    bool truth() const { return truth_; }

    // The same type and the same value.
    bool operator==(const Value& other) const;

private:
    Type type_ = Type::Integer;
    union {
        std::int32_t integer_ = 0;
        double real_;
        bool truth_;
    };
};

// A value as a variable of the type holds it: an integer given to a real becomes a real.
Value converted(const Value& value, Type type);

// An operation of an expression on its operands' values. Which operands each takes, and of which
// types, the parser has checked; an integer meets a real as a real.
enum class Operation : std::uint8_t {
    Literal,   // value
    Variable,  // the variable whose cell is value's integer
    Negate,
    Abs,
    Sqr,
    Sqrt,
    Round,  // to the nearest integer, a half to the even one, as Free Pascal rounds
    Trunc,
    Int,
    Frac,
    Add,
    Subtract,
    Multiply,
    Divide,  // "/": always a real
    Div,
    Mod,
    Group,  // brackets the source puts around the operand before it: changes no value
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    And,
    Or,
    Xor,
    Not,
    Odd,
};

// How many operands an operation takes: none for a literal or a variable.
int operandCount(Operation operation);

// The value an operation gives, or the fault that stops it (right unused by one that takes one
// operand). Integers wrap around as Pascal's integer without overflow checks; div truncates
// toward zero and mod takes the dividend's sign.
struct Outcome {
    Value value;
    Fault fault = Fault::None;

    explicit operator bool() const { return fault == Fault::None; }
    const Value& operator*() const { return value; }
    const Value* operator->() const { return &value; }
    bool operator==(const Outcome&) const = default;
};
Outcome apply(Operation operation, const Value& left, const Value& right);

}  // namespace swapdemo
