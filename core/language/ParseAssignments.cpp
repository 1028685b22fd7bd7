// The statements that give a variable a value: v := expression, an element's and a character's
// assignments, a whole array's copy, delete and insert, and randomize, which gives the
// generator its.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

// No variable is named in the text, so the target is the program's own store for the generator,
// and the value is a single node without operands.
void Parser::randomize(Statement& statement) {
    take();
    statement.kind = Statement::Kind::Assign;
    statement.targets = {program_.randomStore()};
    statement.value.postfix.emplace_back(Expression::Op::Randomize);
}

// Reads the target, then tells the forms apart by the next token. The starting position is kept
// because x += e has to read the target a second time, as a value.
void Parser::assignment(Statement& statement) {
    const Position start = position();
    // False means that a whole array, record or row was given and wholeArray has read the
    // statement to its end.
    if (!assignmentTarget(statement)) return;
    if (isSymbol("="))
        fail(current_, "ожидалось «:=», а найдено «=»: присваивание в Паскале пишется «:=»");
    // The sign and the "=" are two tokens, so both are looked at before either is taken.
    if (among(current_.text, {"+", "-", "*", "/"}) && current_.kind == Token::Kind::Symbol &&
        peek().kind == Token::Kind::Symbol && peek().text == "=") {
        // x += e is x := x + (e).
        const Token sign = take();
        take();
        // The place of the value is kept across the second reading of the target, and its first
        // token is where a refusal of the value points.
        const Position value = position();
        ExpressionNode read = targetRead(start);
        restore(value);
        const Operation op = sign.text == "+"   ? Operation::Add
                             : sign.text == "-" ? Operation::Subtract
                             : sign.text == "*" ? Operation::Multiply
                                                : Operation::Divide;
        assignedValue(statement, joinedWith(std::move(read), op, sign, readRelation()),
                      value.current);
        return;
    }
    expectSymbol(":=");
    if (keyAssignment(statement)) return;
    // Copied before the value is read, since reading moves current_ on.
    const Token at = current_;
    assignedValue(statement, readRelation(), at);
}

namespace {

// Looks through the operands at all depths, so a call hidden in an index of an index is found too.
// A node without operands that is no call gives false.
bool hasCall(const ExpressionNode& node) {
    return node.kind == ExpressionNode::Kind::Call ||
           std::any_of(node.operands.begin(), node.operands.end(), hasCall);
}

}  // namespace

// Reads the target's text again as a factor, for statements whose new value depends on the old
// one, and returns to where the parser was. The target's index has been lowered once by
// assignmentTarget and is lowered again with this node; a call in it, as in a[f(1)] += 1, would
// become two steps, so it is refused.
ExpressionNode Parser::targetRead(const Position& start) {
    const Position after = position();
    restore(start);
    const Token at = current_;
    ExpressionNode read = readFactor();
    if (hasCall(read))
        fail(at,
             "в индексе вызов функции, а здесь индекс вычислялся бы дважды: сначала "
             "запишите его в переменную, k := …");
    restore(after);
    return read;
}

// The common end of the assignments to a single value: checks the value against the target's type,
// lowers it into the statement and marks the target as having a value. The target must have been
// read before, as its type is taken from the statement.
void Parser::assignedValue(Statement& statement, ExpressionNode value, const Token& at) {
    const Cell target = statement.targets.front();
    // An index in the statement means a string's character, s[i], so a Char is wanted although the
    // variable is a String. No range applies to it, and -1 stands for no enumeration.
    const Type type = statement.index ? Type::Char : program_.targetType(statement, 0);
    const IntegerRange* range = statement.index ? nullptr : program_.targetRange(statement, 0);
    statement.value =
        checkedExpression(std::move(value), at, type, range != nullptr ? range->enumeration : -1);
    // Cleared after the value is lowered, so that in x := x + 1 the read of x still meets the mark
    // from before. A variable that is not tracked yields an entry past the end of missing_, hence
    // the bound.
    if (const std::size_t entry = tracking(target); entry < missing_.size())
        missing_[entry].reset();
}

// Reads what stands left of the sign and fills in the target. The current token must name a
// variable, as the lookup is used without a test. True leaves the parser after the target with the
// value still to come; false means the whole statement has been read.
bool Parser::assignmentTarget(Statement& statement) {
    const Cell target = *variable(current_.text);
    refuseCounter(target);
    refuseConstParameter(target, current_);
    refuseWithIndex(target, current_);
    statement.kind = Statement::Kind::Assign;
    statement.targets = {target};
    if (program_.array(target) != nullptr) {
        const Token name = take();
        // An array's name with neither an index nor a field after it means the whole array. A
        // field named on its own inside a with also stands for a part, so it is let through to
        // elementTarget.
        if (!withField(name.text) && !isSymbol("[") && !isSymbol(".")) {
            wholeArray(statement, name);
            return false;
        }
        // A matrix's row, or an array of records' element, is given a whole one.
        if (elementTarget(statement, name, target, true)) {
            wholeArray(statement, name);
            return false;
        }
        // A bracket left over after a complete element asks for one character of a string element.
        // A statement has one place for a string's index and this form is refused, with the way
        // round it through a string variable.
        if (isSymbol("["))
            fail(current_,
                 "символ элемента массива меняют через строку: s := " + std::string(name.spelling) +
                     "[i]; s[k] := …; " + std::string(name.spelling) + "[i] := s");
    } else if (peek().kind == Token::Kind::Symbol && peek().text == "[") {
        // For s[i] changedString takes the name and checks that it is a string that has a value to
        // change; the bracket is then taken here.
        changedString();
        take();
        statement.index = expression(Type::Integer);
        expectSymbol("]");
    } else {
        take();
    }
    return true;
}

// Looks whether a variable that can be given a single value starts here, without taking a token.
// An array's bare name gives nothing, while a[i], p.x and a field inside a with pass. A constant
// is refused at once with its own message, not left to the caller's general one.
std::optional<Cell> Parser::changedVariable() const {
    if (current_.kind != Token::Kind::Name) return std::nullopt;
    const std::optional<Cell> cell = variable(current_.text);
    if (!cell && constant(current_.text)) refuseConstant(current_);
    const bool part =
        peek().kind == Token::Kind::Symbol && (peek().text == "[" || peek().text == ".");
    if (!cell || (program_.array(*cell) != nullptr && !withField(current_.text) && !part))
        return std::nullopt;
    return cell;
}

// Makes str(x, s) the assignment of a standard function's result to s. The number comes first in
// the text, so its tree is kept until the target is known.
void Parser::strProcedure(Statement& statement) {
    const Token called = take();
    expectSymbol("(");
    ExpressionNode node = leaf(ExpressionNode::Kind::Standard, called);
    node.op = Operation::Str;
    node.operands.push_back(readRelation());
    // Each colon adds an operand and moves the operation on: str(x, s) stays Str with one operand,
    // str(x:8, s) is StrWidth with two, str(x:0:2, s) is StrFixed with three. A third colon meets
    // the comma expected below and fails.
    for (const Operation op : {Operation::StrWidth, Operation::StrFixed}) {
        if (!isSymbol(":")) break;
        take();
        node.op = op;
        node.operands.push_back(readRelation());
    }
    // The node's end is set before the comma is taken, so that its text stops at the last operand.
    ended(node);
    expectSymbol(",");
    const Token at = current_;
    const auto refuse = [&] {
        fail(at, "str пишет число в строковую переменную: str(x, s), str(x:0:2, s)");
    };
    if (!changedVariable()) refuse();
    assignmentTarget(statement);
    // An index means the target is a character of a string, which cannot hold the text of a
    // number.
    if (statement.index || program_.targetType(statement, 0) != Type::String) refuse();
    expectSymbol(")");
    assignedValue(statement, std::move(node), called);
}

// Makes two assignments of one statement, the number and then the code, each with its own function
// of the same text. It appends both steps and their nodes itself, so it takes no statement to
// fill.
void Parser::valStatement() {
    const Token first = take();
    expectSymbol("(");
    const Token at = current_;
    ExpressionNode text = readRelation();
    check(at, typeOf(text), Operands::Texts);
    if (hasCall(text))
        fail(at,
             "в val — вызов функции, а текст читается дважды, для числа и для кода: "
             "сначала запишите его в переменную, t := …");
    // Reads a comma and one target. The number may go to an integer or a real variable, the code
    // to an integer one. The result tells whether the target is real, which chooses the pair of
    // functions below.
    const auto target = [&](Statement& step, bool number) {
        expectSymbol(",");
        const Token name = current_;
        const auto refuse = [&] {
            fail(name, std::string(number ? "число val пишет в переменную целого или "
                                            "вещественного типа"
                                          : "код val пишет в переменную целого типа") +
                           ": val(s, x, code)");
        };
        if (!changedVariable()) refuse();
        step.line = first.line;
        assignmentTarget(step);
        const Type type = step.index ? Type::Char : program_.targetType(step, 0);
        if (type != Type::Integer && !(number && type == Type::Real)) refuse();
        return type == Type::Real;
    };
    Statement number, code;
    const bool real = target(number, true);
    target(code, false);
    expectSymbol(")");
    // The text's tree is passed on twice, so each of the two values gets a copy of its own; that
    // is why a call in it was refused above.
    assignedValue(number,
                  standardCall(real ? Operation::ValReal : Operation::ValInteger, first, text), at);
    assignedValue(
        code, standardCall(real ? Operation::ValRealCode : Operation::ValIntegerCode, first, text),
        at);
    for (Statement* step : {&number, &code}) {
        finish(*step, first);
        // The node refers to its statement by place, and the size before the append is that place.
        // Appending the statement first would make the node point one past it.
        nodes_->emplace_back(StatementNode::Kind::Simple, program_.statements.size(),
                             program_.statements.size());
        program_.statements.push_back(std::move(*step));
    }
}

// Rewrites inc and dec as assignments by the target's type: inc(x) is x := x + 1, dec(x, 3) is x
// := x - 3, inc(c) of a character or an enumeration's value is c := succ(c).
void Parser::stepProcedure(Statement& statement) {
    const Token called = take();
    const bool up = called.text == "inc";
    expectSymbol("(");
    const auto refuse = [&] {
        fail(called, quote(called.spelling) +
                         " меняет переменную целого типа, символ или значение перечисления: " +
                         std::string(called.spelling) + "(x), " + std::string(called.spelling) +
                         "(x, 2)");
    };
    if (!changedVariable()) refuse();
    // Kept before the target is taken, for targetRead to read it again as the old value.
    const Position start = position();
    assignmentTarget(statement);
    if (statement.index) refuse();
    // Leaves the parser after the target again, at the comma or the closing parenthesis.
    ExpressionNode read = targetRead(start);
    const Type type = program_.targetType(statement, 0);
    if (type != Type::Integer && type != Type::Char && type != Type::Enum) refuse();
    std::optional<ExpressionNode> step;
    if (isSymbol(",")) {
        take();
        step = readRelation();
        require(step->at, typeOf(*step), Type::Integer);
    }
    expectSymbol(")");
    const Operation sign = up ? Operation::Add : Operation::Subtract;
    if (type == Type::Integer) {
        assignedValue(statement,
                      joinedWith(std::move(read), sign, called,
                                 step ? std::move(*step) : literal(Value(1), called)),
                      called);
    } else if (!step) {
        // A character's or a value's next or last.
        assignedValue(statement,
                      standardCall(up ? Operation::Succ : Operation::Pred, called, std::move(read)),
                      called);
    } else if (type == Type::Char) {
        // A character moves by several places through its code: inc(c, 2) is c := chr(ord(c) + 2),
        // so 'a' with the code 97 gives 99, which is 'c'.
        assignedValue(statement,
                      standardCall(Operation::Chr, called,
                                   joinedWith(standardCall(Operation::Ord, called, std::move(read)),
                                              sign, called, std::move(*step))),
                      called);
    } else {
        fail(step->at, quote(called.spelling) + " значения перечисления — на одно: " +
                           std::string(called.spelling) + "(x); на несколько — x := succ(…)");
    }
}

// Reads the rest of an assignment that copies a whole array, a record or a row. The target must
// have been read already, with the parser standing before the sign; elements filled in the
// statement mean that a part of the variable is given, not all of it.
void Parser::wholeArray(Statement& statement, const Token& name) {
    const Cell target = statement.targets.front();
    const ArrayShape& targetShape = *program_.array(target);
    const bool row = !statement.elements.empty();
    // What is given: a whole array or record, or a row.
    const ArrayShape wanted = row ? targetShape.row() : targetShape;
    // The target as the text has it, with its index, such as m[2], for the messages below.
    const std::string written(text_.substr(name.begin, previous_.end - name.begin));
    const bool record = wanted.isRecord();
    if (isSymbol("="))
        fail(current_, "ожидалось «:=», а найдено «=»: присваивание в Паскале пишется «:=»");
    expectSymbol(":=");
    const Token at = current_;
    const std::optional<Cell> source =
        at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
    const ArrayShape* shape = source ? program_.array(*source) : nullptr;
    const auto refuse = [&] {
        fail(at,
             quote(written) +
                 (record ? " — запись: ей присваивают другую запись целиком, p := q, а "
                           "значение — её полю, " +
                               written + "." +
                               program_.records[std::size_t(wanted.record)].fields.front() + " := …"
                         : " — массив: ему присваивают другой массив целиком, a := b, а "
                           "значение — его элементу, " +
                               written + "[1] := …"));
    };
    // The source has to be a variable with a shape; a number, an expression or a simple variable
    // ends here. Past this line both source and shape are present.
    if (shape == nullptr) refuse();
    take();
    std::optional<ArrayShape> given = *shape;
    // The source may be a part as well, as in a := m[2], but it must be a whole row and not a
    // single value. Its shape is then the row's, so that the comparison below sets like against
    // like.
    if (withField(at.text) || isSymbol("[") || isSymbol(".")) {
        ExpressionNode element = readElement(at, *source, true);
        if (!isRow(element)) refuse();
        checkIndex(element);
        lowerExpression(element, statement.value);
        given = shape->row();
    } else {
        statement.value = Expression::variable(*source);
    }
    // Equal bounds are not enough: the element types must agree too, since the copy converts
    // nothing.
    if (program_.variableType(*source) != program_.variableType(target) ||
        !given->sameBounds(wanted))
        fail(at, std::string(record ? "записи " : "массивы ") + quote(written) + " и " +
                     quote(at.spelling) + " разного типа: целиком " +
                     (record ? "присваивают запись того же типа"
                             : "присваивают массив с теми же границами и типом элементов"));
}

// Takes the name of a string that is about to be changed in place and gives its cell. Used for
// s[i] := c, delete and insert, which all need the string's old content.
Cell Parser::changedString() {
    const std::optional<Cell> cell = variable(current_.text);
    if (!cell && constant(current_.text)) refuseConstant(current_);
    if (!cell) undeclaredVariable(current_);
    if (program_.variableType(*cell) != Type::String)
        fail(current_, quote(current_.spelling) +
                           " — не строка: номер в квадратных скобках, delete и insert — для "
                           "строк");
    // An entry that is present but empty means no value so far; one with content means there may
    // be a value, and that passes. Inside a loop the check is left out, because a later line of
    // the body may have given the value on an earlier pass.
    if (const std::size_t entry = tracking(*cell);
        entry < missing_.size() && missing_[entry] && missing_[entry]->empty() && loopDepth_ == 0)
        fail(current_, "строка " + quote(current_.spelling) +
                           " меняется здесь раньше, чем получила значение");
    take();
    return *cell;
}

// Makes delete and insert an assignment to the string of a value built from its old content. The
// arguments are appended in the order of the text: delete(s, i, n) becomes s, i, n, Delete, and
// insert(t, s, i) becomes t, s, i, Insert.
void Parser::stringProcedure(Statement& statement) {
    const Token called = take();
    expectSymbol("(");
    statement.kind = Statement::Kind::Assign;
    const auto integer = [&] {
        expectSymbol(",");
        const Token at = current_;
        require(at, relation(statement.value), Type::Integer);
    };
    // The string is both read and written, so its cell goes into the value as an operand and into
    // the targets.
    const auto changed = [&] {
        if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя строки");
        const Cell cell = changedString();
        statement.value.postfix.push_back(Expression::Node::variable(cell));
        statement.targets = {cell};
    };
    if (called.text == "delete") {
        changed();
        integer();
        integer();
        statement.value.postfix.push_back({Expression::Op::Delete, {}});
    } else {
        check(called, relation(statement.value), Operands::Texts);
        expectSymbol(",");
        changed();
        integer();
        statement.value.postfix.push_back({Expression::Op::Insert, {}});
    }
    expectSymbol(")");
}

}  // namespace swapdemo::pascal
