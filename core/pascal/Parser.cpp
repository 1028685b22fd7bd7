#include "pascal/Parser.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "pascal/Lexer.h"

namespace swapdemo::pascal {

namespace {

constexpr std::int64_t largestInteger = 2147483647;
// A variable's name is its cell's caption: no longer than this.
constexpr std::size_t longestVariableName = 16;
// Parentheses and signs nested deeper than this are refused rather than followed.
constexpr int deepestNesting = 64;

bool among(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Why a word of full Pascal is not part of the subset; empty for a word that is.
std::string outsideSubset(std::string_view word) {
    const std::string quoted = "«" + std::string(word) + "»";
    if (among(word, {"if", "then", "else", "case", "of"}))
        return quoted + " — ветвление, а в линейной программе ветвлений нет";
    if (among(word, {"while", "for", "repeat", "until", "do", "to", "downto", "break", "continue"}))
        return quoted + " — цикл, а в линейной программе циклов нет";
    if (among(word, {"goto", "label", "exit", "halt"}))
        return quoted + " — переход, а в линейной программе переходов нет";
    if (among(word, {"procedure", "function"}))
        return quoted + " — подпрограмма, а в линейной программе подпрограмм нет";
    if (among(word, {"const", "type", "uses", "unit", "interface", "implementation"}))
        return "раздел " + quoted + " не входит в линейную программу";
    if (among(word, {"real",  "single", "double",   "extended", "string",   "char",   "boolean",
                     "byte",  "word",   "shortint", "smallint", "cardinal", "int64",  "qword",
                     "array", "record", "set",      "file",     "text",     "pointer"}))
        return "тип " + quoted +
               " не входит в линейную программу: переменные бывают только integer или longint";
    if (among(word, {"and", "or", "not", "xor", "shl", "shr", "in", "true", "false"}))
        return quoted + " — логическая операция, а в линейной программе их нет";
    if (among(word, {"sqrt", "trunc", "round", "odd", "succ", "pred", "ord", "chr", "random",
                     "length", "sin", "cos", "exp", "ln", "frac", "int", "pi"}))
        return "функция " + quoted +
               " не входит в линейную программу: из функций есть только abs и sqr";
    if (among(word, {"inc", "dec", "randomize", "clrscr", "delay", "assign", "reset", "rewrite",
                     "close"}))
        return "процедура " + quoted +
               " не входит в линейную программу: есть только write, writeln, read и readln";
    if (among(word, {"with", "nil", "packed", "asm", "try", "except", "finally", "raise", "class",
                     "object", "new", "dispose"}))
        return quoted + " не входит в линейную программу";
    return {};
}

// Words that cannot name a variable: Pascal's reserved words, and the names the subset gives a
// meaning of its own. Pascal's other standard names (length, dec, real…) can.
bool isReserved(std::string_view word) {
    return among(word, {"and",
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
                        "xor"}) ||
           among(word, {"integer", "longint", "write", "writeln", "read", "readln", "abs", "sqr",
                        "true", "false", "odd"});
}

// A misspelt word: at most two letters added, dropped, changed or swapped.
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
            if (i > 1 && j > 1 && word[i - 1] == meant[j - 2] && word[i - 2] == meant[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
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

// Runs of blanks and line ends outside strings as one blank, as the text of a statement is said
// and shown.
std::string oneLine(std::string_view text) {
    std::string line;
    bool inString = false;
    for (const char c : text) {
        if (c == '\'') inString = !inString;
        const bool blank = !inString && (c == ' ' || c == '\t' || c == '\n' || c == '\f');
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

// "\r\n" and "\r" as "\n".
std::string withLineFeeds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            result += text[i];
            continue;
        }
        result += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return result;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.emplace_back(text, from, end - from);
        from = end + 1;
    }
    return lines;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text), lexer_(text) { current_ = lexer_.next(); }

    Program program() {
        if (current_.kind == Token::Kind::End && lexer_.firstComment().empty())
            throw ParseFailure{{1, 1, "файл пуст"}};
        header();
        declarations();
        expectBegin();
        statements();
        const std::string comment = trimmed(lexer_.firstComment());
        if (comment.starts_with("Задание:")) program_.task = comment;
        return std::move(program_);
    }

private:
    [[noreturn]] static void fail(const Token& at, std::string message) {
        throw ParseFailure{{at.line, at.column, std::move(message)}};
    }
    // Where something expected was not found: at the token found, or, when that is on a later
    // line, just after the token before it, where the missing ";" belongs.
    [[noreturn]] void failExpected(const std::string& expected) const {
        if (current_.line > previous_.line && previous_.line > 0)
            throw ParseFailure{{previous_.line,
                                previous_.column + std::int32_t(characterCount(previous_.spelling)),
                                "после " + quote(previous_.spelling) + " " + expected +
                                    ", а дальше найдено " + found(current_)}};
        fail(current_, expected + ", а найдено " + found(current_));
    }

    bool isWord(std::string_view word) const {
        return current_.kind == Token::Kind::Name && current_.text == word;
    }
    bool isSymbol(std::string_view symbol) const {
        return current_.kind == Token::Kind::Symbol && current_.text == symbol;
    }
    Token take() {
        previous_ = std::move(current_);
        current_ = lexer_.next();
        return previous_;
    }
    // The token after the current one; the end of the text where none can be read.
    Token peek() const {
        Lexer ahead = lexer_;
        try {
            return ahead.next();
        } catch (const ParseFailure&) {
            return {};
        }
    }
    void expectWord(std::string_view word) {
        if (isWord(word)) {
            take();
            return;
        }
        refuseOutsideSubset();
        failExpected("ожидалось «" + std::string(word) + "»");
    }
    void expectSymbol(std::string_view symbol) {
        if (isSymbol(symbol)) {
            take();
            return;
        }
        failExpected("ожидалось «" + std::string(symbol) + "»");
    }
    // A word of full Pascal that the subset lacks is refused as such.
    void refuseOutsideSubset() const {
        if (current_.kind != Token::Kind::Name) return;
        if (const std::string why = outsideSubset(current_.text); !why.empty()) fail(current_, why);
    }

    // program name; or program name(input, output); the list is accepted and left unused.
    void header() {
        if (!isWord("program")) return;
        take();
        if (current_.kind != Token::Kind::Name || isReserved(current_.text))
            failExpected("ожидалось имя программы");
        take();
        if (isSymbol("(")) {
            do {
                take();
                if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя файла");
                take();
            } while (isSymbol(","));
            expectSymbol(")");
        }
        expectSymbol(";");
    }

    // None, or "var" and one declaration line or more. A name that a declaration does not
    // follow ends them: "begin" misspelt, or a statement where "begin" is missing.
    void declarations() {
        if (!isWord("var")) return;
        take();
        if (isWord("begin") &&
            !(peek().kind == Token::Kind::Symbol && among(peek().text, {",", ":"})))
            fail(current_,
                 "раздел var пуст: после «var» объявляют переменные, а без переменных "
                 "«var» не пишут");
        do {
            declarationLine();
            if (isWord("var")) take();
        } while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
                 peek().kind == Token::Kind::Symbol && among(peek().text, {",", ":"}));
    }

    void expectBegin() {
        if (isWord("begin")) {
            take();
            return;
        }
        if (current_.kind == Token::Kind::Name && looksLike(current_.text, "begin"))
            fail(current_, "ожидалось «begin», а найдено " + quote(current_.spelling) +
                               ": опечатка в «begin»?");
        if (current_.kind == Token::Kind::Name &&
            (variable(current_.text) ||
             among(current_.text, {"write", "writeln", "read", "readln"})))
            fail(current_, "пропущено «begin»: операторы программы пишутся после «begin»");
        refuseOutsideSubset();
        failExpected("ожидалось «begin»");
    }

    // a, b, c: integer;
    void declarationLine() {
        std::vector<Token> names{variableName()};
        while (isSymbol(",")) {
            take();
            names.push_back(variableName());
        }
        expectSymbol(":");
        if (!isWord("integer") && !isWord("longint")) {
            refuseOutsideSubset();
            failExpected("ожидался тип integer или longint");
        }
        take();
        expectSymbol(";");
    }

    Token variableName() {
        if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя переменной");
        if (isReserved(current_.text))
            fail(current_, "слово " + quote(current_.spelling) +
                               " занято в Паскале: ожидалось имя переменной");
        if (current_.text.size() > longestVariableName)
            fail(current_, "имя переменной " + quote(current_.spelling) + " длиннее " +
                               std::to_string(longestVariableName) + " символов");
        if (variable(current_.text))
            fail(current_, "переменная " + quote(current_.spelling) + " уже объявлена");
        if (program_.variables.size() == maxCells)
            fail(current_, "переменная " + quote(current_.spelling) +
                               " лишняя: в программе может быть не больше шести переменных");
        program_.variables.emplace_back(current_.spelling);
        names_.push_back(current_.text);
        assigned_.push_back(false);
        return take();
    }

    std::optional<Cell> variable(std::string_view name) const {
        const auto found = std::find(names_.begin(), names_.end(), name);
        if (found == names_.end()) return std::nullopt;
        return Cell(found - names_.begin());
    }

    void statements() {
        for (;;) {
            if (isWord("end")) break;
            if (isSymbol(";")) {
                take();
                continue;
            }
            statement();
            if (isSymbol(";")) {
                take();
                continue;
            }
            if (isWord("end")) break;
            refuseOutsideSubset();
            failExpected("ожидалось «;» или «end»");
        }
        Statement end;
        const Token first = take();
        end.line = first.line;
        if (!isSymbol(".")) failExpected("ожидалась «.» после «end»");
        try {
            take();
        } catch (const ParseFailure& failure) {
            throw ParseFailure{
                {failure.error.line, failure.error.column,
                 "после «end.» могут быть только комментарии, а здесь " + failure.error.message}};
        }
        finish(end, first);
        program_.statements.push_back(std::move(end));
        if (current_.kind != Token::Kind::End)
            fail(current_,
                 "после «end.» найдено " + found(current_) + ", а могут быть только комментарии");
    }

    void finish(Statement& statement, const Token& first) const {
        statement.text = oneLine(text_.substr(first.begin, previous_.end - first.begin));
        statement.column = first.column;
        statement.endColumn =
            previous_.line == first.line
                ? previous_.column + std::int32_t(characterCount(previous_.spelling))
                : 0;
    }

    void statement() {
        const Token first = current_;
        Statement statement;
        statement.line = first.line;
        if (first.kind != Token::Kind::Name) failExpected("ожидался оператор или «end»");
        if (among(first.text, {"write", "writeln"}))
            output(statement);
        else if (among(first.text, {"read", "readln"}))
            input(statement);
        else if (variable(first.text))
            assignment(statement);
        else
            unknownStatement();
        finish(statement, first);
        program_.statements.push_back(std::move(statement));
    }

    [[noreturn]] void unknownStatement() {
        refuseOutsideSubset();
        if (isWord("begin") &&
            !(peek().kind == Token::Kind::Symbol && among(peek().text, {",", ":"})))
            fail(current_, "вложенный блок «begin … end» не входит в линейную программу");
        if (isReserved(current_.text)) failExpected("ожидался оператор");
        const Token name = take();
        if (isSymbol(":="))
            fail(name, "переменная " + quote(name.spelling) + " не объявлена в разделе var");
        fail(name, "неизвестное имя " + quote(name.spelling) +
                       ": ожидалось присваивание, write, writeln, read или readln");
    }

    // v := expression
    void assignment(Statement& statement) {
        const Cell target = *variable(current_.text);
        take();
        if (isSymbol("="))
            fail(current_, "ожидалось «:=», а найдено «=»: присваивание в Паскале пишется «:=»");
        expectSymbol(":=");
        statement.kind = Statement::Kind::Assign;
        statement.targets = {target};
        statement.value = expression();
        assigned_[target] = true;
    }

    // write(...), writeln(...), writeln
    void output(Statement& statement) {
        const bool line = take().text == "writeln";
        statement.kind = line ? Statement::Kind::WriteLine : Statement::Kind::Write;
        if (!isSymbol("(")) {
            if (line) return;
            failExpected("ожидалось «(» после write");
        }
        take();
        if (isSymbol(")")) {
            take();
            return;
        }
        do {
            if (!statement.output.empty()) take();
            OutputItem item;
            if (current_.kind == Token::Kind::String)
                item.text = take().text;
            else
                item.value = expression();
            if (isSymbol(":")) {
                take();
                if (current_.kind == Token::Kind::Number && current_.number > widestField)
                    fail(current_, "ширина поля " + quote(current_.text) + " больше " +
                                       std::to_string(widestField));
                item.width = expression();
                if (isSymbol(":"))
                    fail(current_,
                         "знаки после запятой бывают только у дробных чисел, а в "
                         "линейной программе числа целые");
            }
            statement.output.push_back(std::move(item));
        } while (isSymbol(","));
        expectSymbol(")");
    }

    // read(...), readln(...), readln
    void input(Statement& statement) {
        const bool line = take().text == "readln";
        if (!isSymbol("(")) {
            if (!line) failExpected("ожидалось «(» после read");
            statement.kind = Statement::Kind::Wait;
            return;
        }
        take();
        statement.kind = Statement::Kind::Read;
        std::vector<std::string> names;
        do {
            if (!statement.targets.empty()) take();
            if (current_.kind != Token::Kind::Name || isReserved(current_.text))
                failExpected("ожидалось имя переменной");
            const std::optional<Cell> target = variable(current_.text);
            if (!target)
                fail(current_,
                     "переменная " + quote(current_.spelling) + " не объявлена в разделе var");
            if (statement.targets.size() == maxCells)
                fail(current_, "в одном чтении может быть не больше шести переменных");
            statement.targets.push_back(*target);
            names.push_back(program_.variables[*target]);
            take();
        } while (isSymbol(","));
        expectSymbol(")");
        for (const Cell target : statement.targets) assigned_[target] = true;
        statement.inputTitle = inputTitle(names);
    }

    Expression expression() {
        Expression result;
        simpleExpression(result);
        if (current_.kind == Token::Kind::Symbol &&
            among(current_.text, {"=", "<", ">", "<=", ">=", "<>"}))
            fail(current_,
                 quote(current_.text) + " — сравнение, а в линейной программе сравнений нет");
        return result;
    }

    // [sign] term {(+|-) term}: a leading sign applies to the first term, as in Pascal.
    void simpleExpression(Expression& out) {
        const bool negative = isSymbol("-");
        if (negative || isSymbol("+")) take();
        afterMinus_ = negative;
        term(out);
        if (negative) out.postfix.push_back({Expression::Op::Negate, 0});
        while (isSymbol("+") || isSymbol("-")) {
            const Expression::Op op =
                take().text == "+" ? Expression::Op::Add : Expression::Op::Subtract;
            term(out);
            out.postfix.push_back({op, 0});
        }
        refuseOutsideSubset();
    }

    // factor {(*|div|mod) factor}
    void term(Expression& out) {
        factor(out);
        for (;;) {
            Expression::Op op;
            if (isSymbol("*"))
                op = Expression::Op::Multiply;
            else if (isWord("div"))
                op = Expression::Op::Div;
            else if (isWord("mod"))
                op = Expression::Op::Mod;
            else if (isSymbol("/"))
                fail(current_,
                     "«/» — деление с дробным результатом, а в линейной программе числа целые: "
                     "ожидалось div");
            else
                return;
            take();
            factor(out);
            out.postfix.push_back({op, 0});
        }
    }

    void factor(Expression& out) {
        const bool afterMinus = std::exchange(afterMinus_, false);
        struct Depth {
            int& depth;
            explicit Depth(int& d) : depth(++d) {}
            ~Depth() { --depth; }
        } depth(depth_);
        if (depth_ > deepestNesting) fail(current_, "выражение вложено слишком глубоко");
        switch (current_.kind) {
            case Token::Kind::Number:
                // -2147483648, the least integer, is written with its minus: wrapped, the
                // number and its negation are both the least integer.
                if (afterMinus && current_.number == largestInteger + 1) {
                    out.postfix.push_back({Expression::Op::Literal, std::int32_t(INT32_MIN)});
                    take();
                    return;
                }
                if (current_.number > largestInteger)
                    fail(current_,
                         "число " + quote(current_.text) + " больше наибольшего целого 2147483647");
                out.postfix.push_back({Expression::Op::Literal, std::int32_t(take().number)});
                return;
            case Token::Kind::Name:
                name(out);
                return;
            case Token::Kind::String:
                fail(current_, "строка " + quote(current_.spelling) +
                                   " не может быть частью выражения: в линейной программе "
                                   "строки только выводятся");
            case Token::Kind::Symbol:
                if (isSymbol("(")) {
                    take();
                    simpleExpression(out);
                    expectSymbol(")");
                    out.postfix.push_back({Expression::Op::Group, 0});
                    return;
                }
                if (isSymbol("-") || isSymbol("+")) {
                    const bool negative = take().text == "-";
                    afterMinus_ = negative;
                    factor(out);
                    if (negative) out.postfix.push_back({Expression::Op::Negate, 0});
                    return;
                }
                break;
            case Token::Kind::End:
                break;
        }
        failExpected("ожидалось выражение");
    }

    void name(Expression& out) {
        if (const std::optional<Cell> cell = variable(current_.text)) {
            if (!assigned_[*cell])
                fail(current_, "переменная " + quote(current_.spelling) +
                                   " читается здесь раньше, чем получила значение");
            take();
            out.postfix.push_back({Expression::Op::Variable, std::int32_t(*cell)});
            return;
        }
        if (isWord("abs") || isWord("sqr")) {
            const Expression::Op op =
                take().text == "abs" ? Expression::Op::Abs : Expression::Op::Sqr;
            expectSymbol("(");
            simpleExpression(out);
            expectSymbol(")");
            out.postfix.push_back({op, 0});
            return;
        }
        refuseOutsideSubset();
        if (isReserved(current_.text)) failExpected("ожидалось выражение");
        fail(current_, "переменная " + quote(current_.spelling) + " не объявлена в разделе var");
    }

    std::string_view text_;
    Lexer lexer_;
    Token current_;
    Token previous_;
    Program program_;
    std::vector<std::string> names_;  // the variables' names in lower case
    std::vector<bool> assigned_;      // whether a statement before has given each a value
    int depth_ = 0;
    // The number the next factor starts with follows a sign minus.
    bool afterMinus_ = false;
};

}  // namespace

ParseResult parse(std::string_view text) {
    const std::string source = withLineFeeds(text);
    std::vector<std::string> listing = linesOf(source);
    // Blank lines at the end are no part of the program.
    while (!listing.empty() && listing.back().find_first_not_of(" \t\f\v") == std::string::npos)
        listing.pop_back();
    if (listing.size() > maxLines)
        return ParseError{std::int32_t(maxLines) + 1, 1,
                          "в программе больше " + std::to_string(maxLines) +
                              " строк, а линейная программа должна уложиться в " +
                              std::to_string(maxLines)};
    try {
        Program program = Parser(source).program();
        program.listing = std::move(listing);
        return program;
    } catch (const ParseFailure& failure) {
        return failure.error;
    }
}

}  // namespace swapdemo::pascal
