// Text files: file variables of type text, assign, reset, rewrite, append and close, and read,
// write, eof and eoln given a file. A program that gives its input a file reads all its input
// from it.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

// A variable in scope hides a file of the same name. File names are stored as spelled, so each is
// lowered for the comparison, and name must come in lower case: a file declared as Data is found
// by data.
std::optional<std::size_t> Parser::fileNamed(std::string_view name) const {
    if (variable(name)) return std::nullopt;
    for (std::size_t file = 0; file < program_.files.size(); ++file) {
        std::string lower = program_.files[file];
        // tolower takes a negative char as undefined behaviour, hence the cast for bytes above
        // 127.
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        if (lower == name) return file;
    }
    return std::nullopt;
}

// Looks one token ahead and takes nothing, so the caller can still read the name as an ordinary
// expression.
bool Parser::startsFile() const {
    return current_.kind == Token::Kind::Name && fileNamed(current_.text) &&
           peek().kind == Token::Kind::Symbol && among(peek().text, {",", ")"});
}

void Parser::fileDeclaration(const std::vector<Token>& names) {
    const Token at = current_;
    if (inRoutine())
        fail(at,
             "файловая переменная подпрограммы не входит в подмножество Паскаля: объявите её в "
             "программе, var f: text;");
    take();
    // They were taken for variables: they are the program's files instead.
    const std::size_t count = names.size();
    // The names must be the last variables added: only the tail is cut, so the numbers of earlier
    // variables stay valid. After a, b: integer and f, g: text the four variables become two. The
    // lists parallel to variables must shrink with it, or the next variable would get the entries
    // of a file.
    program_.variables.resize(program_.variables.size() - count);
    program_.types.resize(program_.variables.size());
    program_.ranges.resize(program_.variables.size());
    program_.arrays.resize(program_.variables.size());
    scopes_.globals.resize(scopes_.globals.size() - count);
    missing_.resize(missing_.size() - count);
    tracked_.resize(tracked_.size() - count);
    for (const Token& name : names) program_.files.emplace_back(name.spelling);
}

void Parser::fileProcedure(Statement& statement) {
    const Token called = take();
    expectSymbol("(");
    statement.kind = Statement::Kind::File;
    const Token at = current_;
    const std::optional<std::size_t> file =
        at.kind == Token::Kind::Name ? fileNamed(at.text) : std::nullopt;
    if (!file)
        fail(at, quote(called.spelling) + " работает с файлом: " + std::string(called.spelling) +
                     "(f" + (among(called.text, {"assign", "assignfile"}) ? ", 'data.txt'" : "") +
                     "), f — переменная типа text");
    take();
    statement.file = *file;
    using Operation = Statement::FileOperation;
    // The last branch makes anything else Close, so the caller must send only the names handled
    // here.
    statement.fileOperation = among(called.text, {"assign", "assignfile"}) ? Operation::Assign
                              : called.text == "reset"                     ? Operation::Reset
                              : called.text == "rewrite"                   ? Operation::Rewrite
                              : called.text == "append"                    ? Operation::Append
                                                                           : Operation::Close;
    if (statement.fileOperation == Operation::Assign) {
        expectSymbol(",");
        statement.value = expression(Type::String);
        // Only noted here; readFromInputFile() acts on it.
        if (*file == inputFile) readsFromFile_ = true;
    }
    expectSymbol(")");
}

// Runs once the statements are complete, since it changes reads standing before the assign as well
// as after it.
void Parser::readFromInputFile() {
    if (!readsFromFile_) return;
    for (Statement& statement : program_.statements)
        if (statement.kind == Statement::Kind::Read || statement.kind == Statement::Kind::Wait) {
            statement.kind = Statement::Kind::FileRead;
            statement.file = inputFile;
            // A read with no targets has nothing to store and passes over the rest of the line.
            if (statement.targets.empty()) statement.toLineEnd = true;
        }
}

}  // namespace swapdemo::pascal
