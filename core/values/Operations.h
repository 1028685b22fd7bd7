#pragma once

// Pascal's operations on values and the run-time faults that stop them: the one place the run
// and the sub-steps take them from.

#include <cstdint>
#include <string>

#include "values/Value.h"

namespace swapdemo {

// Why an operation gives no value: the run ends there with a run-time error.
enum class Fault : std::uint8_t {
    None,
    DivisionByZero,
    RealOverflow,  // a real beyond the largest a double holds
    NegativeRoot,
    IntegerRange,    // round or trunc of a real outside integer's range
    CharacterRange,  // chr, succ or pred beyond the characters there are
    StringIndex,     // s[i] with no i-th character in s
    ArrayIndex,      // a[i] with i outside the array's bounds, a matrix's first index
    ColumnIndex,     // a[i, j] with j outside the matrix's second bounds
    FieldIndex,      // p.marks[i] with i outside the array field's bounds (its first as place)
    UnsetElement,    // a[i] read before it was given a value (its place among the elements)
    UnsetVariable,   // a variable read before it was given a value
    NoResult,        // a function ended without giving its result a value
    StackOverflow,   // more calls under way than the run has room for
    BadInput,        // a word of the input that is no value of the type read (PascalInput.h)
    OutOfRange,      // a value outside the range of its variable's type, 300 for a byte
    SetMember,       // a set's member outside 0..255 (the value as index)
    EnumRange,       // succ or pred past an enumeration's values (their count as array)
    Logarithm,       // ln, log10 or log2 of a number not above zero
    ArcRange,        // arcsin or arccos of a number outside -1..1
    PowerDomain,     // power of a negative number to a fraction, or of zero to below zero
    NotAnInteger,    // strtoint of a text that is no integer (the text as value)
    // A file's, by its slot among the program's files (the array):
    FileName,           // a name with a folder in it, or one that climbs out
    NoFolder,           // a program without a folder of its own opens a file
    NoFile,             // reset of a file that is not there
    FileTooLarge,       // a file beyond the largest a run reads or writes
    FileNotWritten,     // the disk did not take it
    FileNotOpen,        // a read or a write of a file not open, or eof of one
    FileNotForReading,  // a read of a file open for writing
    FileNotForWriting,  // a write to a file open for reading
    FileNotAssigned,    // reset, rewrite or append before assign
};

// A file's fault, FileName to FileNotAssigned.
inline bool isFileFault(Fault fault) {
    return fault >= Fault::FileName && fault <= Fault::FileNotAssigned;
}

// The run-time error's message: "Ошибка выполнения: деление на ноль."; an array's faults name
// the element, which only the program knows (Program.h).
std::string faultText(Fault fault);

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
    Copy,           // copy(s, i, n): n characters from the i-th
    Pos,            // pos(part, s): where part first stands in s, 0 where it does not
    Index,          // s[i]: the i-th character
    Delete,         // delete(s, i, n) as the string it leaves
    Insert,         // insert(part, s, i) as the string it makes
    Element,        // a[i]: the element of the array the node describes at the index operand
    MatrixElement,  // a[i, j]: the element of the matrix the node describes at the two indices
    Field,          // p.name: the field, by its place (value), of the record the node describes
    ElementField,   // a[i].name: the field, by its place (value), of the array's element at i
    Row,            // m[i] as a whole: where its first element stands among the elements
    FieldIndex,     // p.marks[i]'s i as its element's place among the record's fields: the
                    // node's shape the array field's bounds, first the place of its first
    RandomInteger,  // random(n): a whole number from 0 to n - 1
    RandomReal,     // random: a real from 0 up to 1
    Randomize,      // a generator's state drawn from the clock: randomize
    In,             // x in [1, 3..5]: whether the operand is among the values the node holds
    InSet,          // x in s: whether the left operand is a member of the set on the right
    Include,        // the set with one member more: include(s, x)
    Member,         // the same, a member of a set as written: [a, b]'s b
    MemberRange,    // the set with the members from the second operand to the third: [a..b]
    Exclude,        // the set without a member: exclude(s, x)
    EndOfInput,     // eof: whether the run's input has nothing left to read
    EndOfLine,      // eoln: whether the input's next character ends a line
    FileEnd,        // eof(f): whether the file of the node's slot (value) has nothing left
    FileLineEnd,    // eoln(f): whether that file's next character ends a line
    KeyPressed,     // keypressed: whether a key pressed waits to be read
    WhereX,         // wherex: the program's screen's cursor's column in its window, from 1
    WhereY,         // wherey: its row
    // The system unit's functions of reals, and the math unit's (values/StandardFunctions.h,
    // from here to ValRealCode):
    Exp,
    Ln,
    Sin,
    Cos,
    ArcTan,
    Tan,
    ArcSin,
    ArcCos,
    Log10,
    Log2,
    Power,  // power(x, y): x to the power y
    Ceil,   // the least integer not below: an integer
    Floor,  // the largest integer not above: an integer
    Max,    // of two numbers: an integer of integers, else a real
    Min,
    Sign,  // -1, 0 or 1 as the number is below, at or above zero
    // Of texts: the system unit's and the sysutils unit's.
    LowerCase,   // Latin and Cyrillic capitals as small letters
    UpperCase,   // the same as upcase, of a string
    Trim,        // without the blanks and control characters at either end
    Concat,      // concat(a, b): the two joined
    Concat3,     // concat(a, b, c)
    IntToStr,    // an integer's digits
    StrToInt,    // the integer a text writes, blanks before it allowed
    FloatToStr,  // a real in at most 15 digits, as Free Pascal's FloatToStr
    // str(x, s), str(x:w, s), str(x:w:d, s): x as write writes it, with the width and the
    // decimals.
    Str,
    StrWidth,
    StrFixed,
    // val(s, x, code): the integer or the real s writes, 0 where it writes none; the place of
    // the first character that is no part of it, 0 where all are.
    ValInteger,
    ValReal,
    ValIntegerCode,
    ValRealCode,
    // No operation: stands after the left operand of an and or an or, as far as its value (an
    // integer) before that operation. A left operand that already decides the value (false
    // before and, true before or) skips the right one, as Free Pascal's short-circuit
    // evaluation does.
    Shortcut,
};

// How many operands an operation takes: none for a literal, a variable, random or randomize, up
// to three.
int operandCount(Operation operation);

// The value an operation gives, or the fault that stops it (the operands it does not take
// unused). Integers wrap around as Pascal's integer without overflow checks; div truncates
// toward zero and mod takes the dividend's sign. copy, delete and insert treat positions outside
// the string as Pascal does: copy and insert from the nearest end, delete nothing.
struct Outcome {
    Value value;
    Fault fault = Fault::None;
    // An array's fault: the array, by its variable, and the index; a variable's: the variable;
    // a function's: the routine.
    std::uint64_t array = 0;
    std::int32_t index = 0;
    // A record's field outside its range: its place among the record's (or the array's) cells.
    std::int64_t place = -1;

    explicit operator bool() const { return fault == Fault::None; }
    const Value& operator*() const { return value; }
    const Value* operator->() const { return &value; }
    bool operator==(const Outcome&) const = default;
};
// Of the operations that do not need the run's memory or its generator (Element and the random
// ones do: the run fetches them, run/ExpressionValue.h).
Outcome apply(Operation operation, const Value& left, const Value& right = {},
              const Value& third = {});

}  // namespace swapdemo
