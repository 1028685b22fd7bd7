/*
 * Turns the source into tokens on demand: next() skips blanks and comments, then picks the rule
 * for the token by its first byte. The rules share the position, line and column, which advance()
 * moves together, so none of them may change pos_ directly. A rule opens its token with start(),
 * advances over its bytes and closes it with finish(). A failure leaves as an exception, so a
 * caller doesn't receive a half-read token. A token's spelling is a view into the source, which
 * must outlive it.
 */
#include "language/Lexer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace swapdemo::pascal {

namespace {

// ASCII only, whatever the locale.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
// Bytes outside A to Z come back unchanged, those of UTF-8 characters included.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Other control characters, such as a vertical tab, aren't blanks: between tokens they end in
// unknownCharacter().
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// A UTF-8 continuation byte: not the start of a character.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Beyond this the exact value of a number no longer matters: it is too large either way.
constexpr std::int64_t numberCap = std::int64_t(1) << 40;

}  // namespace

// The comparison is exact, so "Begin" isn't found: pass a name token's text, not its spelling. The
// lexer itself returns reserved words as plain names.
bool isReservedWord(std::string_view word) {
    static constexpr std::string_view reserved[]{"and",
                                                 "array",
                                                 "asm",
                                                 "begin",
                                                 "case",
                                                 "const",
                                                 "constructor",
                                                 "destructor",
                                                 "div",
                                                 "do",
                                                 "downto",
                                                 "else",
                                                 "end",
                                                 "file",
                                                 "for",
                                                 "function",
                                                 "goto",
                                                 "if",
                                                 "implementation",
                                                 "in",
                                                 "inherited",
                                                 "inline",
                                                 "interface",
                                                 "label",
                                                 "mod",
                                                 "nil",
                                                 "not",
                                                 "object",
                                                 "of",
                                                 "or",
                                                 "packed",
                                                 "procedure",
                                                 "program",
                                                 "record",
                                                 "repeat",
                                                 "set",
                                                 "shl",
                                                 "shr",
                                                 "string",
                                                 "then",
                                                 "to",
                                                 "type",
                                                 "unit",
                                                 "until",
                                                 "uses",
                                                 "var",
                                                 "while",
                                                 "with",
                                                 "xor"};
    return std::find(std::begin(reserved), std::end(reserved), word) != std::end(reserved);
}

// Counts characters by their first bytes and stops at the first byte of the 31st, so a cut can't
// split a UTF-8 character. A text of exactly 30 characters runs to its end and gets no "…".
std::string quote(std::string_view text) {
    constexpr std::size_t longest = 30;
    std::size_t characters = 0, cut = 0;
    for (; cut < text.size(); ++cut)
        if (!continues(text[cut]) && ++characters > longest) break;
    return "«" + std::string(text.substr(0, cut)) + (cut < text.size() ? "…»" : "»");
}

// Moves one byte and reads it unchecked, so the caller must know the text isn't used up. The
// column grows at a character's first byte alone: a two-byte Cyrillic letter counts as one column.
void Lexer::advance() {
    if (text_[pos_] == '\n') {
        ++line_;
        column_ = 1;
    } else if (!continues(text_[pos_])) {
        ++column_;
    }
    ++pos_;
}

// One character, all its bytes.
void Lexer::advanceCharacter() {
    // Unconditional, so that even a stray continuation byte is passed.
    advance();
    while (!atEnd() && continues(text_[pos_])) advance();
}

// The place is an argument because many errors point at where a token or comment began, not at
// where reading stopped.
void Lexer::fail(std::int32_t line, std::int32_t column, std::string message) const {
    throw ParseFailure{{line, column, std::move(message)}};
}

void Lexer::skipBlanksAndComments() {
    // Repeats because a comment may be followed by more blanks and another comment.
    for (;;) {
        while (!atEnd() && isBlank(text_[pos_])) advance();
        if (atEnd()) return;
        // Kept so that an unclosed comment is reported at its opening rather than at the end of
        // the text.
        const std::int32_t line = line_, column = column_;
        std::string_view close;
        if (text_[pos_] == '{')
            close = "}";
        else if (text_[pos_] == '(' && at(pos_ + 1) == '*')
            close = "*)";
        else if (text_[pos_] == '/' && at(pos_ + 1) == '/')
            close = "\n";
        else
            return;
        const std::size_t open = close == "}" ? 1 : 2;
        // The opening is passed before the search for the close; otherwise "(*)" would count as a
        // closed comment, its star used twice.
        for (std::size_t i = 0; i < open; ++i) advance();
        const std::size_t from = pos_;
        // The first closing mark ends the comment, so comments don't nest: "{ a { b }" ends at
        // that brace.
        const std::size_t to = text_.find(close, pos_);
        if (to == std::string_view::npos && close != "\n")
            fail(line, column,
                 "комментарий не закрыт: до конца текста нет «" + std::string(close) + "»");
        // A "//" comment on the last line may have no line end; it then runs to the end of the
        // text.
        const std::size_t stop = to == std::string_view::npos ? text_.size() : to;
        if (!seenComment_) firstComment_ = std::string(text_.substr(from, stop - from));
        // A flag of its own, since an empty first comment "{}" must still keep a later one from
        // taking its place.
        seenComment_ = true;
        while (pos_ < stop) advance();
        // The line end after "//" is left for the next round, which skips it as a blank.
        if (close != "\n")
            for (std::size_t i = 0; i < close.size(); ++i) advance();
    }
}

// Records where the token begins, so it must be called before the first advance() over the token.
Token Lexer::start(Token::Kind kind) const {
    Token token;
    token.kind = kind;
    token.line = line_;
    token.column = column_;
    token.begin = pos_;
    return token;
}
// Takes everything from the token's begin up to the current position as its spelling.
Token Lexer::finish(Token token) const {
    token.end = pos_;
    token.spelling = text_.substr(token.begin, token.end - token.begin);
    return token;
}

// At the end of the text the position stays put, so further calls keep returning an empty End
// token.
Token Lexer::next() {
    skipBlanksAndComments();
    if (atEnd()) return finish(start(Token::Kind::End));
    const char c = text_[pos_];
    if (isLetter(c)) return name();
    if (isDigit(c)) return number();
    if (c == '\'') return string();
    // Takes in the remaining printable ASCII, whether or not Pascal has a use for it: "?" comes
    // out as a symbol, for the reader of the tokens to judge.
    if (c > ' ' && c < 0x7F && c != '"') return symbol();
    unknownCharacter();
}

// Expects to stand on a letter, as next() has checked. The text is lowered for comparing; the
// spelling keeps the source's case for messages.
Token Lexer::name() {
    Token token = start(Token::Kind::Name);
    while (!atEnd() && (isLetter(text_[pos_]) || isDigit(text_[pos_]))) {
        token.text += lower(text_[pos_]);
        advance();
    }
    // A Cyrillic letter typed into a Latin name, as "xх".
    if (static_cast<unsigned char>(at(pos_)) >= 0x80) unknownCharacter();
    token = finish(std::move(token));
    // A name here is pure ASCII, so bytes are characters: 127 pass, 128 fail.
    if (token.text.size() > maxNameLength)
        fail(token.line, token.column,
             "имя " + quote(token.spelling) + " длиннее " + std::to_string(maxNameLength) +
                 " символов");
    return token;
}

// Reads an integer, then turns it into a real if a fraction or an exponent follows.
Token Lexer::number() {
    Token token = start(Token::Kind::Number);
    while (!atEnd() && isDigit(text_[pos_])) {
        token.text += text_[pos_];
        // Growth stops once the cap is reached, so a long run of digits can't overflow: the last
        // step starts below 2^40 and ends near 1.1e13 at most. The text still gets all the digits.
        if (token.number < numberCap) token.number = token.number * 10 + (text_[pos_] - '0');
        advance();
    }
    // A digit must follow the point, so that "1..5" reads as 1, "..", 5.
    const bool point = at(pos_) == '.' && isDigit(at(pos_ + 1));
    // Looks past the "e" and a sign for a digit; in "10end" the "e" is no exponent and meets the
    // letter check below.
    const bool power = (at(pos_) == 'e' || at(pos_) == 'E') &&
                       (isDigit(at(pos_ + 1)) ||
                        ((at(pos_ + 1) == '-' || at(pos_ + 1) == '+') && isDigit(at(pos_ + 2))));
    if (point || power) {
        token.kind = Token::Kind::Real;
        if (point) {
            token.text += '.';
            advance();
            while (!atEnd() && isDigit(text_[pos_])) {
                token.text += text_[pos_];
                advance();
            }
        }
        // After a fraction the "e" is taken without looking ahead, so "2.5e" and "2.5end" fail
        // here for want of digits.
        if (at(pos_) == 'e' || at(pos_) == 'E') {
            token.text += 'e';
            advance();
            if (at(pos_) == '-' || at(pos_) == '+') {
                token.text += text_[pos_];
                advance();
            }
            if (!isDigit(at(pos_)))
                fail(line_, column_, "после «e» в числе " + quote(token.text) + " ожидались цифры");
            while (!atEnd() && isDigit(text_[pos_])) {
                token.text += text_[pos_];
                advance();
            }
        }
        // from_chars ignores the locale, so the point is the decimal mark everywhere. A value such
        // as 1e999 doesn't fit a double and is refused.
        const auto [end, error] =
            std::from_chars(token.text.data(), token.text.data() + token.text.size(), token.real);
        if (error != std::errc() || !std::isfinite(token.real))
            fail(token.line, token.column,
                 "число " + quote(token.text) + " больше наибольшего вещественного");
    }
    // Keeps "2x" from splitting silently into a number and a name.
    if (isLetter(at(pos_)))
        fail(line_, column_,
             "после числа " + quote(token.text) + " найдено «" + std::string(1, at(pos_)) +
                 "», а ожидался пробел или знак");
    return finish(std::move(token));
}

Token Lexer::string() {
    Token token = start(Token::Kind::String);
    // Passes the opening apostrophe.
    advance();
    for (;;) {
        // Tested before each byte is read; the error points at the opening apostrophe.
        if (atEnd() || text_[pos_] == '\n')
            fail(token.line, token.column,
                 "строка не закрыта: до конца строки программы нет закрывающей «'»");
        // After an apostrophe, a second one means a literal apostrophe and falls through to be
        // added; anything else closes the string. So 'it''s' gives it's, and '' gives an empty
        // text.
        if (text_[pos_] == '\'') {
            advance();
            if (at(pos_) != '\'') break;
        }
        token.text += text_[pos_];
        advance();
    }
    return finish(std::move(token));
}

// Pairs are tried first, so ":=" is one token and not ":" and "=".
Token Lexer::symbol() {
    Token token = start(Token::Kind::Symbol);
    static constexpr std::string_view pairs[] = {":=", "<=", ">=", "<>", ".."};
    for (const std::string_view pair : pairs)
        if (text_.substr(pos_, 2) == pair) {
            // Passes the pair's first byte; the advance() after the loop passes its second, or a
            // single symbol's one byte.
            advance();
            break;
        }
    advance();
    token = finish(std::move(token));
    token.text = std::string(token.spelling);
    return token;
}

// Needs at least one byte left. The place is saved first because reading the character moves it.
void Lexer::unknownCharacter() {
    const std::int32_t line = line_, column = column_;
    const std::size_t from = pos_;
    // The whole character is read so that the message shows a full letter and not its first byte.
    advanceCharacter();
    const std::string_view character = text_.substr(from, pos_ - from);
    // A control character can't be seen in a message, so its code is given instead.
    if (static_cast<unsigned char>(character[0]) < 0x20 || character[0] == 0x7F)
        fail(line, column,
             "непонятный управляющий символ с кодом " +
                 std::to_string(static_cast<unsigned char>(character[0])));
    if (character == "\"")
        fail(line, column, "кавычка «\"»: строки пишутся в апострофах, 'вот так'");
    fail(line, column,
         "непонятный символ «" + std::string(character) +
             "»: имена и слова программы пишутся латинскими буквами, а строки — в апострофах");
}

}  // namespace swapdemo::pascal
