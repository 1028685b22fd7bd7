/*
 * Reads whole numbers from a stream by collecting a blank-delimited word and checking it before
 * converting, and skips to the line's end for readln.
 */
#include "console/PascalInput.h"

#include <cctype>
#include <istream>

namespace swapdemo {

std::variant<std::int32_t, std::string> PascalInput::number() {
    int c = in_.get();
    while (c != EOF && std::isspace(c)) c = in_.get();
    std::string word;
    while (c != EOF && !std::isspace(c)) {
        word += char(c);
        c = in_.get();
    }
    // The blank that ended the word goes back: were a line end swallowed here, skipLine would drop
    // the following line.
    if (c != EOF) in_.unget();
    if (word.empty()) return 0;
    const std::size_t digits = word[0] == '-' || word[0] == '+' ? 1 : 0;
    // At most ten digits, so stoll cannot overflow; 2147483648 passes here and is refused by the
    // range check below.
    if (word.size() == digits || word.size() - digits > 10 ||
        word.find_first_not_of("0123456789", digits) != std::string::npos)
        return word;
    const std::int64_t value = std::stoll(word);
    if (value < INT32_MIN || value > INT32_MAX) return word;
    return std::int32_t(value);
}

void PascalInput::skipLine() {
    int c = in_.get();
    while (c != EOF && c != '\n') c = in_.get();
}

}  // namespace swapdemo
