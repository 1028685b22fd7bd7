#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/ParseError.h"

namespace swapdemo::pascal {

struct Token {
    enum class Kind { Name, Number, Real, String, Symbol, End };

    Kind kind = Kind::End;
    // A name in lower case, a number's digits, a string's characters with its quotes resolved,
    // a symbol as written.
    std::string text;
    std::string_view spelling;  // as the source writes it
    std::int32_t line = 0;      // from 1
    std::int32_t column = 0;    // in characters, from 1
    std::size_t begin = 0;      // the source's bytes it spans
    std::size_t end = 0;
    std::int64_t number = 0;  // a number's value, at most a little over the 32-bit range
    double real = 0;          // a real number's value: 2.5, 1e-3
};

// Pascal's longest name; a variable's is shorter still (see the parser).
inline constexpr std::size_t maxNameLength = 127;

// Whether a name, in lower case, is one of Pascal's reserved words: "begin", "div", "downto"…
bool isReservedWord(std::string_view word);

// Text as a message shows it: in guillemets, cut short with "…" after 30 characters.
std::string quote(std::string_view text);

// Splits text with "\n" line ends into tokens, one at a time; comments and blanks between them
// are skipped. Names are Latin letters, digits and "_", starting with a letter or "_", at most
// 127 characters; numbers are decimal digits; strings are in single quotes, '' for a quote,
// within a line. Throws ParseFailure at a character that starts no token.
class Lexer {
public:
    explicit Lexer(std::string_view text) : text_(text) {}

    // The next token; the end of the text once the text is used up.
    Token next();
    // The text of the first comment met so far, without its delimiters.
    const std::string& firstComment() const { return firstComment_; }

private:
    char at(std::size_t i) const { return i < text_.size() ? text_[i] : '\0'; }
    bool atEnd() const { return pos_ >= text_.size(); }
    void advance();
    void advanceCharacter();
    [[noreturn]] void fail(std::int32_t line, std::int32_t column, std::string message) const;
    void skipBlanksAndComments();
    Token start(Token::Kind kind) const;
    Token finish(Token token) const;
    Token name();
    Token number();
    Token string();
    Token symbol();
    [[noreturn]] void unknownCharacter();

    std::string_view text_;
    std::size_t pos_ = 0;
    std::int32_t line_ = 1;
    std::int32_t column_ = 1;
    bool seenComment_ = false;
    std::string firstComment_;
};

}  // namespace swapdemo::pascal
