// The parser's part of crt: its procedures as statements, readkey, keypressed, wherex and wherey,
// and the colours' names.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

namespace {

// A row ties a name to the operation the statement will carry. With operands at 0 the name must
// stand without parentheses. The usage text is printed only when a comma between values is
// missing, so rows with at most one operand leave it empty.
struct ScreenProcedure {
    std::string_view name;
    Statement::ScreenOperation operation;
    std::size_t operands;
    std::string_view usage = {};  // where it takes more than one value
};

using Screen = Statement::ScreenOperation;
// sound and nosound share one operation, so the statement differs only in its operands: one for
// sound, none for nosound.
constexpr ScreenProcedure screenProcedures[] = {
    {"clrscr", Screen::Clear, 0},
    {"clreol", Screen::ClearLineEnd, 0},
    {"gotoxy", Screen::MoveTo, 2, "gotoxy(столбец, строка)"},
    {"textcolor", Screen::Foreground, 1},
    {"textbackground", Screen::Background, 1},
    {"window", Screen::Window, 4, "window(x1, y1, x2, y2)"},
    {"cursoron", Screen::CursorOn, 0},
    {"cursoroff", Screen::CursorOff, 0},
    {"delay", Screen::Delay, 1},
    {"sound", Screen::Sound, 1},
    {"nosound", Screen::Sound, 0},
};

// The first sixteen values fill the low four bits and blink is a bit of its own, so a sum keeps
// both: red + blink is 4 + 128 = 132.
constexpr std::pair<std::string_view, std::int32_t> colours[] = {
    {"black", 0},       {"blue", 1},       {"green", 2},     {"cyan", 3},          {"red", 4},
    {"magenta", 5},     {"brown", 6},      {"lightgray", 7}, {"darkgray", 8},      {"lightblue", 9},
    {"lightgreen", 10}, {"lightcyan", 11}, {"lightred", 12}, {"lightmagenta", 13}, {"yellow", 14},
    {"white", 15},      {"blink", 128},
};

}  // namespace

// readkey is not in the table because it becomes a Read, not a Screen operation. It is accepted
// here so that statement() passes it to screenProcedure.
bool isScreenProcedure(std::string_view word) {
    return word == "readkey" ||
           std::any_of(std::begin(screenProcedures), std::end(screenProcedures),
                       [word](const ScreenProcedure& procedure) { return procedure.name == word; });
}

// Must be called with the current word already accepted by isScreenProcedure.
void Parser::screenProcedure(Statement& statement) {
    const Token called = current_;
    requireUnit(called, called.text == "readkey" ? "функция" : "процедура", "crt");
    take();
    if (called.text == "readkey") {
        // readkey alone: waits for a key, which goes nowhere.
        statement.kind = Statement::Kind::Read;
        statement.key = true;
        return;
    }
    // The search result is used without a test for the end: readkey has returned above, and
    // isScreenProcedure found any other word in this same table.
    const ScreenProcedure& procedure =
        *std::find_if(std::begin(screenProcedures), std::end(screenProcedures),
                      [&](const ScreenProcedure& known) { return known.name == called.text; });
    statement.kind = Statement::Kind::Screen;
    statement.screen = procedure.operation;
    // Even empty parentheses are refused here, so clrscr() fails and clrscr passes.
    if (procedure.operands == 0) {
        if (isSymbol("("))
            fail(current_, quote(called.spelling) + " пишется без скобок и значений: " +
                               std::string(called.spelling) + ";");
        return;
    }
    expectSymbol("(");
    for (std::size_t i = 0; i < procedure.operands; ++i) {
        // In gotoxy(5) the second pass, i = 1, finds ")" where a comma must be, and the message
        // shows the usage.
        if (i > 0 && !isSymbol(","))
            fail(current_, quote(called.spelling) + " берёт " + std::to_string(procedure.operands) +
                               " значения: " + std::string(procedure.usage));
        if (i > 0) take();
        const Token at = current_;
        Expression operand;
        require(at, relation(operand), Type::Integer);
        statement.operands.push_back(std::move(operand));
    }
    // In textcolor(1, 2) the loop ends after one value and the comma left over gets this message
    // instead of a plain missing ")".
    if (isSymbol(","))
        fail(current_, quote(called.spelling) + " берёт " + std::to_string(procedure.operands) +
                           " " + (procedure.operands == 1 ? "значение" : "значения") +
                           ", а здесь больше");
    expectSymbol(")");
}

// Expects the target to be in the statement already. False means nothing was taken and the right
// side is an ordinary expression, as when the program has its own variable or routine called
// readkey.
bool Parser::keyAssignment(Statement& statement) {
    if (!isWord("readkey") || variable("readkey") || routineNamed("readkey")) return false;
    const Token called = current_;
    requireUnit(called, "функция", "crt");
    if (statement.index || program_.targetType(statement, 0) != Type::Char)
        fail(called,
             "readkey даёт символ нажатой клавиши: его присваивают переменной типа char, "
             "c := readkey");
    take();
    // The assignment must end right after readkey, so c := readkey + 'a' is refused. else and
    // until count as ends because they may follow a statement without a semicolon.
    if (!isSymbol(";") && !isWord("end") && !isWord("else") && !isWord("until") &&
        current_.kind != Token::Kind::End)
        refuseKeyInExpression(called);
    statement.kind = Statement::Kind::Read;
    statement.key = true;
    // The key gives the target a value, so it stops being missing. An entry past the end of
    // missing_ means there is nothing to clear.
    if (const std::size_t entry = tracking(statement.targets.front()); entry < missing_.size())
        missing_[entry].reset();
    return true;
}

void Parser::refuseKeyInExpression(const Token& at) const {
    fail(at,
         "readkey ждёт нажатия клавиши и пишется отдельным оператором: c := readkey; а потом "
         "с символом c работают");
}

std::optional<ExpressionNode> Parser::readScreenFunction() {
    // Inside an expression readkey is an error: waiting for a key is a statement of its own, made
    // by screenProcedure or keyAssignment.
    if (isWord("readkey")) {
        requireUnit(current_, "функция", "crt");
        refuseKeyInExpression(current_);
    }
    if (!isWord("keypressed") && !isWord("wherex") && !isWord("wherey")) return std::nullopt;
    requireUnit(current_, "функция", "crt");
    ExpressionNode node = leaf(ExpressionNode::Kind::Standard, take());
    node.op = node.at.text == "keypressed" ? Operation::KeyPressed
              : node.at.text == "wherex"   ? Operation::WhereX
                                           : Operation::WhereY;
    return node;
}

// Without crt the colour names mean nothing, and the caller gets no value, just as for an unknown
// name.
std::optional<std::int32_t> Parser::colour(std::string_view name) const {
    if (!usesUnit("crt")) return std::nullopt;
    for (const auto& [known, value] : colours)
        if (known == name) return value;
    return std::nullopt;
}

}  // namespace swapdemo::pascal
