#include "Program.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace swapdemo {

namespace {

// Wrapping 32-bit arithmetic, as Pascal's integer without overflow checks.
std::int32_t wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

const std::string prompt = "Введите x и y: ";

// The lines every shipped program shares, around its own statements: the header with its
// declaration, then the prompt and the read, then the statements, then the result and the end.
Program swapProgram(std::string declaration, std::vector<Cell> variables,
                    std::vector<std::pair<std::string, Statement>> swap, std::string description) {
    Program program;
    program.listing = {
        "program lab;",   "var ", std::move(declaration), "begin", "  write('Введите x и y: ');",
        "  readln(x, y);"};
    program.variables = std::move(variables);
    program.statements = {Statement::write(5, {{prompt, std::nullopt}}),
                          Statement::read(6, {Cell::X, Cell::Y})};
    for (auto& [text, statement] : swap) {
        program.listing.push_back(std::move(text));
        statement.line = std::int32_t(program.listing.size());
        program.statements.push_back(std::move(statement));
    }
    program.listing.push_back("  writeln('Новые x и y: ',x,' ',y);");
    program.statements.push_back(Statement::writeLine(
        std::int32_t(program.listing.size()),
        {{"Новые x и y: ", std::nullopt}, {"", Cell::X}, {" ", std::nullopt}, {"", Cell::Y}}));
    program.listing.push_back("end.");
    program.statements.push_back(Statement::end(std::int32_t(program.listing.size())));
    program.description = std::move(description);
    return program;
}

}  // namespace

std::vector<Cell> Expression::reads() const {
    if (kind == Kind::Variable || left == right) return {left};
    return {left, right};
}

std::int32_t Expression::evaluate(const std::array<std::int32_t, 3>& values) const {
    const std::int64_t a = values[std::size_t(left)], b = values[std::size_t(right)];
    switch (kind) {
        case Kind::Variable:
            break;
        case Kind::Sum:
            return wrap(a + b);
        case Kind::Difference:
            return wrap(a - b);
    }
    return std::int32_t(a);
}

Statement Statement::write(std::int32_t line, std::vector<OutputItem> output) {
    Statement s;
    s.kind = Kind::Write;
    s.line = line;
    s.output = std::move(output);
    return s;
}

Statement Statement::read(std::int32_t line, std::vector<Cell> targets) {
    Statement s;
    s.kind = Kind::Read;
    s.line = line;
    s.targets = std::move(targets);
    return s;
}

Statement Statement::assign(std::int32_t line, Cell target, Expression value) {
    Statement s;
    s.kind = Kind::Assign;
    s.line = line;
    s.targets = {target};
    s.value = value;
    return s;
}

Statement Statement::writeLine(std::int32_t line, std::vector<OutputItem> output) {
    Statement s = write(line, std::move(output));
    s.kind = Kind::WriteLine;
    return s;
}

Statement Statement::end(std::int32_t line) {
    Statement statement;
    statement.line = line;
    return statement;
}

std::vector<Cell> Statement::reads() const {
    switch (kind) {
        case Kind::Assign:
            return value.reads();
        case Kind::Write:
        case Kind::WriteLine: {
            std::vector<Cell> cells;
            for (const OutputItem& item : output)
                if (item.variable &&
                    std::find(cells.begin(), cells.end(), *item.variable) == cells.end())
                    cells.push_back(*item.variable);
            return cells;
        }
        case Kind::Read:
        case Kind::End:
            break;
    }
    return {};
}

std::vector<Cell> Statement::writes() const {
    return kind == Kind::Read || kind == Kind::Assign ? targets : std::vector<Cell>{};
}

bool Program::declares(Cell cell) const {
    return std::find(variables.begin(), variables.end(), cell) != variables.end();
}

std::string Program::statementText(std::int32_t line) const {
    if (line < 1 || std::size_t(line) > listing.size()) return {};
    std::string_view text = listing[std::size_t(line - 1)];
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.ends_with(';')) text.remove_suffix(1);
    return std::string(text);
}

Program swapThroughThird() {
    return swapProgram(
        "  x, y, t: integer;", {Cell::X, Cell::Y, Cell::T},
        {{"  t := x;", Statement::assign(0, Cell::T, Expression::variable(Cell::X))},
         {"  x := y;", Statement::assign(0, Cell::X, Expression::variable(Cell::Y))},
         {"  y := t;", Statement::assign(0, Cell::Y, Expression::variable(Cell::T))}},
        "Обмен через третью переменную");
}

Program swapByTwoAssignments() {
    return swapProgram(
        "  x, y: integer;", {Cell::X, Cell::Y},
        {{"  x := y;", Statement::assign(0, Cell::X, Expression::variable(Cell::Y))},
         {"  y := x;", Statement::assign(0, Cell::Y, Expression::variable(Cell::X))}},
        "Обмен двумя присваиваниями");
}

Program swapWithoutThird() {
    return swapProgram(
        "  x, y: integer;", {Cell::X, Cell::Y},
        {{"  x := x + y;", Statement::assign(0, Cell::X, Expression::sum(Cell::X, Cell::Y))},
         {"  y := x - y;", Statement::assign(0, Cell::Y, Expression::difference(Cell::X, Cell::Y))},
         {"  x := x - y;",
          Statement::assign(0, Cell::X, Expression::difference(Cell::X, Cell::Y))}},
        "Обмен без третьей переменной");
}

std::vector<Program> shippedPrograms() {
    return {swapThroughThird(), swapByTwoAssignments(), swapWithoutThird()};
}

}  // namespace swapdemo
