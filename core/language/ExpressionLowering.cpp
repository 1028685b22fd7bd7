// The last stage of reading an expression: its checked tree in postfix order, as the run
// evaluates it (Expression in language/Program.h). A call of a function in it becomes a step of
// its own, made before the statement, whose result the expression reads; an and's or an or's
// right operand is skipped where the left one decides, and so are the calls in it.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

// Appends the node to out, operands before their operation, by recursion. What out already holds
// stays, so a caller can lower several trees in a row into one expression. On the way it may also
// append call statements to program_.statements, so the order in which operands are visited here
// is the order in which their calls are made.
void Parser::lowerExpression(const ExpressionNode& node, Expression& out) {
    using Kind = ExpressionNode::Kind;
    switch (node.kind) {
        case Kind::Literal:
            out.postfix.push_back({Operation::Literal, node.value});
            return;
        case Kind::Variable:
            checkRead(node.cell, node.at);
            out.postfix.push_back(Expression::Node::variable(node.cell));
            return;
        case Kind::Element: {
            checkRead(node.cell, node.at);
            const ArrayShape& shape = *program_.array(node.cell);
            std::string name = program_.variableName(node.cell);
            // The operation is first chosen by the number of operands, then corrected below: a
            // row, a record's field and an array field's element have operand counts that would
            // mislead this test.
            Operation op =
                node.operands.size() == 2 ? Operation::MatrixElement : Operation::Element;
            Value field;
            const bool fieldIndex = node.operands.back().kind == Kind::FieldIndex;
            // The row is tested first because its node too can belong to an array with a record
            // shape, and the field branches below would take its last operand for a field.
            if (isRow(node)) {
                op = Operation::Row;
            } else if (fieldIndex) {
                // An array field's element: its place among the fields is worked out too.
                op = shape.isRecord() ? Operation::Element : Operation::MatrixElement;
            } else if (shape.record >= 0) {
                // A field's place is known: only an element's index is worked out.
                op = shape.isRecord() ? Operation::Field : Operation::ElementField;
                // For a plain field the last operand is no index but a literal with the field's
                // place. It travels in the node's value, and the name shown gets the field's
                // spelling added.
                field = node.operands.back().value;
                name += "." + program_.records[std::size_t(shape.record)]
                                  .fields[std::size_t(field.integer())];
            }
            // The comparison counts as 1 when the last operand is a plain field, which is then
            // left out. So a[i].x with its two operands lowers one index, p.x lowers none, and
            // m[i, j] lowers both.
            const std::size_t indices =
                node.operands.size() - (shape.record >= 0 && !isRow(node) && !fieldIndex);
            for (std::size_t k = 0; k < indices; ++k) lowerExpression(node.operands[k], out);
            Expression::Node element(op, field, shape, std::move(name));
            element.cell = node.cell;
            out.postfix.push_back(std::move(element));
            return;
        }
        case Kind::Binary: {
            // Where this chain begins in out, which may already hold an outer expression's nodes.
            // In a and b and c the second round copies all from here, a and b with its operation,
            // as the left side that decides about c.
            const std::size_t start = out.postfix.size();
            lowerExpression(node.operands[0], out);
            for (std::size_t k = 0; k < node.links.size(); ++k) {
                const Operation op = node.links[k].op;
                const bool shortcut = op == Operation::And || op == Operation::Or;
                // The left side has to be registered before the right operand is lowered, since a
                // call found there asks callGuard for it. The skip is closed before the operation
                // is appended, as its length is counted up to that place.
                const std::size_t skip =
                    shortcut ? shortcutAfterLeft(out, start, op == Operation::Or) : 0;
                lowerExpression(node.operands[k + 1], out);
                if (shortcut) shortcutBeforeOperation(out, skip);
                out.postfix.push_back({op, {}});
            }
            return;
        }
        case Kind::FieldIndex: {
            lowerExpression(node.operands[0], out);
            const ArrayShape& shape = *program_.array(node.cell);
            // The node gets the bounds of the array field itself, not those of the variable it
            // stands in; the field is found by the place of its first element.
            const FieldArray& field = program_.records[std::size_t(shape.record)].arrayFrom(
                std::size_t(node.value.integer()));
            ArrayShape bounds;
            bounds.index = field.index;
            bounds.low = field.low;
            bounds.high = field.high;
            bounds.first = field.first;
            Expression::Node index(Operation::FieldIndex, {}, bounds, "." + field.spelling);
            index.cell = node.cell;
            out.postfix.push_back(std::move(index));
            return;
        }
        case Kind::Call:
            functionCall(node, out);
            return;
        case Kind::SetOf:
            // The empty set, then each member or range of them in turn.
            out.postfix.push_back({Operation::Literal, Value::set(node.type, {})});
            // The pairs are places among the operands, not values. Equal places mean a single
            // member, whose operand is lowered once; lowering it twice would leave a value too
            // many for Member.
            for (const auto& [first, last] : node.members) {
                lowerExpression(node.operands[std::size_t(first)], out);
                if (last != first) lowerExpression(node.operands[std::size_t(last)], out);
                out.postfix.push_back(
                    {last != first ? Operation::MemberRange : Operation::Member, {}});
            }
            return;
        case Kind::In: {
            // The set's members are ranges known already, so they go along in the node and the
            // tested value is the one operand in postfix order.
            lowerExpression(node.operands[0], out);
            Expression::Node in(Operation::In, {}, {}, node.setText);
            in.members = node.members;
            out.postfix.push_back(std::move(in));
            return;
        }
        case Kind::Unary:
            lowerExpression(node.operands[0], out);
            // A plus sign leaves its operand as it is.
            if (node.op != Operation::Add) out.postfix.push_back({node.op, {}});
            return;
        case Kind::Index:
        case Kind::Group:
        case Kind::Standard:
            break;
    }
    // Index, Group and Standard share this ending: operands in order, then one node for the
    // operation.
    for (const ExpressionNode& operand : node.operands) lowerExpression(operand, out);
    // eof(f) keeps its file's slot.
    out.postfix.push_back({node.kind == Kind::Index   ? Operation::Index
                           : node.kind == Kind::Group ? Operation::Group
                                                      : node.op,
                           node.kind == Kind::Standard ? node.value : Value()});
}

// Records the condition under which the right operand is evaluated, and appends a Shortcut whose
// length is not known yet. Returns the place of that Shortcut, to be handed to
// shortcutBeforeOperation. The condition is a copy of the left side's nodes, and calls in it are
// not repeated, as the nodes read their stored results.
std::size_t Parser::shortcutAfterLeft(Expression& out, std::size_t start, bool orElse) {
    Expression left;
    left.postfix.assign(out.postfix.begin() + std::ptrdiff_t(start), out.postfix.end());
    // An or goes on to its right operand when the left is false, so its condition is the left side
    // negated.
    if (orElse) left.postfix.push_back({Operation::Not, {}});
    openRightOperands_.push_back(std::move(left));
    out.postfix.push_back({Operation::Shortcut, {}});
    return out.postfix.size() - 1;
}

// Sets the Shortcut's length and closes the right operand opened last, so these two calls must
// nest in pairs. For a and b the nodes are a, Shortcut, b: the Shortcut is at 1, the size is 3,
// the length becomes 2, and 1 + 2 is where the And is put next.
void Parser::shortcutBeforeOperation(Expression& out, std::size_t shortcut) {
    out.postfix[shortcut].value = Value(std::int32_t(out.postfix.size() - shortcut));
    openRightOperands_.pop_back();
}

// The condition for a call at this point of the expression: all the open left sides joined by and,
// the outermost first. Empty when the call stands in no right operand and is made unconditionally.
std::optional<Expression> Parser::callGuard() const {
    if (openRightOperands_.empty()) return std::nullopt;
    Expression guard = openRightOperands_.front();
    for (std::size_t i = 1; i < openRightOperands_.size(); ++i) {
        // Each join has its own Shortcut, so an inner condition is skipped where an outer one
        // fails. For f in a and (b or f(x)) the guard becomes a, Shortcut, b, Not, And, with a
        // length of 4 - 1 = 3 leading from place 1 to the And at 4.
        const std::size_t shortcut = guard.postfix.size();
        guard.postfix.push_back({Operation::Shortcut, {}});
        const std::vector<Expression::Node>& next = openRightOperands_[i].postfix;
        guard.postfix.insert(guard.postfix.end(), next.begin(), next.end());
        guard.postfix[shortcut].value = Value(std::int32_t(guard.postfix.size() - shortcut));
        guard.postfix.push_back({Operation::And, {}});
    }
    return guard;
}

// Fills the call's routine, line and arguments, one for each operand; the operands match the
// routine's parameters by place. Target, guard and text are left to the caller.
void Parser::callArguments(const ExpressionNode& node, Statement& call) {
    const Routine& routine = program_.routines[node.routine];
    call.kind = Statement::Kind::Call;
    call.routine = node.routine;
    call.line = node.at.line;
    for (std::size_t i = 0; i < node.operands.size(); ++i) {
        const ExpressionNode& given = node.operands[i];
        Argument argument;
        argument.byReference = routine.byReference[i];
        // A simple value is given as an expression to evaluate. A parameter by reference and an
        // array are given as a place instead: the variable's cell, with an index where it is an
        // element.
        if (!argument.byReference && !routine.variables.arrays[i]) {
            lowerExpression(given, argument.value);
        } else {
            argument.variable = given.cell;
            if (given.kind == ExpressionNode::Kind::Element) {
                argument.element.emplace();
                lowerExpression(given.operands[0], *argument.element);
                if (given.operands.size() == 2) {
                    argument.column.emplace();
                    lowerExpression(given.operands[1], *argument.column);
                } else if (isRow(given)) {
                    // A row is given as where its first element stands.
                    argument.column =
                        Expression::literal(Value(program_.array(given.cell)->columnLow));
                }
            } else if (argument.byReference && program_.array(given.cell) == nullptr) {
                // What the call is given to set may have a value after it.
                if (const std::size_t entry = tracking(given.cell);
                    entry < missing_.size() && missing_[entry] && missing_[entry]->empty())
                    missing_[entry] = mayBeSet;
            }
        }
        call.arguments.push_back(std::move(argument));
    }
}

// Turns the call into a statement that stores its result in a new cell, and leaves in out a read
// of that cell.
void Parser::functionCall(const ExpressionNode& node, Expression& out) {
    Statement call;
    // The arguments come first because calls inside them append their own statements: in f(g(x))
    // the step for g must stand before the one for f, which reads its result. By the time
    // callGuard is asked, the shortcuts opened within the arguments are closed again.
    callArguments(node, call);
    call.text = oneLine(text_.substr(node.at.begin, node.end - node.at.begin));
    call.column = node.at.column;
    // A column has meaning on the call's own line alone, so a call running over several lines gets
    // 0 for its end.
    call.endColumn = node.endLine == node.at.line ? node.endColumn : 0;
    const Cell result = newStore();
    call.targets = {result};
    call.guard = callGuard();
    // The result's node keeps the call as written, for an evaluation that does not make it.
    Expression::Node value = Expression::Node::variable(result);
    value.name = call.text;
    program_.statements.push_back(std::move(call));
    afterCall();
    out.postfix.push_back(std::move(value));
}

}  // namespace swapdemo::pascal
