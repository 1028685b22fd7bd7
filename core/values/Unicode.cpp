/*
 * Counts, decodes and encodes Unicode characters held as UTF-8. Decoding goes on past malformed
 * bytes, putting a replacement character in their place.
 */
#include "values/Unicode.h"

#include <algorithm>

namespace swapdemo {

std::size_t characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        // Continuation bytes have the form 10xxxxxx; the others each begin a character, so
        // counting them needs no decoding.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::u32string decoded(std::string_view utf8) {
    std::u32string characters;
    characters.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        // The mask keeps the lead byte's payload: 5 bits for a length of 2, 4 for 3, 3 for 4. For
        // я, bytes D1 8F, 0x11 shifted by 6 and joined with 0x0F gives 0x44F.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t taken = 1;
        while (length > 1 && taken < length && i + taken < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + taken]) & 0xC0) == 0x80)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + taken++]) & 0x3F);
        const bool whole =
            length != 0 && taken == length && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        characters += whole ? code : U'\uFFFD';
        // After a bad sequence only one byte is passed, so a character starting right after a
        // stray lead byte is still found.
        i += whole ? length : 1;
    }
    return characters;
}

std::string encoded(std::u32string_view characters) {
    std::string utf8;
    utf8.reserve(characters.size());
    for (const char32_t c : characters) {
        if (c < 0x80) {
            utf8 += char(c);
        } else if (c < 0x800) {
            // 0x44F splits into 0x11 and 0x0F, giving D1 8F.
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            utf8 += char(0xE0 | (c >> 12));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        } else {
            utf8 += char(0xF0 | (c >> 18));
            utf8 += char(0x80 | ((c >> 12) & 0x3F));
            utf8 += char(0x80 | ((c >> 6) & 0x3F));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

}  // namespace swapdemo
