#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "values/Value.h"

namespace swapdemo {

// The program's input as Pascal reads a text file: numbers between blanks and line ends. An
// integer is digits with a sign at most; a real may have a point with digits on both sides and
// a power of ten: 2, -2.5, 1e-3.
class PascalInput {
public:
    explicit PascalInput(std::istream& in) : in_(in) {}

    // The next number of the type, blanks and line ends before it skipped; 0 at the end of the
    // input, as Pascal gives; else the text found where no such number stands.
    std::variant<Value, std::string> number(Type type);
    // readln: the rest of the line, its end included.
    void skipLine();

private:
    std::istream& in_;
};

}  // namespace swapdemo
