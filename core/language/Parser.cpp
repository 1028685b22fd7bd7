/*
 * Turns a program's text into a Program or a single located error. parse normalises line ends,
 * checks the line count and builds a Parser, whose program method drives the reading of header,
 * units, declarations and statements in order, then places the routines' code. The token helpers
 * here keep a window of two tokens, previous_ and current_, which take moves along. A refusal is
 * thrown as ParseFailure from whatever depth it arises at, and parse turns it into the returned
 * error. The free functions above the class serve the wording of refusals and the cleaning of
 * text.
 */
#include "language/Parser.h"

#include <string>
#include <utility>

#include "language/ParserRules.h"
#include "values/Written.h"

namespace swapdemo::pascal {

bool among(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The result doubles as a test: refuseOutsideSubset throws when it is not empty, so a word added
// to a list here is refused with its own reason instead of a general "expected" message. Matching
// is exact, including case.
std::string outsideSubset(std::string_view word) {
    const std::string quoted = "«" + std::string(word) + "»";
    if (among(word, {"goto", "label"}))
        return quoted + " — переход: переходов в подмножестве Паскаля нет";
    if (among(word, {"unit", "interface", "implementation"}))
        return "раздел " + quoted + " не входит в подмножество Паскаля";
    if (among(word, {"cardinal", "longword", "int64", "qword"}))
        return "тип " + quoted +
               " не входит в подмножество Паскаля: целые числа здесь — от -2147483648 до "
               "2147483647, integer и longint, и меньшие byte, shortint, smallint и word";
    if (among(word, {"file", "pointer", "ansistring", "widechar"}))
        return "тип " + quoted +
               " не входит в подмножество Паскаля: переменные бывают integer, longint, byte, "
               "shortint, smallint, word, real, double, single, extended, boolean, char, string, "
               "множества, записи или массивы из них";
    if (among(word, {"shl", "shr"}))
        return quoted +
               " — операция, которой в программе нет: условия соединяют and, or, xor и not";
    if (among(word, {"nil", "packed", "asm", "try", "except", "finally", "raise", "class", "object",
                     "new", "dispose"}))
        return quoted + " не входит в подмножество Паскаля";
    return {};
}

bool isReserved(std::string_view word) {
    return isReservedWord(word) ||
           among(word, {"integer", "longint", "real",   "double", "boolean", "char",  "write",
                        "writeln", "read",    "readln", "abs",    "sqr",     "sqrt",  "round",
                        "trunc",   "int",     "frac",   "pi",     "true",    "false", "odd"});
}

// An exact match is not a misspelling, so it gives false. Lengths more than two apart can't be
// within two edits, and are turned down before the table is built. The additions of 2 stay on the
// smaller side because subtracting from an unsigned size could wrap.
bool looksLike(std::string_view word, std::string_view meant) {
    if (word == meant || word.size() + 2 < meant.size() || word.size() > meant.size() + 2)
        return false;
    // Levenshtein's distance with adjacent swaps, over two rows and the one before.
    std::vector<std::size_t> before(meant.size() + 1), last(meant.size() + 1),
        row(meant.size() + 1);
    for (std::size_t j = 0; j <= meant.size(); ++j) last[j] = j;
    for (std::size_t i = 1; i <= word.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= meant.size(); ++j) {
            const std::size_t change = word[i - 1] == meant[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            // A swap of neighbours costs one edit, counted from two rows back. For "bgein" against
            // "begin", at i = 3 and j = 3 the letters cross, and before[1] is 0, so the distance
            // becomes 1 where plain substitutions would give 2.
            if (i > 1 && j > 1 && word[i - 1] == meant[j - 2] && word[i - 2] == meant[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // The order matters: before must take the old last row before last is overwritten with the
        // new one.
        before = last;
        last = row;
    }
    return last[meant.size()] <= 2;
}

std::string found(const Token& token) {
    switch (token.kind) {
        case Token::Kind::End:
            return "конец текста";
        case Token::Kind::String:
            return "строка " + quote(token.spelling);
        default:
            return quote(token.spelling);
    }
}

std::string oneLine(std::string_view text) {
    std::string line;
    bool inString = false;
    for (const char c : text) {
        // A doubled quote inside a string flips the flag twice, so the string stays open after it
        // and its blanks are kept.
        if (c == '\'') inString = !inString;
        const bool blank = !inString && (c == ' ' || c == '\t' || c == '\n' || c == '\f');
        // One blank can remain at either end of the line; trimmed takes those off.
        if (blank && !line.empty() && line.back() == ' ') continue;
        line += blank ? ' ' : c;
    }
    return line;
}

std::string trimmed(std::string_view text) {
    const std::string line = oneLine(text);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            result += text[i];
            continue;
        }
        result += '\n';
        // Skipping the "\n" of a pair keeps "\r\n" from counting as two lines: "a\r\nb\rc" becomes
        // "a\nb\nc".
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return result;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        // Without a further line feed, find gives npos and min turns it into the text's end. A
        // final line feed adds no empty line: "a\n" gives one line, while "a\n\nb" gives three.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.emplace_back(text, from, end - from);
        from = end + 1;
    }
    return lines;
}

// Reading the first token here can already throw ParseFailure, so construction belongs inside the
// caller's try.
Parser::Parser(std::string_view text) : text_(text), lexer_(text) { current_ = lexer_.next(); }

Program Parser::program() {
    if (current_.kind == Token::Kind::End && lexer_.firstComment().empty())
        throw ParseFailure{{1, 1, "файл пуст"}};
    // Every routine the text declares, so that a call before its declaration is told so.
    for (Lexer ahead(text_);;) {
        Token token;
        try {
            token = ahead.next();
        } catch (const ParseFailure&) {
            // A token that can't be read only ends this look ahead; the real pass meets the same
            // place and reports it, unless it refuses something earlier.
            break;
        }
        if (token.kind == Token::Kind::End) break;
        if (token.kind == Token::Kind::Name && among(token.text, {"procedure", "function"})) {
            try {
                token = ahead.next();
            } catch (const ParseFailure&) {
                break;
            }
            if (token.kind == Token::Kind::Name) declaredRoutines_.push_back(token.text);
        }
    }
    header();
    units();
    declarations();
    finishDeclarations();
    expectBegin();
    statements();
    placeRoutines();
    readFromInputFile();
    const std::string comment = trimmed(lexer_.firstComment());
    // The comment is trimmed first, so blanks before the prefix don't hide it.
    if (comment.starts_with("Задание:")) program_.task = comment;
    // The member is moved out, so a Parser gives its program once.
    return std::move(program_);
}

void Parser::fail(const Token& at, std::string message) {
    throw ParseFailure{{at.line, at.column, std::move(message)}};
}

void Parser::failExpected(const std::string& expected) const {
    const bool ended = current_.kind == Token::Kind::End;
    if (current_.line > previous_.line && previous_.line > 0) {
        // Told where the expected word belongs, at the end of the line before.
        const std::string after = "после " + quote(previous_.spelling);
        throw ParseFailure{
            {previous_.line, previous_.column + std::int32_t(characterCount(previous_.spelling)),
             (expected.ends_with(after) ? expected : after + " " + expected) +
                 (ended ? ", а текст закончился" : ", а дальше найдено " + found(current_))}};
    }
    fail(current_, expected + (ended ? ", а текст закончился" : ", а найдено " + found(current_)));
}

bool Parser::isWord(std::string_view word) const {
    return current_.kind == Token::Kind::Name && current_.text == word;
}

bool Parser::isSymbol(std::string_view symbol) const {
    return current_.kind == Token::Kind::Symbol && current_.text == symbol;
}

// The returned token is a copy of previous_, which stays available for failExpected to point at.
Token Parser::take() {
    previous_ = std::move(current_);
    current_ = lexer_.next();
    return previous_;
}

// Works on a copy of the lexer, so the parser's own position is unchanged. An unreadable token is
// not reported here but when take reaches it.
Token Parser::peek() const {
    Lexer ahead = lexer_;
    try {
        return ahead.next();
    } catch (const ParseFailure&) {
        return {};
    }
}

void Parser::expectWord(std::string_view word) {
    if (isWord(word)) {
        take();
        return;
    }
    // Comes before the general message because it throws first for a word with a specific reason.
    refuseOutsideSubset();
    failExpected("ожидалось «" + std::string(word) + "»");
}

void Parser::expectSymbol(std::string_view symbol) {
    if (isSymbol(symbol)) {
        take();
        return;
    }
    failExpected("ожидалось «" + std::string(symbol) + "»");
}

void Parser::refuseOutsideSubset() const {
    if (current_.kind != Token::Kind::Name) return;
    if (const std::string why = outsideSubset(current_.text); !why.empty()) fail(current_, why);
}

ParseResult parse(std::string_view text) {
    // Parser keeps a view of this string, so it must outlive the parser. The listing is cut from
    // the same string, which keeps its line numbers in step with the tokens'.
    const std::string source = withLineFeeds(text);
    std::vector<std::string> listing = linesOf(source);
    // Blank lines at the end are no part of the program.
    while (!listing.empty() && listing.back().find_first_not_of(" \t\f\v") == std::string::npos)
        listing.pop_back();
    if (listing.size() > maxLines)
        return ParseError{std::int32_t(maxLines) + 1, 1,
                          "в программе больше " + std::to_string(maxLines) +
                              " строк, а показать можно не больше " + std::to_string(maxLines)};
    try {
        Program program = Parser(source).program();
        program.listing = std::move(listing);
        return program;
    } catch (const ParseFailure& failure) {
        return failure.error;
    }
}

}  // namespace swapdemo::pascal
