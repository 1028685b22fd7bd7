/*
 * Makes, compares and converts the typed values a Pascal run works with. Each maker starts from
 * the default integer 0 and sets the type together with the field that belongs to it, so type_
 * tells which member of the union may be read. text_ stands outside the union and serves three
 * kinds: a string's characters, a set's bits and an enumeration's names.
 */
#include "values/Value.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace swapdemo {

const char* typeName(Type type) {
    switch (type) {
        case Type::Real:
            return "real";
        case Type::Boolean:
            return "boolean";
        case Type::Char:
            return "char";
        case Type::String:
            return "string";
        case Type::Set:
            return "set of byte";
        case Type::CharSet:
            return "set of char";
        case Type::Enum:
            return "enumeration";
        case Type::Integer:
            break;
    }
    return "integer";
}

Value Value::truth(bool value) {
    Value made;
    made.type_ = Type::Boolean;
    made.truth_ = value;
    return made;
}

Value Value::character(char32_t value) {
    Value made;
    made.type_ = Type::Char;
    made.character_ = value;
    return made;
}

Value Value::text(std::u32string value) {
    Value made;
    made.type_ = Type::String;
    if (value.size() > longestString) value.resize(longestString);
    made.text_ = std::move(value);
    return made;
}

// A set keeps its members in its text, 32 of them a character.
Value Value::set(Type type, const Members& members) {
    Value made;
    made.type_ = type;
    // Eight characters, 256 / 32, whatever the members are, so that equal sets have equal texts,
    // as operator== needs. Member 37 is bit 5 of character 1. These are bits, not characters to
    // encode.
    made.text_.assign(Members().size() / 32, 0);
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i]) made.text_[i / 32] |= char32_t(1) << (i % 32);
    return made;
}

Members Value::members() const {
    Members members;
    // The bound on text_ makes a shorter or empty one read as a set without those members.
    for (std::size_t i = 0; i < members.size() && i / 32 < text_.size(); ++i)
        members[i] = (text_[i / 32] >> (i % 32)) & 1;
    return members;
}

Value Value::enumerated(std::int32_t ordinal, std::u32string names) {
    Value made;
    made.type_ = Type::Enum;
    made.integer_ = ordinal;
    made.text_ = std::move(names);
    return made;
}

// Steps over one ending 0 for each ordinal before this one: in "red\0green\0blue\0" ordinal 1
// starts at 4 and ends at 9, "green". Every name needs its 0, since npos + 1 would start again
// from the first. An ordinal past the last gives an empty name.
std::u32string Value::name() const {
    std::size_t from = 0;
    for (std::int32_t k = 0; k < integer_ && from < text_.size(); ++k)
        from = text_.find(U'\0', from) + 1;
    return text_.substr(from, text_.find(U'\0', from) - from);
}

std::int32_t Value::valuesCount() const {
    return std::int32_t(std::count(text_.begin(), text_.end(), U'\0'));
}

Value Value::none() {
    Value made;
    // The type stays Integer, so only given_ tells this from an integer 0; operator== compares it
    // before the values.
    made.given_ = false;
    return made;
}

std::int32_t Value::ordinal() const {
    switch (type_) {
        case Type::Boolean:
            return truth_;
        case Type::Char:
            return std::int32_t(character_);
        default:
            return integer_;
    }
}

bool Value::operator==(const Value& other) const {
    // Types must match before a union member is read, so integer 1 and real 1.0 are not equal
    // here.
    if (type_ != other.type_ || given_ != other.given_) return false;
    switch (type_) {
        case Type::Integer:
            return integer_ == other.integer_;
        case Type::Real:
            // Two NaNs count as equal, unlike in plain comparison, so that a value equals its own
            // copy.
            return real_ == other.real_ || (std::isnan(real_) && std::isnan(other.real_));
        case Type::Boolean:
            return truth_ == other.truth_;
        case Type::Char:
            return character_ == other.character_;
        case Type::String:
        case Type::Set:
        case Type::CharSet:
            return text_ == other.text_;
        case Type::Enum:
            return integer_ == other.integer_ && text_ == other.text_;
    }
    return false;
}

// Only these two widenings are made; any other pair returns the value with its own type, so a real
// asked for as an integer stays a real.
Value converted(const Value& value, Type type) {
    if (type == Type::Real && value.type() == Type::Integer) return Value(value.real());
    if (type == Type::String && value.type() == Type::Char) return Value::text(value.text());
    return value;
}

Value initial(Type type) {
    switch (type) {
        case Type::Real:
            return Value(0.0);
        case Type::Boolean:
            return Value::truth(false);
        case Type::Char:
            return Value::character(U' ');
        case Type::String:
            return Value::text({});
        case Type::Set:
        case Type::CharSet:
            return Value::set(type, {});
        case Type::Enum:
            // No names are given here, so name() is empty and valuesCount() is 0.
            return Value::enumerated(0, {});
        case Type::Integer:
            break;
    }
    return Value(0);
}

}  // namespace swapdemo
