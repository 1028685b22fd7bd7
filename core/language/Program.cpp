#include "language/Program.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <random>

#include "values/Decimal.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

void addOnce(std::vector<Cell>& cells, Cell cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

std::uint32_t nextRandom(std::uint32_t& state) {
    // A linear congruential generator (Numerical Recipes' constants), its state mixed so that
    // neighbouring states give unlike numbers; callers use the high bits.
    state = state * 1664525u + 1013904223u;
    std::uint32_t mixed = state;
    mixed = (mixed ^ (mixed >> 16)) * 0x7feb352du;
    mixed = (mixed ^ (mixed >> 15)) * 0x846ca68bu;
    return mixed ^ (mixed >> 16);
}

std::vector<Cell> Expression::reads() const {
    std::vector<Cell> cells;
    for (const Node& node : postfix)
        if (node.op == Op::Variable || node.op == Op::Element) addOnce(cells, node.cell);
    return cells;
}

Outcome fetch(const Expression::Node& node, const Value& operand, const std::vector<Value>& values,
              Expression::Context& context) {
    using Op = Expression::Op;
    const auto draw = [&] {
        std::uint32_t& state = *context.random;
        return std::uint64_t(nextRandom(state));
    };
    switch (node.op) {
        case Op::Variable: {
            const Cell cell = located(node.cell, context.calls);
            if (context.reads != nullptr) addOnce(*context.reads, cell);
            if (!values[cell].isGiven()) return {{}, Fault::UnsetVariable, node.cell};
            return {values[cell]};
        }
        case Op::Element: {
            const ArrayShape& shape = node.shape;
            const std::int32_t index = operand.ordinal();
            const Cell array = node.cell;
            if (index < shape.low || index > shape.high)
                return {{}, Fault::ArrayIndex, array, index};
            const Cell cell =
                located(shape.first, context.calls) + Cell(std::int64_t(index) - shape.low);
            if (context.reads != nullptr) addOnce(*context.reads, cell);
            if (!values[cell].isGiven()) return {{}, Fault::UnsetElement, array, index};
            return {values[cell]};
        }
        case Op::RandomInteger: {
            const std::int32_t range = operand.integer();
            const std::uint64_t drawn = draw();
            // Free Pascal's random(0) is 0, and so is any range without a number in it.
            if (range <= 0) return {Value(0)};
            return {Value(std::int32_t((drawn * std::uint64_t(range)) >> 32))};
        }
        case Op::RandomReal:
            return {Value(double(draw()) / 4294967296.0)};
        case Op::Randomize: {
            std::random_device device;
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            return {Value(std::int32_t(device() ^ std::uint32_t(now)))};
        }
        default:
            return apply(node.op, operand);
    }
}

namespace {

bool needsStores(Operation op) {
    return op == Operation::Variable || op == Operation::Element ||
           op == Operation::RandomInteger || op == Operation::RandomReal ||
           op == Operation::Randomize;
}

}  // namespace

Outcome Expression::evaluate(const std::vector<Value>& values, Context context) const {
    std::vector<Value> stack;
    stack.reserve(postfix.size());
    std::uint32_t random = 0;
    for (std::size_t at = 0; at < postfix.size(); ++at) {
        const Node& node = postfix[at];
        if (node.op == Op::Shortcut) {
            // The left operand's value stays as the whole operation's where it decides it.
            const std::size_t operation = at + std::size_t(node.value.integer());
            if (stack.back().truth() == (postfix[operation].op == Op::Or)) at = operation;
            continue;
        }
        if ((node.op == Op::RandomInteger || node.op == Op::RandomReal) &&
            context.random == nullptr) {
            random = std::uint32_t(values[std::size_t(node.value.integer())].integer());
            context.random = &random;
        }
        switch (operandCount(node.op)) {
            case 0:
                if (!needsStores(node.op)) {
                    stack.push_back(node.value);
                    continue;
                }
                {
                    Outcome outcome = fetch(node, {}, values, context);
                    if (!outcome) return outcome;
                    stack.push_back(std::move(outcome.value));
                }
                continue;
            case 1: {
                const Outcome outcome = needsStores(node.op)
                                            ? fetch(node, stack.back(), values, context)
                                            : apply(node.op, stack.back(), {});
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
            for (const std::optional<Expression>& element : elements)
                if (element)
                    for (const Cell cell : element->reads()) addOnce(cells, cell);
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
        case Kind::Call:
            for (const Argument& argument : arguments) {
                for (const Cell cell : argument.value.reads()) addOnce(cells, cell);
                if (argument.element)
                    for (const Cell cell : argument.element->reads()) addOnce(cells, cell);
            }
            break;
        case Kind::Return:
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

std::vector<Value> Program::initialStores() const {
    std::vector<Value> stores(storeCount(), Value::none());
    stores[randomStore()] = Value(std::int32_t(firstRandomState));
    return stores;
}

namespace {

// The scope that declares a variable's cell, and the variable's place in it.
std::pair<const Variables*, std::size_t> scopeOf(const Program& program, Cell cell) {
    if (!isFrameCell(cell)) return {nullptr, cell};
    const FrameSlot slot = frameSlot(cell);
    return {&program.routines.at(slot.routine).variables, slot.slot};
}

}  // namespace

const ArrayShape* Program::array(Cell variable) const {
    const auto [scope, at] = scopeOf(*this, variable);
    const auto& shapes = scope != nullptr ? scope->arrays : arrays;
    return at < shapes.size() && shapes[at] ? &*shapes[at] : nullptr;
}

std::optional<Type> Program::variableType(Cell cell) const {
    const auto [scope, at] = scopeOf(*this, cell);
    const auto& all = scope != nullptr ? scope->types : types;
    if (at < all.size()) return all[at];
    return std::nullopt;
}

const std::string& Program::variableName(Cell cell) const {
    const auto [scope, at] = scopeOf(*this, cell);
    return (scope != nullptr ? scope->names : variables).at(at);
}

std::optional<Cell> Program::arrayOf(Cell cell) const {
    if (cell < variables.size()) return std::nullopt;
    for (Cell variable = 0; variable < arrays.size(); ++variable)
        if (const ArrayShape* shape = array(variable);
            shape != nullptr && cell >= shape->first && cell < shape->first + shape->length())
            return variable;
    return std::nullopt;
}

Type Program::typeOf(Cell cell) const {
    if (isFrameCell(cell)) return variableType(cell).value_or(Type::Integer);
    return types.at(arrayOf(cell).value_or(cell));
}

namespace {

// An index as the program writes it: 4, 'c'.
std::string indexText(Type type, std::int64_t index) {
    if (type == Type::Char) return quoted(std::u32string(1, char32_t(index)));
    return std::to_string(index);
}

}  // namespace

std::string faultText(const Program& program, const Outcome& failure) {
    switch (failure.fault) {
        case Fault::UnsetVariable:
            return "Ошибка выполнения: переменная «" + program.variableName(failure.array) +
                   "» читается раньше, чем получила значение";
        case Fault::NoResult:
            return "Ошибка выполнения: функция «" + program.routines.at(failure.array).name +
                   "» закончилась, а её значение не задано: присвойте его, " +
                   program.routines.at(failure.array).name + " := …";
        case Fault::StackOverflow:
            return "Ошибка выполнения: переполнение стека: вызовов, начатых и не законченных, "
                   "больше " +
                   thousands(deepestCalls) + " — рекурсия не заканчивается?";
        case Fault::ArrayIndex:
        case Fault::UnsetElement:
            break;
        default:
            return faultText(failure.fault);
    }
    const std::string& name = program.variableName(failure.array);
    const ArrayShape& shape = *program.array(failure.array);
    const std::string index = indexText(shape.index, failure.index);
    if (failure.fault == Fault::ArrayIndex)
        return "Ошибка выполнения: индекс " + index + " вне границ массива " + name + "[" +
               indexText(shape.index, shape.low) + ".." + indexText(shape.index, shape.high) + "]";
    return "Ошибка выполнения: элемент " + name + "[" + index +
           "] читается раньше, чем получил значение";
}

std::string Program::caption(Cell cell) const {
    if (isFrameCell(cell)) return variableName(cell);
    if (const std::optional<Cell> owner = arrayOf(cell)) {
        const ArrayShape& shape = *array(*owner);
        return variables[*owner] + "[" +
               indexText(shape.index, std::int64_t(shape.low) + std::int64_t(cell - shape.first)) +
               "]";
    }
    std::string name = variables.at(cell);
    if (name.size() == 1) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

InputPrompt Program::inputPrompt(const Statement& read) const {
    InputPrompt prompt{read.inputTitle, {}, {}};
    for (const Cell cell : read.targets) {
        prompt.captions.push_back(caption(cell));
        prompt.types.push_back(typeOf(cell));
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
    return (!program.routines.empty() ? "Алгоритм с подпрограммами. "
            : loops(program)          ? "Циклический алгоритм. "
            : branches(program)       ? "Разветвляющийся алгоритм. "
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
