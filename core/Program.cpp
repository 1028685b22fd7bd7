/*
 * Evaluates a program's expressions and reports which variables its statements use, besides
 * wording the prompts and titles shown to the learner. An expression is a postfix list of nodes
 * run on a small stack; a variable node holds an index into the values. Statement::reads() gathers
 * the variables of the expressions below it, and Program's prompt methods turn a read's targets
 * into captions. Division by zero comes back as an empty result, not as an exception.
 */
#include "Program.h"

#include <algorithm>
#include <cctype>

namespace swapdemo {

namespace {

// Wrapping 32-bit arithmetic, as Pascal's integer without overflow checks.
std::int32_t wrap(std::int64_t value) {
    // Going through unsigned keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Keeps the order of first use: x + y - x gives x, then y.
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

std::optional<std::int32_t> Expression::evaluate(const std::vector<std::int32_t>& values) const {
    // Wider than the results on purpose: each result is wrapped back to 32 bits, so the next
    // operation, even the square of -2147483648, fits in 64 bits without overflow.
    std::vector<std::int64_t> stack;
    stack.reserve(postfix.size());
    // For 472 div 10 mod 10 the stack goes 472, 10; 47; 47, 10; 7. The nodes must be well formed:
    // an operator that lacks its operands would read an empty stack.
    for (const Node& node : postfix) {
        switch (node.op) {
            case Op::Literal:
                stack.push_back(node.value);
                continue;
            case Op::Variable:
                stack.push_back(values.at(std::size_t(node.value)));
                continue;
            case Op::Negate:
                stack.back() = wrap(-stack.back());
                continue;
            case Op::Abs:
                stack.back() = wrap(stack.back() < 0 ? -stack.back() : stack.back());
                continue;
            case Op::Sqr:
                stack.back() = wrap(stack.back() * stack.back());
                continue;
            // Only two-operand operators get past this switch; the cases above continue with the
            // next node.
            default:
                break;
        }
        // The right operand was pushed last, so it comes off first. The left one stays and is
        // overwritten in place by the result.
        const std::int64_t right = stack.back();
        stack.pop_back();
        std::int64_t& left = stack.back();
        switch (node.op) {
            case Op::Add:
                left = wrap(left + right);
                break;
            case Op::Subtract:
                left = wrap(left - right);
                break;
            case Op::Multiply:
                left = wrap(left * right);
                break;
            case Op::Div:
                if (right == 0) return std::nullopt;
                // -2147483648 div -1 is 2147483648 in 64 bits and wraps back to -2147483648; a
                // 32-bit division would overflow.
                left = wrap(left / right);  // C++ truncates toward zero, as Pascal's div
                break;
            case Op::Mod:
                if (right == 0) return std::nullopt;
                left = wrap(left % right);  // the dividend's sign, as Pascal's mod
                break;
            default:
                break;
        }
    }
    // An expression without nodes counts as 0.
    return stack.empty() ? 0 : std::int32_t(stack.back());
}

std::vector<Cell> Statement::reads() const {
    std::vector<Cell> cells;
    switch (kind) {
        case Kind::Assign:
            return value.reads();
        case Kind::Write:
        case Kind::WriteLine:
            for (const OutputItem& item : output)
                if (item.value)
                    for (const Cell cell : item.value->reads()) addOnce(cells, cell);
            break;
        case Kind::Read:
        case Kind::Wait:
        case Kind::End:
            break;
    }
    return cells;
}

std::vector<Cell> Statement::writes() const {
    // The kind decides, so targets on any other statement are ignored.
    return kind == Kind::Read || kind == Kind::Assign ? targets : std::vector<Cell>{};
}

std::string Program::caption(Cell cell) const {
    std::string name = variables.at(cell);
    // Only one-letter names are raised: x becomes X, sum stays. The cast matters because toupper
    // is undefined for negative char values.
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

std::string windowTitle(const Program& program) { return "Линейный алгоритм. " + program.title; }

std::size_t characterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "Да", four bytes,
        // counts as 2.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string inputTitle(const std::vector<std::string>& names) {
    std::string title = "Введите ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Three names give "Введите a, b и c:", a single one "Введите n:".
        if (i > 0) title += i + 1 == names.size() ? " и " : ", ";
        title += names[i];
    }
    return title + ":";
}

}  // namespace swapdemo
