#pragma once

// What each part of a line of Pascal is, for colouring it as it is typed: reserved words,
// strings, numbers and comments. A comment may run over several lines, so each line starts in
// the state the line before it ended in. Never fails, whatever the text.

#include <cstdint>
#include <string_view>
#include <vector>

namespace swapdemo {

enum class Highlight { Keyword, String, Number, Comment };

// Where a line is, at its end, for the next line: outside any comment, or inside one of
// "{ }" or "(* *)".
enum class LineState { Plain, InBraceComment, InStarComment };

// A part of a line, in UTF-16 code units from the line's start, as a text editor counts them.
struct HighlightSpan {
    Highlight kind;
    std::int32_t from = 0;
    std::int32_t length = 0;

    bool operator==(const HighlightSpan&) const = default;
};

// The parts of one line of UTF-8 text (without its line end), in order; state: where the line
// before ended, updated to where this one ends.
std::vector<HighlightSpan> highlightLine(std::string_view line, LineState& state);

}  // namespace swapdemo
