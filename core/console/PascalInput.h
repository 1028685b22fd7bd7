#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <variant>

namespace swapdemo {

// The program's input as Pascal reads a text file: numbers between blanks and line ends.
class PascalInput {
public:
    explicit PascalInput(std::istream& in) : in_(in) {}

    // The next number, blanks and line ends before it skipped; 0 at the end of the input, as
    // Pascal gives; else the text found where no integer stands.
    std::variant<std::int32_t, std::string> number();
    // readln: the rest of the line, its end included.
    void skipLine();

private:
    std::istream& in_;
};

}  // namespace swapdemo
