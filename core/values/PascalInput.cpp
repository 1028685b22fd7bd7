/*
 * Reads a Pascal program's input from a character stream, value by value. value() chooses the way
 * by type: a character is put together from its UTF-8 bytes, a string runs up to the line's end,
 * and the rest goes to number(), which takes a word between blanks and checks its whole form
 * before converting it. A result that holds a string instead of a Value is the word that did not
 * fit; badInput() makes a fault of it and badInputText() the message. The methods share one
 * stream, so what one leaves unread the next one meets.
 */
#include "values/PascalInput.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>

#include "values/Unicode.h"

namespace swapdemo {

namespace {

// Digits from a position, how many.
std::size_t digitsAt(const std::string& word, std::size_t at) {
    std::size_t end = at;
    while (end < word.size() && std::isdigit(static_cast<unsigned char>(word[end]))) ++end;
    return end - at;
}

// Needs a word that is not empty, which number() sees to. It steps over sign, digits, fraction and
// power in turn, and the word is a number only if that ends at its last character: in "-2.5e3" at
// goes 1, 2, 4, 5, 6.
std::variant<Value, std::string> real(const std::string& word) {
    std::size_t at = word[0] == '-' || word[0] == '+' ? 1 : 0;
    const std::size_t whole = digitsAt(word, at);
    if (whole == 0) return word;
    at += whole;
    if (at < word.size() && word[at] == '.') {
        const std::size_t fraction = digitsAt(word, at + 1);
        if (fraction == 0) return word;
        at += 1 + fraction;
    }
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        ++at;
        if (at < word.size() && (word[at] == '-' || word[at] == '+')) ++at;
        const std::size_t power = digitsAt(word, at);
        if (power == 0) return word;
        at += power;
    }
    if (at != word.size()) return word;
    double value = 0;
    // from_chars takes a leading minus but not a plus, so the plus is stepped over.
    const char* begin = word.data() + (word[0] == '+' ? 1 : 0);
    std::from_chars(begin, word.data() + word.size(), value);
    if (!std::isfinite(value)) return word;
    return Value(value);
}

}  // namespace

std::variant<Value, std::string> PascalInput::number(Type type) {
    int c = in_.get();
    while (c != EOF && std::isspace(c)) c = in_.get();
    std::string word;
    while (c != EOF && !std::isspace(c)) {
        word += char(c);
        c = in_.get();
    }
    // The blank goes back, so that a line end after the number is still there for skipLine() or a
    // string's read.
    if (c != EOF) in_.unget();
    // At the end of the input Free Pascal gives an integer 0, and stops a real's read with its
    // run-time error 106: the empty word says so.
    if (word.empty() && type == Type::Real) return word;
    if (word.empty()) return converted(Value(0), type);
    if (type == Type::Real) return real(word);
    const std::size_t digits = word[0] == '-' || word[0] == '+' ? 1 : 0;
    // Ten digits at most keep stoll within 64 bits; 2147483648 passes here and is refused by the
    // range check below.
    if (word.size() == digits || word.size() - digits > 10 ||
        word.find_first_not_of("0123456789", digits) != std::string::npos)
        return word;
    const std::int64_t value = std::stoll(word);
    if (value < INT32_MIN || value > INT32_MAX) return word;
    return Value(std::int32_t(value));
}

std::optional<char32_t> PascalInput::character() {
    const int lead = in_.get();
    if (lead == EOF) return std::nullopt;
    std::string bytes(1, char(lead));
    // The lead byte tells the length, 0xD0 two bytes for example. The loop also stops at a byte
    // that continues nothing, so a character cut short does not swallow the next one.
    const int length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    while (int(bytes.size()) < length && (in_.peek() & 0xC0) == 0x80) bytes += char(in_.get());
    return decoded(bytes).front();
}

std::variant<Value, std::string> PascalInput::value(Type type) {
    if (type == Type::Char) return Value::character(character().value_or(U'\x1A'));
    if (type != Type::String) return number(type);
    std::string line;
    for (int c = in_.peek(); c != EOF && c != '\n'; c = in_.peek()) line += char(in_.get());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return Value::text(decoded(line));
}

bool PascalInput::atEnd() const { return in_.peek() == EOF; }

bool PascalInput::atLineEnd() const {
    const int next = in_.peek();
    return next == EOF || next == '\n' || next == '\r';
}

void PascalInput::skipLine() {
    int c = in_.get();
    while (c != EOF && c != '\n') c = in_.get();
}

Outcome badInput(const std::string& found, Type type) {
    Outcome failure{Value::text(decoded(found)), Fault::BadInput};
    // The index carries the type to badInputText(): 1 for a real, 0 for an integer.
    failure.index = type == Type::Real ? 1 : 0;
    return failure;
}

std::string badInputText(const Outcome& failure) {
    if (failure.value.text().empty())
        return "Ошибка выполнения: ввод закончился, а read ждёт ещё число";
    return "Ошибка выполнения: во вводе «" + encoded(failure.value.text()) + "», а ожидалось " +
           (failure.index == 1 ? "число, например 2.5"
                               : "целое число от -2147483648 до 2147483647");
}

}  // namespace swapdemo
