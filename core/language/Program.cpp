#include "language/Program.h"

#include <algorithm>
#include <cctype>

namespace swapdemo {

namespace {

void addOnce(std::vector<Cell>& cells, Cell cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

std::vector<Cell> Expression::reads() const {
    std::vector<Cell> cells;
    for (const Node& node : postfix)
        if (node.op == Op::Variable) addOnce(cells, Cell(node.value.integer()));
    return cells;
}

Outcome Expression::evaluate(const std::vector<Value>& values) const {
    std::vector<Value> stack;
    stack.reserve(postfix.size());
    for (const Node& node : postfix) {
        switch (operandCount(node.op)) {
            case 0:
                stack.push_back(node.op == Op::Variable
                                    ? values.at(std::size_t(node.value.integer()))
                                    : node.value);
                continue;
            case 1: {
                const Outcome outcome = apply(node.op, stack.back(), {});
                if (!outcome) return outcome;
                stack.back() = *outcome;
                continue;
            }
            case 2: {
                const Value right = std::move(stack.back());
                stack.pop_back();
                const Outcome outcome = apply(node.op, stack.back(), right);
                if (!outcome) return outcome;
                stack.back() = *outcome;
                continue;
            }
            default: {
                const Value third = std::move(stack.back());
                stack.pop_back();
                const Value right = std::move(stack.back());
                stack.pop_back();
                const Outcome outcome = apply(node.op, stack.back(), right, third);
                if (!outcome) return outcome;
                stack.back() = *outcome;
            }
        }
    }
    return {stack.empty() ? Value() : stack.back()};
}

std::vector<Cell> Statement::reads() const {
    std::vector<Cell> cells;
    switch (kind) {
        case Kind::Assign:
            cells = index ? index->reads() : std::vector<Cell>{};
            for (const auto* expression : {&value, limit ? &*limit : nullptr})
                if (expression != nullptr)
                    for (const Cell cell : expression->reads()) addOnce(cells, cell);
            break;
        case Kind::Write:
        case Kind::WriteLine:
            for (const OutputItem& item : output)
                for (const auto* expression : {&item.value, &item.width, &item.decimals})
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
    InputPrompt prompt{read.inputTitle, {}, {}};
    for (const Cell cell : read.targets) {
        prompt.captions.push_back(caption(cell));
        prompt.types.push_back(types.at(cell));
    }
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

std::string inputTitle(const std::vector<std::string>& names) {
    std::string title = "Введите ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) title += i + 1 == names.size() ? " и " : ", ";
        title += names[i];
    }
    return title + ":";
}

}  // namespace swapdemo
