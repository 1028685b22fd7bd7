#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "values/InputState.h"
#include "values/Operations.h"
#include "values/Value.h"

namespace swapdemo {

// The program's input as Pascal reads a text file: numbers between blanks and line ends, a
// character as it comes, a string as the rest of the line. An integer is digits with a sign at
// most; a real may have a point with digits on both sides and a power of ten: 2, -2.5, 1e-3.
class PascalInput : public InputState {
public:
    explicit PascalInput(std::istream& in) : in_(in) {}

    bool atEnd() const override;
    bool atLineEnd() const override;
    // keypressed: a character is left to read.
    bool keyWaiting() const override { return !atEnd(); }

    // The next value of the type. A number: blanks and line ends before it skipped; an integer
    // 0 at the end of the input, as Pascal gives, a real an empty text (no number, as Pascal
    // stops there); else the text found where no such number stands. A
    // character: the next, a line end's "\n" too, chr(26) at the end of the input. A string:
    // up to the line's end, which stays to be read, at most longestString characters.
    std::variant<Value, std::string> value(Type type);
    // readln: the rest of the line, its end included.
    void skipLine();

private:
    std::variant<Value, std::string> number(Type type);
    // The next UTF-8 character; none at the end of the input.
    std::optional<char32_t> character();

    std::istream& in_;
};

// A word of the input that is no value of the type read, as a run-time error: the word, and
// whether a real was read.
Outcome badInput(const std::string& found, Type type);
// Its message: "Ошибка выполнения: во вводе «abc», а ожидалось целое число от -2147483648 до
// 2147483647"; for no word, that the input has ended.
std::string badInputText(const Outcome& failure);

}  // namespace swapdemo
