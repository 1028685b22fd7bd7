#pragma once

// Text as characters: a program's strings are counted, cut and indexed in Unicode characters,
// and kept in UTF-8 everywhere else.

#include <cstddef>
#include <string>
#include <string_view>

namespace swapdemo {

// How many characters UTF-8 text holds.
std::size_t characterCount(std::string_view text);

// UTF-8 text as its characters; a byte that begins no character as U+FFFD.
std::u32string decoded(std::string_view utf8);

// Characters as UTF-8 text.
std::string encoded(std::u32string_view characters);

}  // namespace swapdemo
