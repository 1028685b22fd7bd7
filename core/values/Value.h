#pragma once

// A value of a Pascal program as a run keeps it, knowing its type, with Pascal's operations on
// values: the one place the run and the sub-steps take them from. How values are written is
// values/Written.h.

#include <cstddef>
#include <cstdint>
#include <string>

namespace swapdemo {

// integer (and longint, the same 32 bits), real (a double), boolean, char (one Unicode character)
// and string (up to longestString characters).
enum class Type : std::uint8_t { Integer, Real, Boolean, Char, String };

// A string holds at most this many characters; what goes past it is cut off, as Pascal's
// string cuts it.
inline constexpr std::size_t longestString = 255;

// The type's name as a program declares it: "integer", "real", "boolean", "char", "string".
const char* typeName(Type type);

// A character or a string: what "+" joins and strings compare with.
inline bool isText(Type type) { return type == Type::Char || type == Type::String; }

// Why an operation gives no value: the run ends there with a run-time error.
enum class Fault : std::uint8_t {
    None,
    DivisionByZero,
    RealOverflow,  // a real beyond the largest a double holds
    NegativeRoot,
    IntegerRange,    // round or trunc of a real outside integer's range
    CharacterRange,  // chr, succ or pred beyond the characters there are
    StringIndex,     // s[i] with no i-th character in s
};

// The run-time error's message: "Ошибка выполнения: деление на ноль."
std::string faultText(Fault fault);

class Value {
public:
    Value() = default;
    // An integer; a real; a boolean by truth(), a character by character(), a string by text().
    Value(std::int32_t integer) : integer_(integer) {}
    Value(double real) : type_(Type::Real), real_(real) {}
    static Value truth(bool value);
    static Value character(char32_t value);
    // Cut to longestString characters.
    static Value text(std::u32string value);

    Type type() const { return type_; }
    std::int32_t integer() const { return integer_; }
    // A real's value, or an integer's promoted to real, as Pascal promotes it.
    double real() const { return type_ == Type::Real ? real_ : double(integer_); }
    bool truth() const { return truth_; }
    char32_t character() const { return character_; }
    // A string's characters, or a character's as a string of one, as Pascal joins and compares
    // them.
    std::u32string text() const {
        return type_ == Type::Char ? std::u32string(1, character_) : text_;
    }
    // An ordinal's place: an integer itself, a character's code, a boolean's 0 or 1.
    std::int32_t ordinal() const;

    // The same type and the same value.
    bool operator==(const Value& other) const;

private:
    Type type_ = Type::Integer;
    union {
        std::int32_t integer_ = 0;
        double real_;
        bool truth_;
        char32_t character_;
    };
    std::u32string text_;
};

// A value as a variable of the type holds it: an integer given to a real becomes a real, a
// character given to a string a string of one.
Value converted(const Value& value, Type type);

// A type's plainest value: 0, 0.0, false, a blank, an empty string.
Value initial(Type type);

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
    Ord,
    Chr,
    Succ,
    Pred,
    UpCase,  // Latin and Cyrillic small letters as capitals
    Length,
    Copy,    // copy(s, i, n): n characters from the i-th
    Pos,     // pos(part, s): where part first stands in s, 0 where it does not
    Index,   // s[i]: the i-th character
    Delete,  // delete(s, i, n) as the string it leaves
    Insert,  // insert(part, s, i) as the string it makes
};

// How many operands an operation takes: none for a literal or a variable, up to three.
int operandCount(Operation operation);

// The value an operation gives, or the fault that stops it (the operands it does not take
// unused). Integers wrap around as Pascal's integer without overflow checks; div truncates
// toward zero and mod takes the dividend's sign. copy, delete and insert treat positions outside
// the string as Pascal does: copy and insert from the nearest end, delete nothing.
struct Outcome {
    Value value;
    Fault fault = Fault::None;

    explicit operator bool() const { return fault == Fault::None; }
    const Value& operator*() const { return value; }
    const Value* operator->() const { return &value; }
    bool operator==(const Outcome&) const = default;
};
Outcome apply(Operation operation, const Value& left, const Value& right = {},
              const Value& third = {});

}  // namespace swapdemo
