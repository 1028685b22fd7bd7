/*
 * Runs an expression's postfix nodes over a stack and yields a value or the first fault met.
 * evaluate() walks the nodes, hands those that depend on the run's state to fetch() and the others
 * to apply(), and puts each result where the operands stood. fetch() turns indices into cells
 * through elementPlace() and located(), notes the cell among the context's reads and only then
 * checks that it holds a value. A context with a record sends the whole evaluation there instead.
 * fetch() takes the context by reference, so a generator that evaluate() sets up midway serves the
 * later draws too.
 */
#include "run/ExpressionValue.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "run/Evaluation.h"

namespace swapdemo {

namespace {

// Keeps the cells in the order of their first read; a repeated read changes nothing.
void addOnce(std::vector<Cell>& cells, Cell cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

std::uint32_t nextRandom(std::uint32_t& state) {
    // A linear congruential generator (Numerical Recipes' constants), its state mixed so that
    // neighbouring states give unlike numbers; callers use the high bits.
    state = state * 1664525u + 1013904223u;
    // Only the copy is mixed: the state itself keeps its plain linear sequence, wrapping modulo
    // 2^32.
    std::uint32_t mixed = state;
    mixed = (mixed ^ (mixed >> 16)) * 0x7feb352du;
    mixed = (mixed ^ (mixed >> 15)) * 0x846ca68bu;
    return mixed ^ (mixed >> 16);
}

Outcome elementPlace(const ArrayShape& shape, Cell array, std::int32_t index, std::int32_t column) {
    if (index < shape.low || index > shape.high) return {{}, Fault::ArrayIndex, array, index};
    // Widened before the subtraction, since an index far above a very low bound would overflow 32
    // bits.
    std::int64_t place = std::int64_t(index) - shape.low;
    if (shape.matrix) {
        if (column < shape.columnLow || column > shape.columnHigh)
            return {{}, Fault::ColumnIndex, array, column};
        // Rows lie one after the other: with both lower bounds 1 and 4 columns, index 3 and column
        // 2 give 2 * 4 + 1 = 9.
        place = place * std::int64_t(shape.columns()) + (column - shape.columnLow);
    }
    return {Value(std::int32_t(place))};
}

Outcome fetch(const Expression::Node& node, const Value& operand, const std::vector<Value>& values,
              EvaluationContext& context, const Value& column) {
    using Op = Expression::Op;
    // Needs context.random set, which evaluate() sees to before it calls fetch() for a draw. The
    // number is widened to 64 bits for the multiplication below.
    const auto draw = [&] {
        std::uint32_t& state = *context.random;
        return std::uint64_t(nextRandom(state));
    };
    switch (node.op) {
        case Op::Variable: {
            const Cell cell = located(node.cell, context.calls);
            // Noted before the check, so a read that fails for want of a value is in the list as
            // well.
            if (context.reads != nullptr) addOnce(*context.reads, cell);
            if (!values[cell].isGiven()) return {{}, Fault::UnsetVariable, node.cell};
            return {values[cell]};
        }
        case Op::Element:
        case Op::MatrixElement: {
            // The column counts only where the shape is a matrix; for a plain array the default
            // argument is passed on and ignored.
            const Outcome place =
                elementPlace(node.shape, node.cell, operand.ordinal(), column.ordinal());
            if (!place) return place;
            const Cell cell = located(node.shape.first, context.calls) + Cell(place->integer());
            if (context.reads != nullptr) addOnce(*context.reads, cell);
            if (!values[cell].isGiven())
                return {{}, Fault::UnsetElement, node.cell, place->integer()};
            return {values[cell]};
        }
        case Op::Field:
        case Op::ElementField:
        case Op::Row: {
            // A field's place is its record's, plus its own; a row's, its first field's.
            std::int64_t place = node.value.integer();
            if (node.op != Op::Field) {
                // The lowest column makes the column's share zero, leaving the row's start: in a
                // matrix of 4 columns with rows from 1, row 3 starts at 8, and a field whose own
                // place is 2 lies at 10.
                const Outcome row =
                    elementPlace(node.shape, node.cell, operand.ordinal(), node.shape.columnLow);
                if (!row) return row;
                place += row->integer();
            }
            // A row yields its place alone: no cell is read, noted or checked for a value.
            if (node.op == Op::Row) return {Value(std::int32_t(place))};
            const Cell cell = located(node.shape.first, context.calls) + Cell(place);
            if (context.reads != nullptr) addOnce(*context.reads, cell);
            if (!values[cell].isGiven())
                return {{}, Fault::UnsetElement, node.cell, std::int32_t(place)};
            return {values[cell]};
        }
        case Op::FieldIndex: {
            const std::int32_t index = operand.ordinal();
            if (index < node.shape.low || index > node.shape.high)
                return {{}, Fault::FieldIndex, node.cell, index, std::int64_t(node.shape.first)};
            // Here the shape's first is a base for the result, not a cell to read: with first 4
            // and low 1, index 3 gives 6.
            return {Value(std::int32_t(node.shape.first + Cell(index - node.shape.low)))};
        }
        case Op::RandomInteger: {
            const std::int32_t range = operand.integer();
            // Drawn before the range is looked at, so random(0) moves the generator on like any
            // other call.
            const std::uint64_t drawn = draw();
            // Free Pascal's random(0) is 0, and so is any range without a number in it.
            if (range <= 0) return {Value(0)};
            // Scales the 32-bit number to 0..range - 1 without a division: 2^31 drawn with range
            // 10 gives 10 * 2^31 / 2^32 = 5.
            return {Value(std::int32_t((drawn * std::uint64_t(range)) >> 32))};
        }
        case Op::RandomReal:
            // Divided by 2^32, so the result can be 0 but never reaches 1.
            return {Value(double(draw()) / 4294967296.0)};
        case Op::In: {
            const std::int32_t ordinal = operand.ordinal();
            // Both ends of a range belong to it; an empty set gives false.
            return {Value::truth(
                std::any_of(node.members.begin(), node.members.end(), [&](const auto& range) {
                    return ordinal >= range.first && ordinal <= range.second;
                }))};
        }
        case Op::EndOfInput:
        case Op::EndOfLine:
        case Op::FileEnd:
        case Op::FileLineEnd: {
            const bool end = node.op == Op::EndOfInput || node.op == Op::FileEnd;
            const std::size_t slot = node.op == Op::FileEnd || node.op == Op::FileLineEnd
                                         ? std::size_t(node.value.integer())
                                         : inputFile;
            const TextFile* file = context.files != nullptr && slot < context.files->size()
                                       ? &(*context.files)[slot]
                                       : nullptr;
            // The input read from a file where the program opened one for it.
            if (file != nullptr && file->mode == TextFile::Mode::Reading)
                return {Value::truth(end ? fileAtEnd(*file) : fileAtLineEnd(*file))};
            // Only the standard input may fall back on the keyboard; a named file not open for
            // reading is a fault.
            if (slot != inputFile) return {{}, Fault::FileNotOpen, slot};
            if (context.input == nullptr) return {Value::truth(false)};
            return {Value::truth(end ? context.input->atEnd() : context.input->atLineEnd())};
        }
        case Op::KeyPressed:
            return {Value::truth(context.input != nullptr && context.input->keyWaiting())};
        case Op::WhereX:
        case Op::WhereY:
            if (context.screen == nullptr) return {Value(std::int32_t(1))};
            return {Value(std::int32_t(node.op == Op::WhereX ? context.screen->whereX()
                                                             : context.screen->whereY()))};
        case Op::Randomize: {
            // Returns a fresh seed as the node's value; the generator's state is not touched here.
            std::random_device device;
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            return {Value(std::int32_t(device() ^ std::uint32_t(now)))};
        }
        default:
            return apply(node.op, operand);
    }
}

// Must name the same operations as the cases of fetch(). One left out would go to apply() or,
// having no operands, be pushed as if it were a literal.
bool needsStores(Expression::Op op) {
    using Op = Expression::Op;
    return op == Op::Variable || op == Op::Element || op == Op::MatrixElement || op == Op::Field ||
           op == Op::ElementField || op == Op::Row || op == Op::FieldIndex ||
           op == Op::RandomInteger || op == Op::EndOfInput || op == Op::EndOfLine ||
           op == Op::FileEnd || op == Op::FileLineEnd || op == Op::KeyPressed || op == Op::WhereX ||
           op == Op::WhereY || op == Op::In || op == Op::RandomReal || op == Op::Randomize;
}

Outcome evaluate(const Expression& expression, const std::vector<Value>& values,
                 EvaluationContext context) {
    if (context.record != nullptr) return context.record->evaluate(expression, values, context);
    using Op = Expression::Op;
    using Node = Expression::Node;
    const std::vector<Node>& postfix = expression.postfix;
    // One stack for every evaluation of the thread, kept between them: an index's evaluation,
    // a matrix element's two, costs no allocation. Nothing an evaluation calls evaluates again.
    static thread_local std::vector<Value> stack;
    // An evaluation leaves its result behind, and one stopped by a fault its operands too.
    stack.clear();
    stack.reserve(postfix.size());
    std::uint32_t random = 0;
    for (std::size_t at = 0; at < postfix.size(); ++at) {
        const Node& node = postfix[at];
        if (node.op == Op::Shortcut) {
            // The left operand's value stays as the whole operation's where it decides it.
            const std::size_t operation = at + std::size_t(node.value.integer());
            // For "a or b" the nodes are a, Shortcut, b, Or, and the Shortcut at 1 holds 2, so
            // operation is 3. A true a sets at to 3 and the loop's increment steps past Or; a
            // false a goes on to b. For any other operation, such as and, it is false that skips.
            if (stack.back().truth() == (postfix[operation].op == Op::Or)) at = operation;
            continue;
        }
        if ((node.op == Op::RandomInteger || node.op == Op::RandomReal) &&
            context.random == nullptr) {
            // Works on a copy, so the stored state stays as it was. The pointer remains set for
            // the rest of the loop, so two draws in one expression continue one sequence instead
            // of repeating a number.
            random = std::uint32_t(values[node.cell].integer());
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
                // Operands were pushed left to right, so the top is the right one, for a matrix
                // element its column. The left one's slot then takes the result.
                const Value right = std::move(stack.back());
                stack.pop_back();
                const Outcome outcome = needsStores(node.op)
                                            ? fetch(node, stack.back(), values, context, right)
                                            : apply(node.op, stack.back(), right);
                if (!outcome) return outcome;
                stack.back() = *outcome;
                continue;
            }
            // Operations with three operands go straight to apply(); fetch() has no way to receive
            // a third.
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
    // An expression without nodes gives a default Value, not a fault.
    return {stack.empty() ? Value() : stack.back()};
}

}  // namespace swapdemo
