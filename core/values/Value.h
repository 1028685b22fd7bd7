#pragma once

// A value of a Pascal program as a run keeps it, knowing its type. Pascal's operations on values
// are values/Operations.h; how values are written, values/Written.h.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

namespace swapdemo {

// integer (and longint, the same 32 bits), real (a double), boolean, char (one Unicode character),
// string (up to longestString characters), sets of numbers and of characters, each of the
// ordinals 0 to 255, and the values of an enumeration, (red, green, blue).
enum class Type : std::uint8_t { Integer, Real, Boolean, Char, String, Set, CharSet, Enum };

// A set's members: the ordinals from 0 to largestMember.
inline constexpr std::int32_t largestMember = 255;
using Members = std::bitset<largestMember + 1>;
inline bool isSet(Type type) { return type == Type::Set || type == Type::CharSet; }

// A string holds at most this many characters; what goes past it is cut off, as Pascal's
// string cuts it.
inline constexpr std::size_t longestString = 255;

// The type's name as a program declares it: "integer", "real", "boolean", "char", "string".
const char* typeName(Type type);

// A character or a string: what "+" joins and strings compare with.
inline bool isText(Type type) { return type == Type::Char || type == Type::String; }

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
    // No value yet: what an array's element holds before it is given one.
    static Value none();
    // A set, Set or CharSet, of the members.
    static Value set(Type type, const Members& members);
    // The value of an enumeration by its ordinal, from 0; names: the enumeration's, each
    // ended by a 0, "red\0green\0blue\0", which the value carries to be written by its name.
    static Value enumerated(std::int32_t ordinal, std::u32string names);

    Type type() const { return type_; }
    bool isGiven() const { return given_; }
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
    // A set's members.
    Members members() const;
    // An enumeration's value: its name as declared, and how many values the enumeration has.
    std::u32string name() const;
    std::int32_t valuesCount() const;

    // The same type and the same value.
    bool operator==(const Value& other) const;

private:
    Type type_ = Type::Integer;
    bool given_ = true;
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

}  // namespace swapdemo
