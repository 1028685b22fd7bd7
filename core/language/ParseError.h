#pragma once

#include <cstdint>
#include <string>

namespace swapdemo::pascal {

// Where and why a text is not a program of the straight-line subset: the line and the column
// (in characters, from 1) of what was found, and a message in Russian that says what was found
// and what was expected there, or that the construct is not part of a straight-line program.
struct ParseError {
    std::int32_t line = 0;
    std::int32_t column = 0;
    std::string message;

    bool operator==(const ParseError&) const = default;
};

// Thrown inside the lexer and the parser only; parse() turns it into its result.
struct ParseFailure {
    ParseError error;
};

}  // namespace swapdemo::pascal
