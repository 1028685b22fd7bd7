#pragma once

// How values are written: as Pascal's write puts them on the screen, and as the learner reads
// them in a cell, a sub-step, the trace table and a question. The one place the run, the window
// and the console take them from.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "values/Unicode.h"
#include "values/Value.h"

namespace swapdemo {

// A field wider than this is written this wide: a width is any integer expression.
inline constexpr std::int32_t widestField = 255;

// What Pascal's write puts on the screen for a value: an integer in decimal, a boolean TRUE or
// FALSE, a character or a string as it is, a real as Free Pascal writes a double,
// " 3.3333333333333331E-001"; right-aligned in width characters where it is shorter. A real with
// decimals is written with that many digits after the point, "3.33"; without them in the floating
// form, shortened to a width given.
std::string written(const Value& value, std::optional<std::int32_t> width = std::nullopt,
                    std::optional<std::int32_t> decimals = std::nullopt);

// Text right-aligned in width characters (at most widestField) where it is shorter.
std::string padded(std::string text, std::int32_t width);

// A cell shows a real rounded to this many significant digits: 14 / 3 is 4.666667.
inline constexpr int cellDigits = 7;

// A value as the learner reads it in a cell, a sub-step, the trace table and a question: an
// integer in decimal, a boolean "истина" or "ложь", a character or a string quoted, so that a
// blank and an empty string can be seen, "' '", "''"; a real in as few digits as give it back
// exactly, "0.1", "3.3333333333333335", "1e+300", or, with significant, rounded to that many
// digits, "3.33333".
std::string readable(const Value& value, int significant = 17);

// A value as its cell shows it: readable, a real to cellDigits, a string of more than
// cellCharacters characters cut short, "'Привет, …'"; the whole value goes to its tooltip and to
// a screen reader.
inline constexpr std::size_t cellCharacters = 12;
std::string inCell(const Value& value);

// A value as the learner types it in: a number as readable, a character or a string as it is.
std::string echoed(const Value& value);

// Characters as a Pascal literal writes them, in quotes, a quote doubled: 'it''s', ' ', ''.
std::string quoted(std::u32string_view text);

}  // namespace swapdemo
