// Sets: the type set of …, a set built of values and ranges, [a, b..c], in with a set of
// constants as one operation, include and exclude, and the checks Free Pascal makes of the
// members it knows before the run.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

// Fills in the set's type and, for a narrower element range, its bounds. The full char and byte
// forms add no range here, and refuseOutsideSet takes a missing range as no limit.
DeclaredType Parser::setType(DeclaredType declared) {
    take();
    expectWord("of");
    declared.type = Type::Set;
    const Token element = current_;
    // Of char, of byte, or of a range of either within 0..255.
    if (isWord("char")) {
        take();
        declared.type = Type::CharSet;
        return declared;
    }
    if (isWord("byte")) {
        take();
        return declared;
    }
    Type type = Type::Integer;
    std::int32_t low = 0, high = 0;
    // A named type serves only if it is a plain range, without a shape and not a string. With
    // digit = 0..9, set of digit gets low 0 and high 9.
    if (const DeclaredType* named =
            element.kind == Token::Kind::Name ? typeNamed(element.text) : nullptr;
        named != nullptr && named->range && !named->shape && named->type != Type::String) {
        take();
        type = named->type;
        low = named->range->low;
        high = named->range->high;
    } else if (startsRange()) {
        std::tie(type, low, high, std::ignore) = indexRange(false);
    } else {
        fail(element,
             "множество — из символов или чисел от 0 до 255: set of char, set of byte, set "
             "of 1..100, set of 'a'..'z'");
    }
    // Checked after both ways of reading a range, so set of 1..300 fails whether the range is
    // written out or named.
    if (low < 0 || high > largestMember)
        fail(element, "элементы множества — от 0 до 255, а здесь " + indexText(type, low) + ".." +
                          indexText(type, high));
    declared.type = type == Type::Char ? Type::CharSet : Type::Set;
    declared.range = IntegerRange{low, high};
    return declared;
}

// Folds "x in [constants]" into one node whose single operand is the tested value. The members of
// the given set are operand indices, while those of the result are ordinals: ['a'..'z', '_'] has
// (0, 1), (2, 2) and becomes (97, 122), (95, 95). Each operand must already hold a constant value.
ExpressionNode Parser::constantMembership(ExpressionNode tested, ExpressionNode set) {
    ExpressionNode node = leaf(ExpressionNode::Kind::In, tested.at);
    for (auto [first, last] : set.members) {
        // Checks one bound and returns its ordinal. For a single value first and last are the same
        // index, so it runs twice with the same result.
        const auto value = [&](std::size_t at) {
            const ExpressionNode& member = set.operands[at];
            const Type type = member.value.type();
            if (type == Type::Real || type == Type::String || isSet(type))
                fail(member.at,
                     "в множестве — целые числа или символы, а здесь " +
                         (type == Type::Real ? std::string("вещественное число") : kindOf(type)));
            // The first member settles the type for the rest: in [1, 'a'] the error falls on 'a'.
            if (node.membersType && *node.membersType != type)
                fail(member.at, "в множестве значения одного типа, а здесь " + kindOf(type) +
                                    " и " + kindOf(*node.membersType));
            node.membersType = type;
            // A Pascal set holds the values 0 to 255, characters of one byte among them.
            const std::int32_t ordinal = member.value.ordinal();
            if (ordinal < 0 || ordinal > largestMember)
                fail(member.at,
                     "значения множества — от 0 до 255, а здесь " +
                         (type == Type::Char ? "символ с кодом " + std::to_string(ordinal)
                                             : std::to_string(ordinal)));
            return ordinal;
        };
        const std::int32_t low = value(first), high = value(last);
        if (high < low)
            fail(set.operands[first].at,
                 "в диапазоне множества первое значение больше второго: 1..5, а не 5..1");
        // Two ranges overlap when each starts no later than the other ends. For [1..5, 3..8], 3 <=
        // 5 and 1 <= 8, and the larger of the two starts, 3, is the first shared element, which
        // the message names.
        for (const auto& [before, upTo] : node.members)
            if (low <= upTo && before <= high)
                fail(set.operands[first].at,
                     "элемент " + indexText(*node.membersType, std::max(low, before)) +
                         " в множестве уже есть: каждый пишут один раз");
        node.members.emplace_back(low, high);
    }
    // The node begins at the tested value and must end where the set does, so the end is copied
    // from the set.
    node.endLine = set.endLine;
    node.endColumn = set.endColumn;
    node.end = set.end;
    node.setText = " in " + oneLine(text_.substr(set.at.begin, set.end - set.at.begin));
    node.operands.push_back(std::move(tested));
    return node;
}

// Keeps all bounds in one operand list and marks each element by the indices of its first and last
// bound: [a, b..c] gives operands a, b, c and members (0, 0), (1, 2).
ExpressionNode Parser::readSet() {
    ExpressionNode node = leaf(ExpressionNode::Kind::SetOf, take());
    while (!isSymbol("]")) {
        const std::size_t first = node.operands.size();
        node.operands.push_back(readRelation());
        if (isSymbol("..")) {
            take();
            node.operands.push_back(readRelation());
        }
        node.members.emplace_back(first, node.operands.size() - 1);
        if (!isSymbol(",")) break;
        take();
    }
    expectSymbol("]");
    ended(node);
    return node;
}

// Does nothing for a set without a range. The type is worked out only to show the member as a
// character or a number.
void Parser::refuseOutsideSet(const Token& at, std::int32_t member, Cell set) const {
    const IntegerRange* range = program_.variableRange(set);
    if (range == nullptr || range->holds(member)) return;
    const Type type = *program_.variableType(set) == Type::CharSet ? Type::Char : Type::Integer;
    fail(at, "элемент " + indexText(type, member) + " не входит в множество " +
                 quote(program_.variableName(set)) + ": " + program_.typeNameOf(set));
}

// An empty [] has no member to take a type from, so it gets the type that suits the given set.
// Other nodes stay as they are.
void Parser::adoptEmptySet(ExpressionNode& node, Type set) {
    if (node.kind == ExpressionNode::Kind::SetOf && node.operands.empty())
        node.membersType = set == Type::CharSet ? Type::Char : Type::Integer;
}

// Turns include(s, x) into an assignment to s whose postfix value is s, then x, then Include;
// exclude differs only in the last operation.
void Parser::setProcedure(Statement& statement) {
    const Token called = take();
    expectSymbol("(");
    statement.kind = Statement::Kind::Assign;
    const Token at = current_;
    const std::optional<Cell> cell =
        at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
    if (!cell || program_.array(*cell) != nullptr || !isSet(*program_.variableType(*cell)))
        fail(at, quote(called.spelling) + " меняет множество: " + std::string(called.spelling) +
                     "(s, x), s — переменная-множество");
    // refuseCounter reports the current token, so these checks come before the name is taken.
    refuseCounter(*cell);
    refuseConstParameter(*cell, at);
    refuseWithIndex(*cell, at);
    take();
    // The old set is part of the new value, so s is checked as a variable being read as well as
    // one being changed.
    checkRead(*cell, at);
    statement.targets = {*cell};
    statement.value.postfix.push_back(Expression::Node::variable(*cell));
    expectSymbol(",");
    const Token member = current_;
    ExpressionNode added = readRelation();
    require(member, typeOf(added),
            program_.variableType(*cell) == Type::CharSet ? Type::Char : Type::Integer);
    // Only a member known while parsing can be checked here; any other passes on to the run.
    if (const std::optional<std::int32_t> known = constantOrdinal(added))
        refuseOutsideSet(member, *known, *cell);
    lowerExpression(added, statement.value);
    // The operation goes last because postfix needs both operands before it.
    statement.value.postfix.push_back(
        {called.text == "include" ? Expression::Op::Include : Expression::Op::Exclude, {}});
    expectSymbol(")");
}

}  // namespace swapdemo::pascal
