/*
 * Reads Pascal text by recursive descent in one pass and turns it into a flat list of steps with
 * jumps. parse evens out the line ends and runs Parser; its methods look at the current token,
 * take what they recognise and leave the token after it to their caller. Expressions become
 * postfix operations; ifs and loops become branch and jump steps whose targets are filled in once
 * the steps between are laid down. Alongside, missing_ tracks which variables have a value, so
 * that reading one too early is refused. A refusal is thrown as ParseFailure, which parse returns
 * as an error.
 */
#include "pascal/Parser.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "pascal/Lexer.h"

namespace swapdemo::pascal {

namespace {

// Held in 64 bits so that factor can compare a token's number with largestInteger + 1 without
// overflow.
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
    // The first group that lists the word gives the message. Some of these words, such as length
    // or pred, may still be declared as variables, so statement and name look a word up among the
    // variables before they let it be refused here.
    const std::string quoted = "«" + std::string(word) + "»";
    if (among(word, {"case", "of"}))
        return quoted +
               " — выбор из многих ветвей, его в программе нет: ветвления пишутся через if";
    if (among(word, {"break", "continue"}))
        return quoted + " не входит в программу: цикл заканчивается по своему условию";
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
    if (among(word, {"xor", "shl", "shr", "in"}))
        return quoted + " — операция, которой в программе нет: условия соединяют and, or и not";
    if (among(word, {"sqrt", "trunc", "round", "succ", "pred", "ord", "chr", "random", "length",
                     "sin", "cos", "exp", "ln", "frac", "int", "pi"}))
        return "функция " + quoted +
               " не входит в программу: из функций есть только abs, sqr и odd";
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
    // A difference of more than two letters in length already means a distance above two, so the
    // table is not built. The 2 is added rather than subtracted because the sizes are unsigned. An
    // exact match is no misspelling and gives false.
    if (word == meant || word.size() + 2 < meant.size() || word.size() > meant.size() + 2)
        return false;
    // Levenshtein's distance with adjacent swaps, over two rows and the one before.
    std::vector<std::size_t> before(meant.size() + 1), last(meant.size() + 1),
        row(meant.size() + 1);
    // The row for an empty word: reaching the first j letters of meant takes j added letters.
    for (std::size_t j = 0; j <= meant.size(); ++j) last[j] = j;
    for (std::size_t i = 1; i <= word.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= meant.size(); ++j) {
            const std::size_t change = word[i - 1] == meant[j - 1] ? 0 : 1;
            // The three ways to reach this cell: drop the word's letter, add one of meant's, or
            // change one into the other, which costs nothing when they are equal.
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
            // Two neighbouring letters in each other's place cost 1 instead of the 2 that two
            // changes would: "beign" is at distance 1 from "begin". The step goes back two rows,
            // to before, which holds a real row only from the second letter on; hence i > 1.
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
        // A quote doubled inside a string flips the flag twice and so leaves it inside the string,
        // where blanks are kept as written.
        if (c == '\'') inString = !inString;
        const bool blank = !inString && (c == ' ' || c == '\t' || c == '\n' || c == '\f');
        // Checked against what is already written, so "a", two blanks, a line end and "b" come out
        // as "a b". Inside a string blank is false, and its own runs of blanks survive.
        if (blank && !line.empty() && line.back() == ' ') continue;
        line += blank ? ' ' : c;
    }
    return line;
}

std::string trimmed(std::string_view text) {
    const std::string line = oneLine(text);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only the space has to be trimmed here, since oneLine has already turned tabs and line ends
    // outside strings into it.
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
        // The line feed of a "\r\n" pair is passed over, so the pair counts as one line end:
        // "a\r\nb\rc" becomes three lines, not four.
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return result;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // A line end closes a line and does not open another: "a\n" is one line, "a\n\n" two, the
    // second empty. An empty text has no lines.
    while (from < text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.emplace_back(text, from, end - from);
        from = end + 1;
    }
    return lines;
}

// Holds the whole state of one reading: the token being looked at, the one taken last, the program
// built so far and what is known of its variables. A refusal leaves that state half done, so an
// object serves for one text and one call of program, which moves the result out.
class Parser {
public:
    // text_ is a view, so the text must outlive the parser. Reading the first token can already
    // throw, which is why parse constructs the object inside its try.
    explicit Parser(std::string_view text) : text_(text), lexer_(text) { current_ = lexer_.next(); }

    Program program() {
        // A text with nothing but a comment passes this test and is refused later by expectBegin,
        // for want of "begin".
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
    // A statement one level deeper inside another: too deep is refused.
    struct Deeper {
        // The 64th level is accepted and the 65th refused. In a chain of else if each if is read
        // while the one before it is still open, so the chain counts one level for each if. begin
        // blocks and loops share the same counter.
        int& nesting;
        Deeper(int& counter, const Token& at) : nesting(++counter) {
            if (nesting > deepestNesting) fail(at, "операторы вложены слишком глубоко");
        }
        ~Deeper() { --nesting; }
    };
    // Where something expected was not found: at the token found, or, when that is on a later
    // line, just after the token before it, where the missing ";" belongs.
    [[noreturn]] void failExpected(const std::string& expected) const {
        // For "x := 1" with "y := 2" on the next line, the refusal points just after the "1", not
        // at the "y": a "1" in column 6 gives column 7. When both tokens are on one line, the
        // token found is the better place, and the plain refusal below is used.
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
        // previous_ must hold the taken token before the lexer moves on: its end closes the text
        // slices made by finish and by the conditions, and its line and column place the refusals
        // of failExpected.
        previous_ = std::move(current_);
        current_ = lexer_.next();
        return previous_;
    }
    // The token after the current one; the end of the text where none can be read.
    Token peek() const {
        // Reading on from a copy leaves lexer_ where it was. A token that cannot be read is not
        // reported from here; the failure comes when take reaches that token for real.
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
        // Asked before the general refusal, so that a word of full Pascal gets its own explanation
        // instead of "expected this, found that".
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
                // The first pass takes the "(" and the later ones the ",", so each pass starts at
                // a name. The do loop also means that an empty pair of parentheses is refused.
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
        // "var begin x := 1" is an empty section and is refused here. "var begin: integer" is an
        // attempt to declare a variable with that name, so it goes on to variableName, which says
        // that the word is taken.
        if (isWord("begin") && !declarationFollows())
            fail(current_,
                 "раздел var пуст: после «var» объявляют переменные, а без переменных "
                 "«var» не пишут");
        do {
            declarationLine();
            if (isWord("var")) take();
        } while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
                 declarationFollows());
    }

    // The current name is declared: a "," or ":" comes after it.
    bool declarationFollows() const {
        // In "bgein x := 1" the name is followed by another name, so declarations stops and
        // expectBegin can point out the misspelling. An assignment stops it too, because ":=" is a
        // symbol of its own and not a ":".
        const Token next = peek();
        return next.kind == Token::Kind::Symbol && among(next.text, {",", ":"});
    }

    void expectBegin() {
        if (isWord("begin")) {
            take();
            return;
        }
        // The order of the tests matters: a near miss of "begin" is named first, then a statement
        // that starts without it, then a word outside the subset, and last the general refusal.
        // Equality has been handled above, as looksLike gives false for it.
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
        // variableName registers each name as it is read, before the type is known, so "a, a:
        // integer" is refused at the second a. Both accepted types are treated alike, and nothing
        // of the type is kept.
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
        // Three lists grow together here, and a variable's cell is its index in each: the spelling
        // as declared, the lower-case name for lookup, and the reason it has no value. The empty
        // reason means that nothing has given it one yet. Adding to one list alone would shift the
        // cells of later variables.
        program_.variables.emplace_back(current_.spelling);
        names_.push_back(current_.text);
        missing_.emplace_back(std::string());
        return take();
    }

    std::optional<Cell> variable(std::string_view name) const {
        const auto found = std::find(names_.begin(), names_.end(), name);
        if (found == names_.end()) return std::nullopt;
        return Cell(found - names_.begin());
    }

    // The program's statements up to its "end.", then the end itself.
    void statements() {
        // sequence stops at "end" without taking it, so the take below yields that very word, and
        // the step gets its line.
        sequence();
        Statement end;
        const Token first = take();
        end.line = first.line;
        if (!isSymbol(".")) failExpected("ожидалась «.» после «end»");
        // A character the lexer cannot read after the final "." fails inside this take. It is
        // rethrown at the same place with words that say only comments may follow.
        try {
            take();
        } catch (const ParseFailure& failure) {
            throw ParseFailure{
                {failure.error.line, failure.error.column,
                 "после «end.» могут быть только комментарии, а здесь " + failure.error.message}};
        }
        // Called after the "." was taken, so previous_ is the "." and the step's text runs from
        // "end" up to and including it. This step also gives a target to a jump that leaves a loop
        // or an if standing last in the program.
        finish(end, first);
        program_.statements.push_back(std::move(end));
        if (current_.kind != Token::Kind::End)
            fail(current_,
                 "после «end.» найдено " + found(current_) + ", а могут быть только комментарии");
    }

    // statement {; statement}, up to the closing word, "end" or "until", which it leaves in
    // place.
    void sequence(std::string_view closing = "end") {
        // Each pass ends in one of three ways: at the closing word, at a ";" that leads to the
        // next statement, or with a refusal. Repeated semicolons are accepted, because statement
        // returns at once on an empty statement.
        for (;;) {
            if (isWord(closing)) return;
            statement();
            if (isSymbol(";")) {
                take();
                continue;
            }
            if (isWord(closing)) return;
            if (isWord("else")) fail(current_, "«else» без «if»: else продолжает оператор if");
            if (isWord("until"))
                fail(current_, "«until» без «repeat»: until заканчивает цикл repeat");
            refuseOutsideSubset();
            failExpected("ожидалось «;» или «" + std::string(closing) + "»");
        }
    }

    void finish(Statement& statement, const Token& first) const {
        // Slices the source from the first token to the last one taken, so this must run before
        // any further token is taken. For "x := 1" starting in column 3, the "1" is in column 8
        // and endColumn is 9, one past the end. A statement that ends on another line gets 0.
        statement.text = oneLine(text_.substr(first.begin, previous_.end - first.begin));
        statement.column = first.column;
        statement.endColumn =
            previous_.line == first.line
                ? previous_.column + std::int32_t(characterCount(previous_.spelling))
                : 0;
    }

    void statement() {
        const Token first = current_;
        // An empty statement: nothing before a ";", an "end" or an "else".
        if (isSymbol(";") || isWord("end") || isWord("else") || isWord("until")) return;
        if (isWord("if")) {
            branch();
            return;
        }
        if (isWord("for")) {
            forLoop();
            return;
        }
        if (isWord("while")) {
            whileLoop();
            return;
        }
        if (isWord("repeat")) {
            repeatLoop();
            return;
        }
        if (isWord("begin")) {
            // A compound statement adds no step of its own; its statements go straight into the
            // program's list. The second take removes the "end" that sequence left in place.
            const Deeper deeper(nesting_, current_);
            take();
            sequence();
            take();
            return;
        }
        Statement statement;
        statement.line = first.line;
        // The word lists can be tried before the variables because these words are reserved and
        // can never have been declared. unknownStatement always throws, so what follows the chain
        // runs only for a statement that was read.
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

    // if condition then statement [else statement]: a branch step, the statement under then,
    // and under else after a jump past it. A variable has a value after the if where both ways
    // give it one.
    void branch() {
        const Deeper deeper(nesting_, current_);
        // The layout of "if x > 0 then a := 1 else b := 2" from step 0: the branch, a := 1, a
        // jump, b := 2. The branch's jump, taken when the condition is false, is 3, and the jump
        // step's target is 4, the step after the if. Without else there is no jump step, and the
        // branch leads past the then part.
        const Token first = take();
        Statement step;
        step.kind = Statement::Kind::Branch;
        step.line = first.line;
        const Token from = current_;
        step.value = expression(Type::Truth);
        step.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
        if (!isWord("then")) {
            failExpected("пропущено «then» после условия");
        }
        take();
        finish(step, first);
        // The position is kept, not a reference: reading the nested statement adds steps, which
        // may move the whole vector. The same goes for made below, which is obtained only after
        // that statement was read and not used once more steps are added.
        const std::size_t at = program_.statements.size();
        program_.statements.push_back(std::move(step));
        const std::vector<std::optional<std::string>> before = missing_;

        const std::int32_t thenFirst = current_.line;
        statement();
        Statement& made = program_.statements[at];
        made.thenFirst = thenFirst;
        made.thenLast = previous_.line;
        const std::vector<std::optional<std::string>> afterThen = missing_;
        // The then statement has ended, so sequence would take this ";" and then meet an "else"
        // that belongs to no if. Looking one token ahead allows a refusal at the ";" itself.
        if (isSymbol(";") && peek().kind == Token::Kind::Name && peek().text == "else")
            fail(current_, "перед else точка с запятой не ставится");
        const std::string condition = program_.statements[at].condition;
        if (!isWord("else")) {
            // Without else the false way changes nothing, so the state from before the then part
            // stands for it in join.
            program_.statements[at].jump = program_.statements.size();
            join(afterThen, before, "если условие «" + condition + "» истинно",
                 "если условие «" + condition + "» ложно");
            return;
        }
        const std::int32_t elseFirst = take().line;
        const std::size_t jump = program_.statements.size();
        // The jump goes in before the branch's target is set, so that the false way lands after
        // it, on the first step of else. Its own target is known only after the else part was
        // read.
        Statement past;
        past.kind = Statement::Kind::Jump;
        program_.statements.push_back(std::move(past));
        program_.statements[at].jump = program_.statements.size();
        // The else part starts from what was known before the if. Keeping the state after then
        // would let it read a variable that only the other way has set.
        missing_ = before;
        statement();
        program_.statements[at].elseFirst = elseFirst;
        program_.statements[at].elseLast = previous_.line;
        program_.statements[jump].jump = program_.statements.size();
        join(afterThen, missing_, "если условие «" + condition + "» истинно",
             "если условие «" + condition + "» ложно");
    }

    // After two ways: a variable has a value where both gave it one; where one did, it has none
    // when the run takes the other way (whenTrue, whenFalse: why).
    void join(const std::vector<std::optional<std::string>>& afterTrue,
              const std::vector<std::optional<std::string>>& afterFalse,
              const std::string& whenTrue, const std::string& whenFalse) {
        const auto sometimes = [](const std::string& when) {
            return "может читаться здесь без значения: она не получает его, " + when;
        };
        // If x is set only under then, afterTrue has no reason and afterFalse an empty one, so x
        // gets the sentence built from whenFalse. A reason already written, such as that of an
        // inner if, is carried on unchanged. Each element is read before it is written, which
        // matters because branch passes missing_ itself as afterFalse.
        for (std::size_t i = 0; i < missing_.size(); ++i) {
            if (!afterTrue[i] && !afterFalse[i])
                missing_[i].reset();
            else if (!afterTrue[i])
                missing_[i] = afterFalse[i]->empty() ? sometimes(whenFalse) : *afterFalse[i];
            else if (!afterFalse[i])
                missing_[i] = afterTrue[i]->empty() ? sometimes(whenTrue) : *afterTrue[i];
            else
                missing_[i] = afterTrue[i]->empty() ? afterFalse[i] : afterTrue[i];
        }
    }

    // A loop's decision at a header (or at until), registered as the program's next loop.
    std::size_t addLoop(Statement& decision, std::int32_t line, bool decidesAfter) {
        decision.kind = Statement::Kind::Branch;
        // The loop's index is its place in the list. The two zeros are its first and last steps,
        // filled in later by loopBody and endLoop, or by repeatLoop. A for or while is registered
        // before its body is read and a repeat after it, so loops inside a repeat have lower
        // indexes than the repeat.
        decision.loop = program_.loops.size();
        program_.loops.push_back({line, 0, 0, decidesAfter});
        return *decision.loop;
    }

    // for v := first to|downto last do statement: the counter's start, which keeps the last
    // value; the decision before each pass; the body; the counter's next value; a jump back to
    // the decision.
    void forLoop() {
        // The layout of "for i := 1 to 3 do s := s + i" from step 0: the start i := 1, the
        // decision i <= 3, the body, i := i + 1, and a jump back to step 1. The decision's jump is
        // 5, the step after the loop.
        const Deeper deeper(nesting_, current_);
        const Token first = take();
        if (current_.kind != Token::Kind::Name || isReserved(current_.text))
            failExpected("ожидалось имя переменной-счётчика");
        const std::optional<Cell> counter = variable(current_.text);
        if (!counter)
            fail(current_,
                 "переменная " + quote(current_.spelling) + " не объявлена в разделе var");
        // Refuses an inner for that reuses the counter of one around it. It must come before the
        // name is taken, because the message quotes the current token.
        refuseCounter(*counter);
        const Token name = take();
        const std::string counterName(name.spelling);
        expectSymbol(":=");
        Statement start;
        start.kind = Statement::Kind::Assign;
        start.line = first.line;
        start.targets = {*counter};
        const Token from = current_;
        // The counter does not count as set until both bounds are read, so "for i := i to 5" is
        // refused when i has no value yet.
        start.value = expression();
        const std::string firstValue =
            trimmed(text_.substr(from.begin, previous_.end - from.begin));
        const bool down = isWord("downto");
        if (!down && !isWord("to")) {
            refuseOutsideSubset();
            failExpected("ожидалось «to» или «downto»");
        }
        take();
        const Token to = current_;
        start.limit = expression();
        const std::string last = trimmed(text_.substr(to.begin, previous_.end - to.begin));
        if (!isWord("do")) failExpected("пропущено «do» после границы цикла");
        take();
        finish(start, first);
        start.text = counterName + " := " + firstValue;
        // The stores for last values come after the variables' cells: with 2 variables the first
        // for gets 2 and the next one 3. The number of variables is final by now, since the
        // declarations are read before the statements, so these places cannot collide with a
        // variable.
        start.limitStore = program_.variables.size() + program_.limitStores++;
        // Copied from the finished start so that the decision keeps its line, columns and limit
        // store. What belongs to the start alone, the limit and the target, is removed, and
        // addLoop makes the copy a branch.
        Statement decision = start;
        decision.limit.reset();
        decision.targets.clear();
        decision.condition = counterName + (down ? " >= " : " <= ") + last;
        decision.text = decision.condition;
        // Postfix for counter <= last: the counter, the stored last value, then the comparison. It
        // reads the store instead of the bound's expression, so a body that changes n in "1 to n"
        // does not change this test.
        decision.value = {
            {{Expression::Op::Variable, std::int32_t(*counter)},
             {Expression::Op::Variable, std::int32_t(start.limitStore)},
             {down ? Expression::Op::GreaterOrEqual : Expression::Op::LessOrEqual, 0}}};
        const std::size_t loop = addLoop(decision, first.line, false);
        // Copied from start as well, but its target stays: this step assigns to the counter. Its
        // value is the counter, 1, then the addition, or the subtraction for downto.
        Statement next = start;
        next.limit.reset();
        next.loop = loop;
        next.text = counterName + " := " + counterName + (down ? " - 1" : " + 1");
        next.value = {{{Expression::Op::Variable, std::int32_t(*counter)},
                       {Expression::Op::Literal, 1},
                       {down ? Expression::Op::Subtract : Expression::Op::Add, 0}}};
        program_.statements.push_back(std::move(start));
        // Before the state is copied on the next line, since the start step runs even when the
        // body never does.
        missing_[*counter].reset();
        const std::vector<std::optional<std::string>> before = missing_;
        counters_.push_back(*counter);
        // counters_ holds the counter just while the body is read, so assignment, input and an
        // inner for refuse to change it there and may do so again afterwards.
        const std::size_t at = loopBody(std::move(decision), loop, std::move(next));
        counters_.pop_back();
        endLoop(at, before, "если цикл for не выполнится ни разу");
        // The last two steps are the counter's next value and the jump back. The first of them
        // gets the same target as the decision, the step after the loop.
        program_.statements[program_.statements.size() - 2].jump = program_.statements.size();
        // Set after endLoop, whose join would otherwise overwrite it. The counter cannot be read
        // from here on until something gives it a value again, for instance a second for with the
        // same counter.
        missing_[*counter] =
            "читается после цикла for, а после цикла значение счётчика не определено";
    }

    // while condition do statement: the decision before each pass, the body, a jump back.
    void whileLoop() {
        const Deeper deeper(nesting_, current_);
        const Token first = take();
        Statement decision;
        decision.line = first.line;
        const Token from = current_;
        // The condition is read before the state is copied, so it is checked against what is known
        // on entering the loop: a variable set only in the body cannot be used in it.
        decision.value = expression(Type::Truth);
        decision.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
        if (!isWord("do")) failExpected("пропущено «do» после условия");
        take();
        finish(decision, first);
        // "while x > 0 do x := x - 1" from step 0 becomes the decision, the assignment and a jump
        // to 0, with the decision's jump set to 3. The index is taken first because loopBody is
        // given the decision by move.
        const std::size_t loop = addLoop(decision, first.line, false);
        const std::vector<std::optional<std::string>> before = missing_;
        endLoop(loopBody(std::move(decision), loop), before,
                "если цикл while не выполнится ни разу");
    }

    // The decision before each pass, the statement of the body, the step after it (a for's
    // counter's next value), and the jump back to the decision; gives the decision's position.
    // The body's dimmed lines are its own.
    std::size_t loopBody(Statement decision, std::size_t loop,
                         std::optional<Statement> after = std::nullopt) {
        // Where the decision will stand. It is used as an index throughout, because the steps of
        // the body may move the vector.
        const std::size_t at = program_.statements.size();
        program_.statements.push_back(std::move(decision));
        const std::int32_t bodyFirst = current_.line;
        statement();
        program_.statements[at].thenFirst = bodyFirst;
        program_.statements[at].thenLast = previous_.line;
        // Added after the body's steps, so that the counter moves on at the end of each pass, and
        // before the jump, which leads to the decision and not to the start.
        if (after) program_.statements.push_back(std::move(*after));
        Statement back;
        back.kind = Statement::Kind::Jump;
        back.jump = at;
        program_.statements.push_back(std::move(back));
        program_.loops[loop].first = at;
        return at;
    }

    // After a loop whose decision stands at a position: the run leaves it past the jump back
    // (the next value of a for's counter before it); a variable given its value only in the
    // body has none when the body never runs (why), as before the loop.
    void endLoop(std::size_t at, const std::vector<std::optional<std::string>>& before,
                 const std::string& why) {
        // Called when the jump back is the last step, so the list's size is the first step after
        // the loop and size - 1 the loop's last.
        program_.statements[at].jump = program_.statements.size();
        program_.loops[*program_.statements[at].loop].last = program_.statements.size() - 1;
        const std::vector<std::optional<std::string>> afterBody = missing_;
        // The reason for the first way can stay empty because it is never used: a variable that
        // had a value before the loop can lose it in the body only through an inner for, and that
        // leaves a reason of its own.
        join(afterBody, before, {}, why);
    }

    // repeat statements until condition: the body at least once, then the decision, whose
    // false leads back to the body's first statement.
    void repeatLoop() {
        const Deeper deeper(nesting_, current_);
        const Token first = take();
        // "repeat x := x - 1 until x = 0" from step 0 becomes the assignment and a decision whose
        // jump is 0; the loop's first step is 0 and its last 1. With an empty body the first step
        // is the decision itself.
        const std::size_t bodyFirst = program_.statements.size();
        sequence("until");
        const Token until = take();
        Statement decision;
        decision.line = until.line;
        const Token from = current_;
        // No state is saved or joined here. The body runs at least once, so what it gives a value
        // to has one in the condition and after the loop.
        decision.value = expression(Type::Truth);
        decision.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
        finish(decision, until);
        decision.jump = bodyFirst;
        const std::size_t loop = addLoop(decision, first.line, true);
        program_.loops[loop].first = bodyFirst;
        // The size before the decision is added, hence the decision's own position.
        program_.loops[loop].last = program_.statements.size();
        program_.statements.push_back(std::move(decision));
    }

    // The counter of a for under way is no variable to give a value to.
    void refuseCounter(Cell cell) const {
        if (std::find(counters_.begin(), counters_.end(), cell) != counters_.end())
            fail(current_, "переменная " + quote(current_.spelling) +
                               " — счётчик цикла for: внутри цикла её нельзя менять");
    }

    [[noreturn]] void unknownStatement() {
        refuseOutsideSubset();
        if (isReserved(current_.text)) failExpected("ожидался оператор");
        // The name is taken to see what follows. With ":=" after it, it was meant as a variable
        // and the refusal says that it is not declared; otherwise the refusal lists what may stand
        // here. Both point back at the name.
        const Token name = take();
        if (isSymbol(":="))
            fail(name, "переменная " + quote(name.spelling) + " не объявлена в разделе var");
        fail(name, "неизвестное имя " + quote(name.spelling) +
                       ": ожидалось присваивание, write, writeln, read или readln");
    }

    // v := expression
    void assignment(Statement& statement) {
        // Dereferenced without a test because statement comes here only after finding the
        // variable.
        const Cell target = *variable(current_.text);
        refuseCounter(target);
        take();
        if (isSymbol("="))
            fail(current_, "ожидалось «:=», а найдено «=»: присваивание в Паскале пишется «:=»");
        expectSymbol(":=");
        statement.kind = Statement::Kind::Assign;
        statement.targets = {target};
        statement.value = expression();
        // After the expression was read, so "x := x + 1" is refused while x has no value.
        missing_[target].reset();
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
        // Empty parentheses are accepted after write and writeln alike, and the step then has no
        // output items.
        if (isSymbol(")")) {
            take();
            return;
        }
        do {
            // The "(" is already taken on the first pass; on later ones the "," that kept the loop
            // going is still current and is taken here. input does the same with its targets.
            if (!statement.output.empty()) take();
            OutputItem item;
            if (current_.kind == Token::Kind::String)
                item.text = take().text;
            else
                item.value = expression();
            if (isSymbol(":")) {
                take();
                // Only a width that begins with a number token too large is refused here; one
                // computed from variables is not known until the run.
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
        // readln without parentheses becomes a step of its own kind, Wait, with no targets, while
        // read without them is refused.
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
            refuseCounter(*target);
            statement.targets.push_back(*target);
            names.push_back(program_.variables[*target]);
            take();
        } while (isSymbol(","));
        expectSymbol(")");
        // The variables count as set only once the whole list was read. names has them as
        // declared, whatever case this statement used, and the title is built from those.
        for (const Cell target : statement.targets) missing_[target].reset();
        statement.inputTitle = inputTitle(names);
    }

    // What an expression yields, used only to check operands while parsing. The reading methods
    // return it, and the postfix list does not record it.
    enum class Type { Number, Truth };

    // An expression of the type wanted; where it begins, and what it was wanted for, in a refusal
    // of the other type.
    Expression expression(Type wanted = Type::Number) {
        // Kept because a mismatch shows only at the end of the expression, while the refusal
        // belongs at its beginning.
        const Token first = current_;
        Expression result;
        const Type type = relation(result);
        if (type != wanted)
            fail(first, wanted == Type::Number
                            ? "ожидалось число, а здесь условие: переменные и вывод — только числа"
                            : "ожидалось условие, а здесь число: условие — это сравнение, "
                              "например x > 0");
        return result;
    }

    static std::optional<Expression::Op> comparison(const Token& token) {
        if (token.kind != Token::Kind::Symbol) return std::nullopt;
        // A token is compared whole, so "<" cannot be mistaken for the start of "<=", and the
        // order of the pairs does not matter.
        static constexpr std::pair<std::string_view, Expression::Op> ops[] = {
            {"=", Expression::Op::Equal},        {"<>", Expression::Op::NotEqual},
            {"<", Expression::Op::Less},         {">", Expression::Op::Greater},
            {"<=", Expression::Op::LessOrEqual}, {">=", Expression::Op::GreaterOrEqual}};
        for (const auto& [text, op] : ops)
            if (token.text == text) return op;
        return std::nullopt;
    }

    // Both operands of an operator of numbers are numbers; of and, or, not, conditions.
    void check(const Token& op, Type operand, Type wanted) const {
        // "a > 0 and b > 0" ends up here: and binds tighter than a comparison, so its operands are
        // the numbers 0 and b. That is why the message for and and or advises parentheses.
        if (operand == wanted) return;
        if (wanted == Type::Number)
            fail(op, quote(op.spelling) + " работает с числами, а здесь условие");
        if (among(op.text, {"and", "or"}))
            fail(op, quote(op.spelling) +
                         " соединяет условия, а здесь число: сравнения, соединённые and или or, "
                         "пишутся в скобках, например (a > 0) and (b > 0)");
        fail(op, quote(op.spelling) + " применяется к условию, а здесь число");
    }

    // simple [comparison simple]: a comparison of two numbers is a condition.
    Type relation(Expression& out) {
        const Type left = simpleExpression(out);
        // "==" arrives as two "=" tokens. Without this test the second would be refused only as
        // something other than an expression.
        if (isSymbol("=") && peek().kind == Token::Kind::Symbol && peek().text == "=")
            fail(current_, "«==» — в Паскале сравнивают одним знаком «=»");
        const std::optional<Expression::Op> op = comparison(current_);
        if (!op) return left;
        const Token sign = take();
        check(sign, left, Type::Number);
        // The right operand is appended to out before the operator is, which gives postfix order:
        // "x > 0" becomes x, 0, greater.
        check(sign, simpleExpression(out), Type::Number);
        out.postfix.push_back({*op, 0});
        // Pascal has no chained comparison. In "a < b < c" the first comparison is already a
        // condition, so the second is refused here with advice on how to join two.
        if (comparison(current_))
            fail(current_,
                 "два сравнения подряд: сравнения, соединённые and или or, пишутся "
                 "в скобках, например (a > 0) and (b > 0)");
        return Type::Truth;
    }

    // [sign] term {(+|-|or) term}: a leading sign applies to the first term, as in Pascal.
    Type simpleExpression(Expression& out) {
        const bool negative = isSymbol("-");
        const Token sign = current_;
        if (negative || isSymbol("+")) take();
        // Tells the factor that comes next whether its number has a minus before it, which decides
        // if 2147483648 is allowed.
        afterMinus_ = negative;
        Type type = term(out);
        if (negative || sign.text == "+") check(sign, type, Type::Number);
        // Added after the first term, so "-a * b" becomes a, b, multiply, negate: the sign covers
        // the whole product but not what a later + or - adds.
        if (negative) out.postfix.push_back({Expression::Op::Negate, 0});
        while (isSymbol("+") || isSymbol("-") || isWord("or")) {
            // Operators of one level group to the left, as each is appended as soon as its right
            // term is read: "1 - 2 + 3" becomes 1, 2, subtract, 3, add, which is 2.
            const Token op = take();
            const Type wanted = op.text == "or" ? Type::Truth : Type::Number;
            check(op, type, wanted);
            check(op, term(out), wanted);
            out.postfix.push_back({op.text == "+"   ? Expression::Op::Add
                                   : op.text == "-" ? Expression::Op::Subtract
                                                    : Expression::Op::Or,
                                   0});
            type = wanted;
        }
        // After a complete operand, a word such as xor or in can only be an operator the subset
        // lacks, so it is explained here instead of leaving the caller to complain about its own
        // expected token.
        refuseOutsideSubset();
        return type;
    }

    // factor {(*|div|mod|and) factor}
    Type term(Expression& out) {
        Type type = factor(out);
        for (;;) {
            // Needs no initial value: each way below sets it, returns or throws.
            Expression::Op op;
            if (isSymbol("*"))
                op = Expression::Op::Multiply;
            else if (isWord("div"))
                op = Expression::Op::Div;
            else if (isWord("mod"))
                op = Expression::Op::Mod;
            else if (isWord("and"))
                op = Expression::Op::And;
            else if (isSymbol("/"))
                fail(current_,
                     "«/» — деление с дробным результатом, а в программе числа целые: "
                     "ожидалось div");
            else
                return type;
            const Token sign = take();
            const Type wanted = op == Expression::Op::And ? Type::Truth : Type::Number;
            check(sign, type, wanted);
            // Reading the factor before appending the operator makes these operators bind tighter
            // than + and -: "a + b * c" becomes a, b, c, multiply, add.
            check(sign, factor(out), wanted);
            out.postfix.push_back({op, 0});
            type = wanted;
        }
    }

    Type factor(Expression& out) {
        // Read and cleared at once, so that only the factor right after the sign sees it.
        // "-(2147483648)" is refused because the number is a factor of its own, and "a -
        // 2147483648" because there the minus is an operator between terms.
        const bool afterMinus = std::exchange(afterMinus_, false);
        // Counts the factors being read inside one another, through parentheses, signs, not and
        // function arguments, and so bounds the recursion. The destructor lowers the count on each
        // way out. This limit is separate from the one for nested statements.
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
                    return Type::Number;
                }
                if (current_.number > largestInteger)
                    fail(current_,
                         "число " + quote(current_.text) + " больше наибольшего целого 2147483647");
                // The comparison above has made sure that the number fits, so the conversion to 32
                // bits loses nothing.
                out.postfix.push_back({Expression::Op::Literal, std::int32_t(take().number)});
                return Type::Number;
            case Token::Kind::Name:
                return name(out);
            case Token::Kind::String:
                fail(current_, "строка " + quote(current_.spelling) +
                                   " не может быть частью выражения: строки только выводятся");
            case Token::Kind::Symbol:
                if (isSymbol("(")) {
                    take();
                    const Type type = relation(out);
                    expectSymbol(")");
                    // Stands after what the parentheses hold, so the postfix list still tells
                    // where they were. The type inside passes through, which lets "(a > 0)" be an
                    // operand of and.
                    out.postfix.push_back({Expression::Op::Group, 0});
                    return type;
                }
                if (isSymbol("-") || isSymbol("+")) {
                    const Token sign = take();
                    afterMinus_ = sign.text == "-";
                    // A sign here covers one factor only: "a * -b" becomes a, b, negate, multiply.
                    check(sign, factor(out), Type::Number);
                    if (sign.text == "-") out.postfix.push_back({Expression::Op::Negate, 0});
                    return Type::Number;
                }
                break;
            case Token::Kind::End:
                break;
        }
        failExpected("ожидалось выражение");
    }

    Type name(Expression& out) {
        if (const std::optional<Cell> cell = variable(current_.text)) {
            // A reason present means that the variable has no value on some way to this place. An
            // empty reason gives the general wording; otherwise the stored one completes the
            // sentence after the variable's name.
            if (const std::optional<std::string>& missing = missing_[*cell])
                fail(current_,
                     "переменная " + quote(current_.spelling) + " " +
                         (missing->empty() ? "читается здесь раньше, чем получила значение"
                                           : *missing));
            take();
            out.postfix.push_back({Expression::Op::Variable, std::int32_t(*cell)});
            return Type::Number;
        }
        if (isWord("true") || isWord("false")) {
            out.postfix.push_back({Expression::Op::Truth, take().text == "true" ? 1 : 0});
            return Type::Truth;
        }
        if (isWord("not")) {
            const Token sign = take();
            // not takes a single factor, so "not a > 0" is refused, because not would apply to the
            // number a; "not (a > 0)" is accepted.
            check(sign, factor(out), Type::Truth);
            out.postfix.push_back({Expression::Op::Not, 0});
            return Type::Truth;
        }
        if (isWord("abs") || isWord("sqr") || isWord("odd")) {
            const Token function = take();
            const Expression::Op op = function.text == "abs"   ? Expression::Op::Abs
                                      : function.text == "sqr" ? Expression::Op::Sqr
                                                               : Expression::Op::Odd;
            expectSymbol("(");
            // relation is an argument of check, so the function's own argument is read and
            // appended first and its operator after it: "sqr(x)" becomes x, sqr. odd turns a
            // number into a condition.
            check(function, relation(out), Type::Number);
            expectSymbol(")");
            out.postfix.push_back({op, 0});
            return op == Expression::Op::Odd ? Type::Truth : Type::Number;
        }
        refuseOutsideSubset();
        if (isReserved(current_.text)) failExpected("ожидалось выражение");
        fail(current_, "переменная " + quote(current_.spelling) + " не объявлена в разделе var");
    }

    // A view of the text that parse keeps. The begin and end of tokens are offsets into it, used
    // to cut out statements and conditions as they were written.
    std::string_view text_;
    Lexer lexer_;
    Token current_;
    Token previous_;
    Program program_;
    std::vector<std::string> names_;  // the variables' names in lower case
    // For each variable, none once every way here has given it a value; else why it has none:
    // empty when no way gave it one, else the rest of the refusal of a read ("может читаться
    // здесь без значения: она не получает его, если условие «x > 0» ложно").
    std::vector<std::optional<std::string>> missing_;
    // The counters of the for loops under way, outermost first.
    std::vector<Cell> counters_;
    // depth_ counts nested factors within an expression, nesting_ nested statements. The guards
    // Depth and Deeper raise them and lower them again.
    int depth_ = 0;
    int nesting_ = 0;
    // The number the next factor starts with follows a sign minus.
    bool afterMinus_ = false;
};

}  // namespace

ParseResult parse(std::string_view text) {
    // A local copy that outlives the parser, which keeps only a view of it. The listing is cut
    // from the same copy, so both see the same line ends.
    const std::string source = withLineFeeds(text);
    std::vector<std::string> listing = linesOf(source);
    // Blank lines at the end are no part of the program.
    while (!listing.empty() && listing.back().find_first_not_of(" \t\f\v") == std::string::npos)
        listing.pop_back();
    // Checked before parsing, so a text that is too long gets this error whatever else is in it,
    // placed at the first line past the limit. Blank lines at the end were dropped above and do
    // not count.
    if (listing.size() > maxLines)
        return ParseError{std::int32_t(maxLines) + 1, 1,
                          "в программе больше " + std::to_string(maxLines) +
                              " строк, а линейная программа должна уложиться в " +
                              std::to_string(maxLines)};
    try {
        // Constructing the parser and running it both happen inside the try, so a failure from the
        // lexer or from any method comes back as a ParseError and the half-built program is
        // dropped. The listing is attached only on success.
        Program program = Parser(source).program();
        program.listing = std::move(listing);
        return program;
    } catch (const ParseFailure& failure) {
        return failure.error;
    }
}

}  // namespace swapdemo::pascal
