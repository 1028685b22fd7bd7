// The first stage of reading an expression: its text into a tree (language/ExpressionTree.h),
// its names resolved where they stand. What is written wrongly is refused here; what is of a
// wrong type, by the check (language/TypeCheck.cpp).

#include <array>

#include "language/ParserRules.h"

#include "values/Unicode.h"

namespace swapdemo::pascal {

namespace {

// A constant's value worked out from its expression of literals and other constants; the fault
// that stops it.
Outcome constantValue(const Expression& value) {
    // The postfix list is run on a stack: 2 3 4 Multiply Add leaves 2 12 after the first operation
    // and 14 after the second. The list must hold a complete expression, since each operation and
    // the final back() take their operands for granted.
    std::vector<Value> operands;
    for (const Expression::Node& node : value.postfix) {
        if (node.op == Operation::Literal) {
            operands.push_back(node.value);
            continue;
        }
        // No operand is skipped: without variables, nothing is changed by working one out.
        if (node.op == Operation::Group || node.op == Operation::Shortcut) continue;
        const std::size_t count = std::size_t(operandCount(node.op));
        std::array<Value, 3> given;
        // Operands come off the stack last first, so the array is filled from its end: for 7 - 2,
        // given[1] takes the 2 and then given[0] the 7. Places beyond the operation's count keep
        // their default values.
        for (std::size_t k = count; k-- > 0;) {
            given[k] = std::move(operands.back());
            operands.pop_back();
        }
        Outcome result = apply(node.op, given[0], given[1], given[2]);
        if (!result) return result;
        operands.push_back(std::move(result.value));
    }
    return {operands.back()};
}

// A chain that begins with its first operand.
ExpressionNode chain(ExpressionNode first) {
    // The end of the node is left unset here and is filled by append(), so a chain needs at least
    // one append() after it. The position is copied before first is moved away.
    ExpressionNode node;
    node.kind = ExpressionNode::Kind::Binary;
    node.at = first.at;
    node.operands.push_back(std::move(first));
    return node;
}

// Keeps links one shorter than operands: links[k] stands between operands[k] and operands[k + 1].
// a - b + c is the operands a, b, c and the links Subtract, Add. The chain's end moves on to that
// of its new last operand.
void append(ExpressionNode& chain, Operation op, const Token& sign, ExpressionNode right) {
    chain.links.push_back({op, sign});
    chain.endLine = right.endLine;
    chain.endColumn = right.endColumn;
    chain.end = right.end;
    chain.operands.push_back(std::move(right));
}

// The node runs from the sign to the end of the operand, so a message or a piece of text taken
// from it covers -x and not x alone.
ExpressionNode unary(Operation op, const Token& sign, ExpressionNode operand) {
    ExpressionNode node;
    node.kind = ExpressionNode::Kind::Unary;
    node.op = op;
    node.at = sign;
    node.endLine = operand.endLine;
    node.endColumn = operand.endColumn;
    node.end = operand.end;
    node.operands.push_back(std::move(operand));
    return node;
}

}  // namespace

// Builds left op right as if right stood in brackets: joining a and b + c with Multiply gives a *
// (b + c). The Group has no brackets in the text, so it borrows the position and end of what it
// holds.
ExpressionNode joinedWith(ExpressionNode left, Operation op, const Token& sign,
                          ExpressionNode right) {
    if (right.kind == ExpressionNode::Kind::Binary) {
        ExpressionNode group;
        group.kind = ExpressionNode::Kind::Group;
        group.at = right.at;
        group.endLine = right.endLine;
        group.endColumn = right.endColumn;
        group.end = right.end;
        group.operands.push_back(std::move(right));
        right = std::move(group);
    }
    ExpressionNode node = chain(std::move(left));
    append(node, op, sign, std::move(right));
    return node;
}

// Ends the node at the last token taken, so the token must be taken before the call. Where more
// tokens belong to the node, as the closing bracket of a group, the reader calls ended() again
// after them.
ExpressionNode Parser::leaf(ExpressionNode::Kind kind, const Token& at) const {
    ExpressionNode node;
    node.kind = kind;
    node.at = at;
    ended(node);
    return node;
}

// The column is counted in characters, not bytes, and lies just past the token: one of 3
// characters at column 5 ends at 8. The offset in end is what readElement() cuts the source text
// by.
void Parser::ended(ExpressionNode& node) const {
    node.endLine = previous_.line;
    node.endColumn = previous_.column + std::int32_t(characterCount(previous_.spelling));
    node.end = previous_.end;
}

// Callers take the token before the call or while working out the first argument, so previous_ is
// already the literal when its end is set.
ExpressionNode Parser::literal(Value value, const Token& at) const {
    ExpressionNode node = leaf(ExpressionNode::Kind::Literal, at);
    node.value = std::move(value);
    ended(node);
    return node;
}

// The first token is copied before reading moves current_ on: a wrong type of the whole expression
// is reported where the expression begins.
Expression Parser::expression(std::optional<Type> wanted, std::int32_t enumeration) {
    const Token first = current_;
    return checkedExpression(readRelation(), first, wanted, enumeration);
}

Expression Parser::checkedExpression(ExpressionNode node, const Token& at,
                                     std::optional<Type> wanted, std::int32_t enumeration) {
    Expression result;
    // [] is a set of whatever type is wanted.
    if (wanted && isSet(*wanted)) adoptEmptySet(node, *wanted);
    // An empty set must have adopted its type by now, or its own type would be compared with the
    // wanted one. The tree is lowered last, after the checks have passed.
    const Type type = typeOf(node);
    if (wanted) require(at, type, *wanted);
    requireEnumeration(at, node, enumeration);
    lowerExpression(node, result);
    return result;
}

// Called after the closing bracket is taken, so that the node's end takes it in.
ExpressionNode Parser::standardCall(Operation op, const Token& at, ExpressionNode operand) const {
    ExpressionNode node = leaf(ExpressionNode::Kind::Standard, at);
    node.op = op;
    node.operands.push_back(std::move(operand));
    ended(node);
    return node;
}

// A negative number stands for no enumeration and passes on either side: with 0 wanted, a node of
// -1 or 0 is accepted and a node of 1 is refused.
void Parser::requireEnumeration(const Token& at, const ExpressionNode& node,
                                std::int32_t enumeration) const {
    if (enumeration < 0 || node.enumeration < 0 || node.enumeration == enumeration) return;
    fail(at, "значение перечисления " + program_.enumerations[std::size_t(node.enumeration)].name +
                 ", а нужно значение перечисления " +
                 program_.enumerations[std::size_t(enumeration)].name);
}

// An enumeration is recognised by its list of values, which the value carries as its text; of two
// equal lists the first is found. The -1 for no match is the mark that requireEnumeration() lets
// through.
std::int32_t Parser::enumerationOf(const Value& value) const {
    if (value.type() != Type::Enum) return -1;
    for (std::size_t k = 0; k < program_.enumerations.size(); ++k)
        if (program_.enumerations[k].values == value.text()) return std::int32_t(k);
    return -1;
}

// Unlike expression(), asks for no particular type: the type is returned for the caller to judge.
Type Parser::relation(Expression& out) { return lowered(readRelation(), out); }

// Stops before a comparison or in, leaving that token for the caller.
Type Parser::simpleExpression(Expression& out) { return lowered(readSimple(), out); }

// While constantOnly_ is set, readName() refuses variables, routines, random, eof and eoln, so
// constantValue() meets only what it can work out. The flag must be off again before ordinary
// expressions are read. A fault in the working out is returned in the Outcome, not thrown here.
std::pair<Type, Outcome> Parser::constantExpression(bool simple) {
    Expression value;
    constantOnly_ = true;
    const Type type = simple ? simpleExpression(value) : relation(value);
    constantOnly_ = false;
    return {type, constantValue(value)};
}

// The ordinal of an expression known before the run, or nothing: 2 + 3 gives 5, i + 1 gives
// nothing. Where constantExpression() refuses what is not constant, this only tells so, and a
// fault in the working out gives nothing too.
std::optional<std::int32_t> Parser::constantOrdinal(const ExpressionNode& node) {
    // Literals and the operations on them, no call and no variable.
    std::vector<const ExpressionNode*> open{&node};
    while (!open.empty()) {
        const ExpressionNode& at = *open.back();
        open.pop_back();
        using Kind = ExpressionNode::Kind;
        if (at.kind == Kind::Literal) continue;
        // Standard functions of constants are constants themselves, apart from these, whose answer
        // depends on the run: random numbers, the state of input and files, the keyboard and the
        // cursor. A variable, an element or a call anywhere in the tree ends the search at once.
        if ((at.kind != Kind::Group && at.kind != Kind::Unary && at.kind != Kind::Binary &&
             at.kind != Kind::Standard) ||
            (at.kind == Kind::Standard &&
             (at.op == Operation::RandomInteger || at.op == Operation::RandomReal ||
              at.op == Operation::EndOfInput || at.op == Operation::EndOfLine ||
              at.op == Operation::FileEnd || at.op == Operation::FileLineEnd ||
              at.op == Operation::KeyPressed || at.op == Operation::WhereX ||
              at.op == Operation::WhereY)))
            return std::nullopt;
        for (const ExpressionNode& operand : at.operands) open.push_back(&operand);
    }
    // Lowered only after the walk, because constantValue() has no values to give for variables.
    Expression value;
    lowerExpression(node, value);
    const Outcome worked = constantValue(value);
    if (!worked) return std::nullopt;
    return worked->ordinal();
}

// The type check comes first, so an expression it refuses adds nothing to out.
Type Parser::lowered(ExpressionNode node, Expression& out) {
    const Type type = typeOf(node);
    lowerExpression(node, out);
    return type;
}

// The kind is tested before the text, so a token of another kind cannot pass for a sign. The word
// in is not found here: readRelation() handles it itself.
std::optional<Operation> Parser::comparison(const Token& token) {
    if (token.kind != Token::Kind::Symbol) return std::nullopt;
    static constexpr std::pair<std::string_view, Operation> ops[] = {
        {"=", Operation::Equal},        {"<>", Operation::NotEqual},
        {"<", Operation::Less},         {">", Operation::Greater},
        {"<=", Operation::LessOrEqual}, {">=", Operation::GreaterOrEqual}};
    for (const auto& [text, op] : ops)
        if (token.text == text) return op;
    return std::nullopt;
}

// The loosest level: comparisons, over sums and or in readSimple(), over products and and in
// readTerm(), over single operands in readFactor(). a + b * 2 > c becomes one Greater link between
// a + b * 2 and c. Without a comparison the left side is returned as it is, with no node around
// it.
ExpressionNode Parser::readRelation() {
    ExpressionNode left = readSimple();
    // Must come before the sign is taken as a comparison, or the complaint would be about the
    // second = as a missing operand.
    if (isSymbol("=") && peek().kind == Token::Kind::Symbol && peek().text == "=")
        fail(current_, "«==» — в Паскале сравнивают одним знаком «=»");
    if (isWord("in")) {
        const Token sign = take();
        ExpressionNode set = readSimple();
        // A set of constants is tested as one operation: x in [1, 3..5].
        if (set.kind == ExpressionNode::Kind::SetOf && !set.operands.empty() &&
            std::all_of(set.operands.begin(), set.operands.end(), [](const ExpressionNode& member) {
                return member.kind == ExpressionNode::Kind::Literal;
            }))
            return constantMembership(std::move(left), std::move(set));
        // The general way, for a set held in a variable, the empty [] and a set with a member
        // known only at run time: x in [i, 3].
        ExpressionNode node = chain(std::move(left));
        append(node, Operation::InSet, sign, std::move(set));
        return node;
    }
    const std::optional<Operation> op = comparison(current_);
    if (!op) return left;
    ExpressionNode node = chain(std::move(left));
    const Token sign = take();
    append(node, *op, sign, readSimple());
    // x > 0 and y > 0 reads as x > (0 and y) > 0: the and given a number says more than the
    // two comparisons it leads to.
    if (comparison(current_)) {
        typeOf(node);
        fail(current_,
             "два сравнения подряд: сравнения, соединённые and или or, пишутся "
             "в скобках, например (a > 0) and (b > 0)");
    }
    return node;
}

// A leading sign covers the whole first term but not the rest of the sum: -a * b + c is (-(a * b))
// + c. A unary plus is kept as Add in a Unary node, so Add alone does not tell that there are two
// operands.
ExpressionNode Parser::readSimple() {
    const bool signed_ = isSymbol("-") || isSymbol("+");
    const Token sign = current_;
    if (signed_) take();
    // Set on every entry, with or without a sign, so nothing left from an earlier expression
    // reaches the first factor.
    afterMinus_ = signed_ && sign.text == "-";
    ExpressionNode node = readTerm();
    if (signed_)
        node = unary(sign.text == "-" ? Operation::Negate : Operation::Add, sign, std::move(node));
    const auto joined = [&] {
        return isSymbol("+") || isSymbol("-") || isWord("or") || isWord("xor");
    };
    // A chain is made only when an operator follows, so a lone term keeps its own kind;
    // readRelation() relies on this to recognise a SetOf or a Literal. Equal operators go into one
    // flat chain, in the order written.
    if (joined()) {
        node = chain(std::move(node));
        while (joined()) {
            const Token op = take();
            // The last branch takes whatever is left for Xor, so a new operator in joined() needs
            // its own branch here.
            const Operation operation = op.text == "+"    ? Operation::Add
                                        : op.text == "-"  ? Operation::Subtract
                                        : op.text == "or" ? Operation::Or
                                                          : Operation::Xor;
            append(node, operation, op, readTerm());
        }
    }
    refuseOutsideSubset();
    return node;
}

// and binds as tightly as *, as Pascal has it: a or b and c is a or (b and c). a * b div c is one
// chain of three operands and two links, read from left to right.
ExpressionNode Parser::readTerm() {
    ExpressionNode node = readFactor();
    for (bool joined = false;; joined = true) {
        Operation op;
        if (isSymbol("*"))
            op = Operation::Multiply;
        else if (isWord("div"))
            op = Operation::Div;
        else if (isWord("mod"))
            op = Operation::Mod;
        else if (isWord("and"))
            op = Operation::And;
        else if (isSymbol("/"))
            op = Operation::Divide;
        else
            return node;
        // Only the first operator wraps the node; wrapping again would nest the chain, and
        // append() would no longer extend the same list of links.
        if (!joined) node = chain(std::move(node));
        const Token sign = take();
        append(node, op, sign, readFactor());
    }
}

ExpressionNode Parser::readFactor() {
    // Read and cleared in one step, so the minus counts for the factor right after it and no
    // other: -2147483648 is accepted, while -(2147483648) is refused, its number being read inside
    // the brackets.
    const bool afterMinus = std::exchange(afterMinus_, false);
    // Counts the factors open at once, through brackets, signs, not and indexes. The destructor
    // lowers the count on each way out, a thrown failure included.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(depth_);
    // Tested before anything recurses further: it bounds the call stack, which a long run of
    // opening brackets would otherwise use up.
    if (depth_ > deepestNesting) fail(current_, "выражение вложено слишком глубоко");
    const Token first = current_;
    switch (current_.kind) {
        case Token::Kind::Number:
            // -2147483648, the least integer, is written with its minus: wrapped, the
            // number and its negation are both the least integer.
            if (afterMinus && current_.number == largestInteger + 1) {
                take();
                return literal(Value(std::int32_t(INT32_MIN)), first);
            }
            // Must precede the narrowing below, which would turn 2147483648 into -2147483648
            // without a word.
            if (current_.number > largestInteger)
                fail(current_,
                     "число " + quote(current_.text) + " больше наибольшего целого 2147483647");
            return literal(Value(std::int32_t(take().number)), first);
        case Token::Kind::Real:
            return literal(Value(take().real), first);
        case Token::Kind::Name:
            return readName();
        case Token::Kind::String: {
            // One character in quotes is a char, as in Pascal; any other number of them a
            // string.
            std::u32string text = decoded(take().text);
            // The size is in characters, since the text is decoded first: 'я' is one, though it
            // takes two bytes in UTF-8. The empty '' goes on to become a string.
            if (text.size() == 1) return literal(Value::character(text[0]), first);
            // The token is already taken, hence the report at previous_.
            if (text.size() > longestString)
                fail(previous_, "строка длиннее " + std::to_string(longestString) + " символов");
            return literal(Value::text(std::move(text)), first);
        }
        case Token::Kind::Symbol:
            // Brackets start again from the loosest level, which is how (a > 0) and (b > 0) gets
            // its comparisons inside an and. The second ended() stretches the group over its
            // closing bracket.
            if (isSymbol("(")) {
                take();
                ExpressionNode node = leaf(ExpressionNode::Kind::Group, first);
                node.operands.push_back(readRelation());
                expectSymbol(")");
                ended(node);
                return node;
            }
            if (isSymbol("[")) return readSet();
            if (isSymbol("@"))
                fail(current_, "«@» — адрес переменной: указателей в подмножестве Паскаля нет");
            // A sign after another operator covers one factor only: a * -b * c is (a * (-b)) * c,
            // unlike the leading sign in readSimple(), which covers a term.
            if (isSymbol("-") || isSymbol("+")) {
                const Token sign = take();
                afterMinus_ = sign.text == "-";
                return unary(sign.text == "-" ? Operation::Negate : Operation::Add, sign,
                             readFactor());
            }
            break;
        case Token::Kind::End:
            break;
    }
    // Reached by the end of the text and by symbols that begin no operand.
    failExpected("ожидалось выражение");
}

// The order of the lookups is the rule of hiding: the program's own variables, routines and
// constants come before the built-in names, so a variable called pi is read as the variable and
// not as 3.14159.
ExpressionNode Parser::readName() {
    const std::optional<Cell> found = variable(current_.text);
    if (constantOnly_ && (found || routineNamed(current_.text) || isWord("random") ||
                          isWord("eof") || isWord("eoln")))
        fail(current_,
             "значение константы вычисляется до выполнения программы: в нём только "
             "числа, строки и другие константы, а " +
                 quote(current_.spelling) + (found ? " — переменная" : " меняется"));
    // A function's name in its own body is its result, as Free Pascal's objfpc mode has it:
    // sum := sum + b[i]; with its arguments in brackets, a call.
    const bool bracketed = peek().kind == Token::Kind::Symbol && peek().text == "(";
    // Otherwise a variable hides a routine of the same name. In the body of f, f + 1 reads the
    // result so far, since no bracket follows, and f(n - 1) calls f again.
    if (const std::optional<std::size_t> routine = routineNamed(current_.text);
        routine &&
        (!found || (isFrameCell(*found) && frameSlot(*found).routine == *routine && bracketed)))
        return readCall(*routine);
    const Token first = current_;
    if (found) {
        take();
        ExpressionNode node = leaf(ExpressionNode::Kind::Variable, first);
        node.cell = *found;
        // A plain array needs its index here, but a record goes on without one: readElement()
        // looks for the field after the dot.
        if (const ArrayShape* shape = program_.array(*found)) {
            if (shape->record < 0 && !isSymbol("["))
                fail(first, quote(first.spelling) +
                                " — массив: в выражение входит его элемент, например " +
                                std::string(first.spelling) + "[1]");
            node = readElement(first, *found);
        }
        // A bracket still left after the variable or its element picks from the value itself:
        // s[3], or names[2][1] in an array of strings. The operands are the value and then the
        // index.
        if (!isSymbol("[")) return node;
        ExpressionNode index = leaf(ExpressionNode::Kind::Index, first);
        index.links.push_back({Operation::Index, take()});
        index.operands.push_back(std::move(node));
        index.operands.push_back(readRelation());
        expectSymbol("]");
        ended(index);
        return index;
    }
    // A named constant enters the tree as a literal, so the checks for constants see no
    // difference: with n = 4, constantOrdinal() gives 5 for n + 1.
    if (const Value* value = constant(current_.text)) {
        take();
        return literal(*value, first);
    }
    // Asked after variables and constants, so that a program may use a colour's name for its own.
    if (const std::optional<std::int32_t> named = colour(current_.text)) {
        take();
        return literal(Value(*named), first);
    }
    if (std::optional<ExpressionNode> screen = readScreenFunction()) return std::move(*screen);
    if (isWord("true") || isWord("false"))
        return literal(Value::truth(take().text == "true"), first);
    if (isWord("pi")) {
        take();
        return literal(Value(3.141592653589793), first);
    }
    // not takes a single factor: not a and b is (not a) and b, and not a = b is (not a) = b.
    if (isWord("not")) {
        const Token sign = take();
        return unary(Operation::Not, sign, readFactor());
    }
    if (std::optional<ExpressionNode> call = readStandard()) return std::move(*call);
    refuseOutsideSubset();
    // A reserved word cannot be a forgotten declaration, so it is reported as a missing expression
    // and not as an undeclared variable.
    if (isReserved(current_.text)) failExpected("ожидалось выражение");
    undeclaredVariable(current_);
}

// Starts after the name is taken. The operands are places: the index for an array, row and column
// for a matrix, the field for a record, index and field for an array of records. With whole set, a
// record without its field and a matrix row with one index are accepted too, and the missing
// operand tells them apart.
ExpressionNode Parser::readElement(const Token& variable, Cell array, bool whole) {
    const ArrayShape& shape = *program_.array(array);
    ExpressionNode node = leaf(ExpressionNode::Kind::Element, variable);
    node.cell = array;
    const std::string name(variable.spelling);
    const RecordType* record =
        shape.record >= 0 ? &program_.records[std::size_t(shape.record)] : nullptr;
    // A field the statement of a with names alone: its record's.
    if (const WithRecord* with = withField(variable.text); with && with->cell == array) {
        // Here the token is the field's own name. The row kept by the with goes in before the
        // field, giving the same operands as a[i].x written in full.
        if (with->row) node.operands.push_back(*with->row);
        node.operands.push_back(readField(*record, with->written, array, variable, with->inside));
        ended(node);
        return node;
    }
    // .name after a record: the field's place among its fields.
    const auto fieldName = [&](const std::string& of) {
        if (!isSymbol(".")) {
            // Nothing is taken in this case, so the caller can finish the node as a whole record.
            if (whole) return false;
            fail(variable, quote(of) + " — запись: в выражение входит её поле, " + of + "." +
                               std::string(levelName(record->fields.front())));
        }
        take();
        const Token at = current_;
        if (at.kind != Token::Kind::Name) failExpected("ожидалось имя поля");
        take();
        node.operands.push_back(readField(*record, of, array, at));
        ended(node);
        return true;
    };
    if (shape.isRecord()) {
        if (isSymbol("["))
            fail(current_, quote(variable.spelling) +
                               " — запись, а не массив: её поле пишут через точку, " + name + "." +
                               std::string(levelName(record->fields.front())));
        if (!fieldName(name)) ended(node);
        return node;
    }
    if (!isSymbol("["))
        fail(variable,
             quote(variable.spelling) + " — массив: его элемент пишут с индексом, " + name + "[1]");
    take();
    node.operands.push_back(readRelation());
    // An array of records spends its second operand on the field, so it is not read as a matrix.
    const bool matrix = shape.matrix && record == nullptr;
    if (isSymbol(",") && !matrix)
        fail(current_, quote(variable.spelling) + " — массив с одним индексом: " + name + "[1]");
    // a[i, j], or a[i][j].
    if (matrix && (isSymbol(",") ||
                   (isSymbol("]") && peek().kind == Token::Kind::Symbol && peek().text == "["))) {
        // a[i][j] has two tokens to pass here, the ] and the [, and a[i, j] just the comma. Both
        // then end at the same closing bracket, and in a matrix of strings a further [k] is left
        // for readName().
        if (isSymbol("]")) take();
        take();
        node.operands.push_back(readRelation());
    } else if (matrix && !whole) {
        fail(current_, quote(variable.spelling) +
                           " — массив с двумя индексами: его элемент пишут с обоими, " + name +
                           "[1, 2]");
    }
    expectSymbol("]");
    // The name for a message is cut from the source as written: people[i + 1] is quoted with i + 1
    // and not with a value.
    if (record != nullptr &&
        fieldName(name + "[" +
                  std::string(text_.substr(node.operands[0].at.begin,
                                           node.operands[0].end - node.operands[0].at.begin)) +
                  "]"))
        return node;
    ended(node);
    return node;
}

// The second operand is missing only where readElement() was allowed a whole row.
bool Parser::isRow(const ExpressionNode& element) const {
    return element.kind == ExpressionNode::Kind::Element && program_.array(element.cell)->matrix &&
           element.operands.size() == 1;
}

// Reads the place that the last of statement.targets is written to, so that target must be added
// before the call. elements and columns run parallel to targets: in read(x, a[i]) the index goes
// to elements[1] and elements[0] stays empty. Returns whether the target is a whole matrix row.
bool Parser::elementTarget(Statement& statement, const Token& variable, Cell array, bool whole) {
    ExpressionNode element = readElement(variable, array, whole);
    const bool row = isRow(element);
    // A row is not a single value, so only its index is checked. For an element typeOf() is called
    // for its check, and the type is not used.
    if (row)
        checkIndex(element);
    else
        typeOf(element);
    const std::size_t target = statement.targets.size() - 1;
    statement.elements.resize(target + 1);
    statement.elements[target].emplace();
    lowerExpression(element.operands.front(), *statement.elements[target]);
    // The second operand is a matrix column or a field's place; without one, columns is not grown
    // for this target.
    if (element.operands.size() < 2) return row;
    statement.columns.resize(target + 1);
    statement.columns[target].emplace();
    lowerExpression(element.operands[1], *statement.columns[target]);
    return row;
}

}  // namespace swapdemo::pascal
