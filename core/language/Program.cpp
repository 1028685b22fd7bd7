#include "language/Program.h"

#include <algorithm>
#include <cctype>

namespace swapdemo {

namespace {

// Wrapping 32-bit arithmetic, as Pascal's integer without overflow checks.
std::int32_t wrap(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

void addOnce(std::vector<Cell>& cells, Cell cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

std::vector<Cell> Expression::reads() const {
    std::vector<Cell> cells;
    for (const Node& node : postfix)
        if (node.op == Op::Variable) addOnce(cells, Cell(node.value));
    return cells;
}

int Expression::operandCount(Op op) {
    switch (op) {
        case Op::Literal:
        case Op::Variable:
            return 0;
        case Op::Truth:
            return 0;
        case Op::Negate:
        case Op::Abs:
        case Op::Sqr:
        case Op::Group:
        case Op::Not:
        case Op::Odd:
            return 1;
        default:
            return 2;
    }
}

bool Expression::givesTruth(Op op) {
    switch (op) {
        case Op::Truth:
        case Op::Equal:
        case Op::NotEqual:
        case Op::Less:
        case Op::Greater:
        case Op::LessOrEqual:
        case Op::GreaterOrEqual:
        case Op::And:
        case Op::Or:
        case Op::Not:
        case Op::Odd:
            return true;
        default:
            return false;
    }
}

std::optional<std::int32_t> Expression::apply(Op op, std::int32_t left, std::int32_t right) {
    const std::int64_t a = left, b = right;
    switch (op) {
        case Op::Negate:
            return wrap(-a);
        case Op::Abs:
            return wrap(a < 0 ? -a : a);
        case Op::Sqr:
            return wrap(a * a);
        case Op::Add:
            return wrap(a + b);
        case Op::Subtract:
            return wrap(a - b);
        case Op::Multiply:
            return wrap(a * b);
        case Op::Div:
            if (b == 0) return std::nullopt;
            return wrap(a / b);  // C++ truncates toward zero, as Pascal's div
        case Op::Mod:
            if (b == 0) return std::nullopt;
            return wrap(a % b);  // the dividend's sign, as Pascal's mod
        case Op::Equal:
            return a == b;
        case Op::NotEqual:
            return a != b;
        case Op::Less:
            return a < b;
        case Op::Greater:
            return a > b;
        case Op::LessOrEqual:
            return a <= b;
        case Op::GreaterOrEqual:
            return a >= b;
        case Op::And:
            return a != 0 && b != 0;
        case Op::Or:
            return a != 0 || b != 0;
        case Op::Not:
            return a == 0;
        case Op::Odd:
            return a % 2 != 0;
        case Op::Literal:
        case Op::Variable:
        case Op::Group:
        case Op::Truth:
            break;
    }
    return left;
}

std::optional<std::int32_t> Expression::evaluate(const std::vector<std::int32_t>& values) const {
    std::vector<std::int32_t> stack;
    stack.reserve(postfix.size());
    for (const Node& node : postfix) {
        switch (operandCount(node.op)) {
            case 0:
                stack.push_back(node.op == Op::Variable ? values.at(std::size_t(node.value))
                                                        : node.value);
                continue;
            case 1: {
                const std::optional<std::int32_t> value = apply(node.op, stack.back(), 0);
                stack.back() = *value;
                continue;
            }
            default: {
                const std::int32_t right = stack.back();
                stack.pop_back();
                const std::optional<std::int32_t> value = apply(node.op, stack.back(), right);
                if (!value) return std::nullopt;
                stack.back() = *value;
            }
        }
    }
    return stack.empty() ? 0 : stack.back();
}

std::vector<Cell> Statement::reads() const {
    std::vector<Cell> cells;
    switch (kind) {
        case Kind::Assign:
            cells = value.reads();
            if (limit)
                for (const Cell cell : limit->reads()) addOnce(cells, cell);
            break;
        case Kind::Write:
        case Kind::WriteLine:
            for (const OutputItem& item : output)
                for (const auto* expression : {&item.value, &item.width})
                    if (*expression)
                        for (const Cell cell : (*expression)->reads()) addOnce(cells, cell);
            break;
        case Kind::Branch:
            return value.reads();
        case Kind::Read:
        case Kind::Wait:
        case Kind::Jump:
        case Kind::End:
            break;
    }
    return cells;
}

std::vector<Cell> Statement::writes() const {
    return kind == Kind::Read || kind == Kind::Assign ? targets : std::vector<Cell>{};
}

std::string Program::caption(Cell cell) const {
    std::string name = variables.at(cell);
    if (name.size() == 1) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

InputPrompt Program::inputPrompt(const Statement& read) const {
    InputPrompt prompt{read.inputTitle, {}};
    for (const Cell cell : read.targets) prompt.captions.push_back(caption(cell));
    return prompt;
}

std::optional<InputPrompt> Program::firstInputPrompt() const {
    for (const Statement& statement : statements)
        if (statement.kind == Statement::Kind::Read) return inputPrompt(statement);
    return std::nullopt;
}

bool branches(const Program& program) {
    return std::any_of(
        program.statements.begin(), program.statements.end(),
        [](const Statement& statement) { return statement.kind == Statement::Kind::Branch; });
}

bool loops(const Program& program) { return !program.loops.empty(); }

std::string windowTitle(const Program& program) {
    return (loops(program)      ? "Циклический алгоритм. "
            : branches(program) ? "Разветвляющийся алгоритм. "
                                : "Линейный алгоритм. ") +
           program.title;
}

std::size_t characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string inputTitle(const std::vector<std::string>& names) {
    std::string title = "Введите ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) title += i + 1 == names.size() ? " и " : ", ";
        title += names[i];
    }
    return title + ":";
}

}  // namespace swapdemo
