/*
 * Works out one Pascal operation on operands that are already evaluated and gives back either its
 * value or the fault that stops it. Control enters at apply, which hands standard functions on
 * first, then sets, and only then settles the rest, because operators such as + and = are shared
 * by numbers, texts and sets and are told apart by the operands' types. Below it stand helpers by
 * kind of operand: texts, comparisons, reals, integers and sets. Results that may leave their
 * type's range pass through small gates that either wrap them or turn them into a fault. No state
 * is kept between calls, so an outcome depends on the operands alone.
 */
#include "values/Operations.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "values/StandardFunctions.h"

namespace swapdemo {

namespace {

// Wrapping 32-bit arithmetic, as Pascal's integer without overflow checks.
std::int32_t wrap(std::int64_t value) {
    // The step through unsigned keeps the low 32 bits: 2147483648 comes out as -2147483648, and
    // 4294967296 as 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

Outcome real(double value) {
    // Infinity and NaN both end here as RealOverflow, so a real that leaves through this gate is
    // finite. A domain error that deserves its own fault has to be caught before the call.
    if (!std::isfinite(value)) return {{}, Fault::RealOverflow};
    return {Value(value), Fault::None};
}

// A real beyond integer's range has no integer to round or cut to.
Outcome integral(double value) {
    // Written as a negated "inside" test so that NaN, for which every comparison is false, is
    // refused too. The cast below is undefined in C++ for a value out of range, so the test must
    // come first. Both bounds are exact as doubles, the upper one excluded.
    if (!(value >= -2147483648.0 && value < 2147483648.0)) return {{}, Fault::IntegerRange};
    return {Value(std::int32_t(value)), Fault::None};
}

// A character there is: a code up to the last of Unicode, not half of a UTF-16 pair.
Outcome character(std::int64_t code) {
    if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {{}, Fault::CharacterRange};
    return {Value::character(char32_t(code))};
}

// Small and capital letters lie 32 codes apart in both ranges, а to я as well as a to z. The
// letter ё stands outside its alphabet's run at another distance, hence its own line. Any other
// character comes back unchanged.
char32_t capital(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я')) return c - 32;
    if (c == U'ё') return U'Ё';
    return c;
}

// Positions from 1 as a place in the string, within it: before the first for 1 or less.
std::size_t place(const std::u32string& text, std::int32_t position) {
    // The subtraction is done in 64 bits, since the lowest integer less 1 would overflow in 32. In
    // a text of 5 characters, position 0 gives place 0, 3 gives 2 and 9 gives 5, the end. Staying
    // within the size matters because substr and insert throw for a place beyond it.
    return std::size_t(
        std::clamp<std::int64_t>(std::int64_t(position) - 1, 0, std::int64_t(text.size())));
}

// The operands change roles with the operation: left is the string worked on, except for Pos and
// Insert, where it is the part and right is the whole string.
Outcome textOperation(Operation operation, const Value& left, const Value& right,
                      const Value& third) {
    std::u32string text = left.text();
    switch (operation) {
        case Operation::UpCase:
            for (char32_t& c : text) c = capital(c);
            // A character stays a character and a string stays a string, so the result keeps the
            // operand's type.
            return {left.type() == Type::Char ? Value::character(text[0]) : Value::text(text)};
        case Operation::Length:
            return {Value(std::int32_t(text.size()))};
        case Operation::Copy: {
            // A negative count becomes 0, as its cast to an unsigned size would otherwise take the
            // whole rest. substr cuts a count that is too long: copy('abcde', 4, 10) starts at
            // place 3 and gives 'de'.
            const std::size_t from = place(text, right.integer());
            return {Value::text(
                text.substr(from, std::size_t(std::max<std::int32_t>(third.integer(), 0))))};
        }
        case Operation::Pos: {
            const std::u32string whole = right.text();
            // find would report an empty part at place 0, which would come out as position 1; here
            // an empty part counts as not found and gives 0. Otherwise 'cd' in 'abcde' is found at
            // 2 and gives 3.
            const std::size_t at = text.empty() ? std::u32string::npos : whole.find(text);
            return {Value(std::int32_t(at == std::u32string::npos ? 0 : at + 1))};
        }
        case Operation::Index:
            if (right.integer() < 1 || std::size_t(right.integer()) > text.size())
                return {{}, Fault::StringIndex};
            return {Value::character(text[std::size_t(right.integer()) - 1])};
        case Operation::Delete:
            // Unlike copy and insert, the start is not moved to the nearest end: outside the
            // string, or with a count of 0 or less, the text stays whole. A count past the end is
            // cut by erase.
            if (right.integer() >= 1 && std::size_t(right.integer()) <= text.size() &&
                third.integer() > 0)
                text.erase(std::size_t(right.integer()) - 1, std::size_t(third.integer()));
            return {Value::text(text)};
        case Operation::Insert: {
            std::u32string into = right.text();
            into.insert(place(into, third.integer()), text);
            return {Value::text(into)};
        }
        default:  // "+" joins
            return {Value::text(text + right.text())};
    }
}

// Reduces the two operands to one number, below, at or above zero, and then reads each comparison
// off its sign. An integer against a real misses the first branch and is compared as two reals in
// the last. Texts compare by character codes, and a text that begins another is the smaller.
Outcome compared(Operation operation, const Value& left, const Value& right) {
    int order = 0;
    if ((left.type() == Type::Integer && right.type() == Type::Integer) ||
        left.type() == Type::Enum)
        order = (left.integer() > right.integer()) - (left.integer() < right.integer());
    else if (left.type() == Type::Boolean)
        order = int(left.truth()) - int(right.truth());
    else if (isText(left.type()))
        order = left.text().compare(right.text());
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
        // GreaterOrEqual, the one comparison left of the six that apply sends here.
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
            // Must come before the division: the quotient would be infinite or NaN, and real would
            // report it as an overflow. Negative zero equals 0 and is caught as well.
            if (b == 0) return {{}, Fault::DivisionByZero};
            return real(a / b);
    }
}

// The operands are 32-bit integers widened to 64, so no step overflows before wrap: even the
// largest product, -2147483648 squared, is 2 to the power 62. Thus 2147483647 + 1 wraps to
// -2147483648, and sqr(65536) to 0.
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
            // The widening matters here too: -2147483648 div -1 is 2147483648, which 32-bit
            // division could not hold; it wraps back to -2147483648.
            return {Value(wrap(a / b))};  // C++ truncates toward zero, as Pascal's div
        // Mod, and whatever else apply lets through: a new integer operation needs its own case
        // above. -7 mod 3 gives -1.
        default:
            if (b == 0) return {{}, Fault::DivisionByZero};
            return {Value(wrap(a % b))};  // the dividend's sign, as Pascal's mod
    }
}

}  // namespace

// None leaves the switch and gives an empty text. There is no default, so a compiler can warn when
// a new fault has no case here.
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
        case Fault::CharacterRange:
            return "Ошибка выполнения: символа с таким кодом нет.";
        case Fault::StringIndex:
            return "Ошибка выполнения: номер символа вне строки.";
        case Fault::ArrayIndex:
            return "Ошибка выполнения: индекс вне границ массива.";
        case Fault::ColumnIndex:
            return "Ошибка выполнения: второй индекс вне границ массива.";
        case Fault::FieldIndex:
            return "Ошибка выполнения: индекс вне границ поля-массива.";
        case Fault::UnsetElement:
            return "Ошибка выполнения: элемент массива читается раньше, чем получил значение.";
        case Fault::UnsetVariable:
            return "Ошибка выполнения: переменная читается раньше, чем получила значение.";
        case Fault::NoResult:
            return "Ошибка выполнения: функция закончилась, не получив значения.";
        case Fault::StackOverflow:
            return "Ошибка выполнения: переполнение стека.";
        case Fault::BadInput:
            return "Ошибка выполнения: во вводе не то, что читается.";
        case Fault::OutOfRange:
            return "Ошибка выполнения: значение вне диапазона типа.";
        case Fault::SetMember:
            return "Ошибка выполнения: элемент множества вне диапазона от 0 до 255.";
        case Fault::EnumRange:
            return "Ошибка выполнения: значения перечисления закончились.";
        case Fault::Logarithm:
            return "Ошибка выполнения: логарифм числа, не большего нуля: его берут только от "
                   "положительного.";
        case Fault::ArcRange:
            return "Ошибка выполнения: arcsin и arccos берут от чисел от -1 до 1.";
        case Fault::PowerDomain:
            return "Ошибка выполнения: power отрицательного числа в дробной степени или нуля в "
                   "отрицательной.";
        case Fault::NotAnInteger:
            return "Ошибка выполнения: strtoint: в тексте не целое число.";
        case Fault::FileName:
        case Fault::NoFolder:
        case Fault::NoFile:
        case Fault::FileTooLarge:
        case Fault::FileNotWritten:
        case Fault::FileNotOpen:
        case Fault::FileNotForReading:
        case Fault::FileNotForWriting:
        case Fault::FileNotAssigned:
            return "Ошибка выполнения: файл не открывается.";
    }
    return {};
}

// apply relies on this count to tell whether the right operand has a say in choosing real or
// integer arithmetic, so a wrong count can change a result's type. Literal and Variable count 0,
// although apply expects their value in left.
int operandCount(Operation operation) {
    if (isStandardFunction(operation)) return standardOperandCount(operation);
    switch (operation) {
        case Operation::Literal:
        case Operation::Variable:
        case Operation::RandomReal:
        case Operation::Randomize:
        case Operation::EndOfInput:
        case Operation::EndOfLine:
        case Operation::FileEnd:
        case Operation::FileLineEnd:
        case Operation::KeyPressed:
        case Operation::WhereX:
        case Operation::WhereY:
        case Operation::Shortcut:
        case Operation::Field:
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
        case Operation::Ord:
        case Operation::Chr:
        case Operation::Succ:
        case Operation::Pred:
        case Operation::UpCase:
        case Operation::Length:
        // One operand only, the value looked for: the values it is looked for among are held by
        // the node, unlike InSet, whose set is an operand.
        case Operation::In:
        case Operation::Element:
        case Operation::ElementField:
        case Operation::Row:
        case Operation::FieldIndex:
        case Operation::RandomInteger:
            return 1;
        case Operation::Copy:
        case Operation::Delete:
        case Operation::Insert:
            return 3;
        case Operation::MatrixElement:
            return 2;
        // The set built so far, then the low and the high end of the range.
        case Operation::MemberRange:
            return 3;
        // The two-sided operators, Pos and Index, and the set operations that take a set and one
        // member. An operation added without a case is counted here.
        default:
            return 2;
    }
}

namespace {

// The union, the difference, the intersection of two sets; their comparisons, = and <> as
// sets, <= and >= as subsets; a member in or out; the fault of a member outside 0..255.
Outcome setOperation(Operation operation, const Value& left, const Value& right,
                     const Value& third) {
    // A member's place in the set by its ordinal, or nothing outside 0 to largestMember. Each use
    // must test the result before indexing with it.
    const auto member = [](const Value& value) -> std::optional<std::size_t> {
        const std::int32_t ordinal = value.ordinal();
        if (ordinal < 0 || ordinal > largestMember) return std::nullopt;
        return std::size_t(ordinal);
    };
    // InSet is the one operation here with its set on the right; the others have it on the left.
    // The members are a working copy, changed below and wrapped up again with the set's own type.
    const Type type = operation == Operation::InSet ? right.type() : left.type();
    Members members = operation == Operation::InSet ? right.members() : left.members();
    switch (operation) {
        case Operation::InSet: {
            // A value no set can hold is simply not a member: 300 in s is false, not a fault.
            const std::optional<std::size_t> at = member(left);
            return {Value::truth(at && members[*at])};
        }
        case Operation::Include:
        case Operation::Member:
        case Operation::Exclude: {
            const std::optional<std::size_t> at = member(right);
            // Unlike InSet, this is a fault, for Exclude as well; the offending ordinal travels in
            // index.
            if (!at) return {{}, Fault::SetMember, 0, right.ordinal()};
            members[*at] = operation != Operation::Exclude;
            return {Value::set(type, members)};
        }
        case Operation::MemberRange: {
            const std::optional<std::size_t> low = member(right), high = member(third);
            // A range written backwards adds nothing, and this is settled before the ends are
            // checked: [300..5] leaves the set as it was, while [5..300] is a fault that names
            // 300.
            if (right.ordinal() > third.ordinal()) return {Value::set(type, members)};
            if (!low) return {{}, Fault::SetMember, 0, right.ordinal()};
            if (!high) return {{}, Fault::SetMember, 0, third.ordinal()};
            for (std::size_t i = *low; i <= *high; ++i) members[i] = true;
            return {Value::set(type, members)};
        }
        case Operation::Add:
            return {Value::set(type, members | right.members())};
        case Operation::Subtract:
            return {Value::set(type, members & ~right.members())};
        case Operation::Multiply:
            return {Value::set(type, members & right.members())};
        case Operation::Equal:
            return {Value::truth(members == right.members())};
        case Operation::NotEqual:
            return {Value::truth(members != right.members())};
        case Operation::LessOrEqual:
            // A subset leaves nothing once the other set's members are taken out: [1, 2] without
            // [1, 2, 3] is empty, so <= holds. The default below is the same test with the sides
            // exchanged.
            return {Value::truth((members & ~right.members()).none())};
        default:
            return {Value::truth((right.members() & ~members).none())};
    }
}

}  // namespace

// The order of the tests is part of the logic. Sets must leave before the switch, or their = and
// <= would reach compared and their + the arithmetic. InSet is named apart because its left
// operand is the member, not the set.
Outcome apply(Operation operation, const Value& left, const Value& right, const Value& third) {
    if (isStandardFunction(operation)) return standardFunction(operation, left, right, third);
    if (isSet(left.type()) || operation == Operation::InSet)
        return setOperation(operation, left, right, third);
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
            // Both operands are values by now, so nothing is skipped here; skipping the right one
            // is the job of Shortcut, before this call.
            return {Value::truth(left.truth() && right.truth())};
        case Operation::Or:
            return {Value::truth(left.truth() || right.truth())};
        case Operation::Xor:
            return {Value::truth(left.truth() != right.truth())};
        case Operation::Not:
            return {Value::truth(!left.truth())};
        case Operation::Odd:
            // Compared with 0 and not with 1, because the remainder takes the dividend's sign: -3
            // % 2 is -1.
            return {Value::truth(left.integer() % 2 != 0)};
        case Operation::Sqrt:
            if (left.real() < 0) return {{}, Fault::NegativeRoot};
            return real(std::sqrt(left.real()));
        case Operation::Round:
            // nearbyint follows the current rounding mode, by default a half to the even
            // neighbour: 2.5 gives 2 and 3.5 gives 4. Rounding comes before the range check, so
            // 2147483647.4 still fits and 2147483647.5 does not.
            return integral(std::nearbyint(left.real()));
        case Operation::Trunc:
            return integral(std::trunc(left.real()));
        case Operation::Int:
            // Cuts like Trunc but stays a real, so integer's range does not limit it.
            return real(std::trunc(left.real()));
        case Operation::Frac:
            // Keeps the number's sign: -2.75 gives -0.75.
            return real(left.real() - std::trunc(left.real()));
        case Operation::Ord:
            return {Value(left.ordinal())};
        case Operation::Chr:
            return character(left.integer());
        case Operation::Succ:
        case Operation::Pred: {
            // The step is added in 64 bits, so the neighbour of an extreme value is still exact
            // when it is checked or wrapped.
            const std::int64_t step = operation == Operation::Succ ? 1 : -1;
            // Faults past either end of Unicode and also at the surrogates: the successor of
            // U+D7FF is refused, not moved on to U+E000.
            if (left.type() == Type::Char) return character(std::int64_t(left.character()) + step);
            if (left.type() == Type::Enum) {
                const std::int64_t next = left.integer() + step;
                // Values count from 0. For an enumeration of 3, succ of the last gives next = 3
                // and a fault that carries the count 3 and the ordinal 3.
                if (next < 0 || next >= left.valuesCount())
                    return {{},
                            Fault::EnumRange,
                            std::uint64_t(left.valuesCount()),
                            std::int32_t(next)};
                return {Value::enumerated(std::int32_t(next), left.text())};
            }
            // Integers have no end here: succ(2147483647) wraps to -2147483648.
            return {Value(wrap(std::int64_t(left.integer()) + step))};
        }
        case Operation::UpCase:
        case Operation::Length:
        case Operation::Copy:
        case Operation::Pos:
        case Operation::Index:
        case Operation::Delete:
        case Operation::Insert:
            return textOperation(operation, left, right, third);
        default:
            break;
    }
    // Add is missing from the switch because it also serves numbers; a text on the left makes it a
    // join.
    if (operation == Operation::Add && isText(left.type()))
        return textOperation(operation, left, right, third);
    // "/" is real even between integers, so 1 / 2 gives 0.5. Otherwise one real operand is enough,
    // but right counts only where the operation takes two. Negate, Abs and Sqr still have right
    // read, as the default Value, and ignore it.
    if (operation == Operation::Divide || left.type() == Type::Real ||
        (operandCount(operation) == 2 && right.type() == Type::Real))
        return realArithmetic(operation, left.real(), right.real());
    return integerArithmetic(operation, left.integer(), right.integer());
}

}  // namespace swapdemo
