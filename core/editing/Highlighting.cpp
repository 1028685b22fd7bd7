/*
 * Splits one line of Pascal into coloured spans in a single pass from left to right. highlightLine
 * first finishes a comment carried over in the caller's state, then chooses a branch by the next
 * one or two bytes; skipComment leaves in that state what the next line has to start from.
 * LineWalk keeps a byte index for reading and a UTF-16 count for the spans, and step moves both at
 * once so they stay in agreement. Lines have to be passed in order with the same state variable.
 */
#include "editing/Highlighting.h"

#include <algorithm>
#include <string>

#include "language/Lexer.h"

namespace swapdemo {

namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks a line by bytes while counting its UTF-16 code units.
class LineWalk {
public:
    explicit LineWalk(std::string_view line) : line_(line) {}

    bool atEnd() const { return at_ >= line_.size(); }
    // Past the end this gives '\0', which is no letter, digit or quote, so callers can look ahead
    // and loop without checking bounds.
    char peek(std::size_t ahead = 0) const {
        return at_ + ahead < line_.size() ? line_[at_ + ahead] : '\0';
    }
    std::int32_t unit() const { return unit_; }
    void step() {
        // Reads without a bounds check, so the walk must not be at its end. The cast matters where
        // char is signed: bytes from 0x80 up would compare as negative.
        const auto lead = static_cast<unsigned char>(line_[at_]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A four-byte character is a surrogate pair in UTF-16, hence two units.
        unit_ += length == 4 ? 2 : 1;
        // A sequence cut off by the line's end would otherwise carry the index past it.
        at_ = std::min(at_ + length, line_.size());
    }

private:
    std::string_view line_;
    std::size_t at_ = 0;
    std::int32_t unit_ = 0;
};

// Up to the end of the comment the walk is in, the end's characters included; the state stays
// where the line ends first.
void skipComment(LineWalk& walk, LineState& state) {
    while (!walk.atEnd()) {
        if (state == LineState::InBraceComment && walk.peek() == '}') {
            walk.step();
            state = LineState::Plain;
            return;
        }
        if (state == LineState::InStarComment && walk.peek() == '*' && walk.peek(1) == ')') {
            walk.step();
            walk.step();
            state = LineState::Plain;
            return;
        }
        walk.step();
    }
}

}  // namespace

std::vector<HighlightSpan> highlightLine(std::string_view line, LineState& state) {
    std::vector<HighlightSpan> spans;
    LineWalk walk(line);
    const auto mark = [&](Highlight kind, std::int32_t from) {
        if (walk.unit() > from) spans.push_back({kind, from, walk.unit() - from});
    };
    if (state != LineState::Plain) {
        skipComment(walk, state);
        mark(Highlight::Comment, 0);
    }
    while (!walk.atEnd()) {
        const std::int32_t from = walk.unit();
        const char c = walk.peek();
        if (c == '{' || (c == '(' && walk.peek(1) == '*')) {
            state = c == '{' ? LineState::InBraceComment : LineState::InStarComment;
            // Both opening characters are passed before the search, or the star in "(*)" would
            // also count as the start of the closing "*)".
            walk.step();
            if (c == '(') walk.step();
            skipComment(walk, state);
            mark(Highlight::Comment, from);
        } else if (c == '/' && walk.peek(1) == '/') {
            while (!walk.atEnd()) walk.step();
            mark(Highlight::Comment, from);
        } else if (c == '\'') {
            // A quote inside is written twice; an unclosed string runs to the line's end.
            walk.step();
            while (!walk.atEnd()) {
                const bool quote = walk.peek() == '\'';
                walk.step();
                // In 'it''s' the second quote is followed by another, so both are passed and the
                // string goes on to the last quote, 7 units in all.
                if (quote && walk.peek() != '\'') break;
                if (quote) walk.step();
            }
            mark(Highlight::String, from);
        } else if (isLetter(c)) {
            std::string word;
            while (isLetter(walk.peek()) || isDigit(walk.peek())) {
                const char letter = walk.peek();
                word += letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
                walk.step();
            }
            if (pascal::isReservedWord(word)) mark(Highlight::Keyword, from);
        } else if (isDigit(c)) {
            while (isDigit(walk.peek())) walk.step();
            // The point needs a digit after it, so the range 1..10 gives two numbers, 1 and 10.
            if (walk.peek() == '.' && isDigit(walk.peek(1))) {
                walk.step();
                while (isDigit(walk.peek())) walk.step();
            }
            const char sign = walk.peek(1);
            const bool exponent = walk.peek() == 'e' || walk.peek() == 'E';
            // An "e" belongs to the number only with digits behind it: 2e-5 is one number, while
            // in 2else the word is left for the next round.
            if (exponent &&
                (isDigit(sign) || ((sign == '+' || sign == '-') && isDigit(walk.peek(2))))) {
                walk.step();
                if (!isDigit(walk.peek())) walk.step();
                while (isDigit(walk.peek())) walk.step();
            }
            mark(Highlight::Number, from);
        } else {
            walk.step();
        }
    }
    return spans;
}

}  // namespace swapdemo
