#include "language/ParserRules.h"

#include "values/Unicode.h"

namespace swapdemo::pascal {

Expression Parser::expression(std::optional<Type> wanted) {
    const Token first = current_;
    Expression result;
    const Type type = relation(result);
    if (wanted) require(first, type, *wanted);
    return result;
}

std::string kindOf(Type type) {
    switch (type) {
        case Type::Boolean:
            return "условие";
        case Type::Char:
            return "символ";
        case Type::String:
            return "строка";
        default:
            return "число";
    }
}

namespace {

// Values of the two types are compared with each other: numbers, conditions, texts.
bool comparable(Type left, Type right) {
    const auto family = [](Type type) {
        return isText(type) ? Type::String : type == Type::Boolean ? type : Type::Real;
    };
    return family(left) == family(right);
}

}  // namespace

void Parser::require(const Token& at, Type found, Type wanted) {
    if (found == wanted || (wanted == Type::Real && found == Type::Integer) ||
        (wanted == Type::String && found == Type::Char))
        return;
    switch (wanted) {
        case Type::Boolean:
            fail(at, "ожидалось условие, а здесь " + kindOf(found) +
                         ": условие — это сравнение, например x > 0");
        case Type::Integer:
            if (found == Type::Real)
                fail(at,
                     "ожидалось целое число, а здесь вещественное: округлите его, round(…), или "
                     "отбросьте дробную часть, trunc(…)");
            break;
        case Type::Char:
            if (found == Type::String && at.kind == Token::Kind::String)
                fail(at, "в кавычках " + quote(at.spelling) +
                             " не один символ, а char хранит ровно один: 'a'");
            fail(at, "ожидался символ, а здесь " + kindOf(found) +
                         ": символ пишут в апострофах, 'a', или берут из строки, s[1]");
        case Type::String:
            fail(at, "ожидалась строка, а здесь " + kindOf(found) +
                         ": строку пишут в апострофах, 'вот так'");
        case Type::Real:
            break;
    }
    fail(at, "ожидалось число, а здесь " + kindOf(found));
}

std::optional<Expression::Op> Parser::comparison(const Token& token) {
    if (token.kind != Token::Kind::Symbol) return std::nullopt;
    static constexpr std::pair<std::string_view, Expression::Op> ops[] = {
        {"=", Expression::Op::Equal},        {"<>", Expression::Op::NotEqual},
        {"<", Expression::Op::Less},         {">", Expression::Op::Greater},
        {"<=", Expression::Op::LessOrEqual}, {">=", Expression::Op::GreaterOrEqual}};
    for (const auto& [text, op] : ops)
        if (token.text == text) return op;
    return std::nullopt;
}

void Parser::check(const Token& op, Type operand, Operands wanted) const {
    const std::string name = quote(op.spelling);
    switch (wanted) {
        case Operands::Numbers:
            if (operand == Type::Integer || operand == Type::Real) return;
            fail(op, name + " работает с числами, а здесь " + kindOf(operand));
        case Operands::Integers:
            if (operand == Type::Integer) return;
            if (operand == Type::Real)
                fail(op, name +
                             " работает только с целыми числами, а здесь вещественное: "
                             "для вещественных чисел деление — «/»");
            fail(op, name + " работает с целыми числами, а здесь " + kindOf(operand));
        case Operands::Conditions:
            if (operand == Type::Boolean) return;
            if (among(op.text, {"and", "or", "xor"}))
                fail(op, name + " соединяет условия, а здесь " + kindOf(operand) +
                             ": сравнения, соединённые and или or, пишутся в скобках, например "
                             "(a > 0) and (b > 0)");
            fail(op, name + " применяется к условию, а здесь " + kindOf(operand));
        case Operands::Ordinals:
            if (operand != Type::Real && operand != Type::String) return;
            fail(op, name + " работает с целыми числами, символами и условиями, а здесь " +
                         (operand == Type::Real ? "вещественное число" : kindOf(operand)));
        case Operands::Steps:
            if (operand == Type::Integer || operand == Type::Char) return;
            fail(op, name + " работает с целыми числами и символами, а здесь " +
                         (operand == Type::Real ? "вещественное число" : kindOf(operand)));
        case Operands::Texts:
            if (isText(operand)) return;
            fail(op, name + " работает со строками и символами, а здесь " + kindOf(operand));
    }
}

Type Parser::arithmetic(Type left, Type right) {
    return left == Type::Real || right == Type::Real ? Type::Real : Type::Integer;
}

Type Parser::relation(Expression& out) {
    const Type left = simpleExpression(out);
    if (isSymbol("=") && peek().kind == Token::Kind::Symbol && peek().text == "=")
        fail(current_, "«==» — в Паскале сравнивают одним знаком «=»");
    const std::optional<Expression::Op> op = comparison(current_);
    if (!op) return left;
    const Token sign = take();
    const Type right = simpleExpression(out);
    if (!comparable(left, right))
        fail(sign, "сравниваются " + kindOf(left) + " и " + kindOf(right) + ": " +
                       quote(sign.spelling) + " сравнивает два числа, два условия или две строки");
    out.postfix.push_back({*op, {}});
    if (comparison(current_))
        fail(current_,
             "два сравнения подряд: сравнения, соединённые and или or, пишутся "
             "в скобках, например (a > 0) and (b > 0)");
    return Type::Boolean;
}

Type Parser::simpleExpression(Expression& out) {
    const std::size_t start = out.postfix.size();
    const bool negative = isSymbol("-");
    const Token sign = current_;
    if (negative || isSymbol("+")) take();
    afterMinus_ = negative;
    Type type = term(out);
    if (negative || sign.text == "+") check(sign, type, Operands::Numbers);
    if (negative) out.postfix.push_back({Expression::Op::Negate, {}});
    while (isSymbol("+") || isSymbol("-") || isWord("or") || isWord("xor")) {
        const Token op = take();
        const bool logical = among(op.text, {"or", "xor"});
        const Operands wanted = logical ? Operands::Conditions : Operands::Numbers;
        if (op.text == "+" && isText(type)) {
            const Type right = term(out);
            if (!isText(right))
                fail(op, "к строке прибавляется " + kindOf(right) +
                             ": «+» соединяет строки и символы, а строку и число выводят "
                             "через запятую, write(s, x)");
            out.postfix.push_back({Expression::Op::Add, {}});
            type = Type::String;
            continue;
        }
        check(op, type, wanted);
        const std::optional<std::size_t> shortcut =
            op.text == "or" ? std::optional(shortcutAfterLeft(out, start, true)) : std::nullopt;
        const Type right = term(out);
        if (shortcut) shortcutBeforeOperation(out, *shortcut);
        if (op.text == "+" && isText(right))
            fail(op, "к " + std::string(type == Type::Boolean ? "условию" : "числу") +
                         " прибавляется строка: «+» соединяет строки и символы, а строку и "
                         "число выводят через запятую, write(x, s)");
        check(op, right, wanted);
        out.postfix.push_back({op.text == "+"    ? Expression::Op::Add
                               : op.text == "-"  ? Expression::Op::Subtract
                               : op.text == "or" ? Expression::Op::Or
                                                 : Expression::Op::Xor,
                               {}});
        type = logical ? Type::Boolean : arithmetic(type, right);
    }
    refuseOutsideSubset();
    return type;
}

Type Parser::term(Expression& out) {
    const std::size_t start = out.postfix.size();
    Type type = factor(out);
    for (;;) {
        Expression::Op op;
        if (isSymbol("*"))
            op = Expression::Op::Multiply;
        else if (isWord("div"))
            op = Expression::Op::Div;
        else if (isWord("mod"))
            op = Expression::Op::Mod;
        else if (isWord("and"))
            op = Expression::Op::And;
        else if (isSymbol("/"))
            op = Expression::Op::Divide;
        else
            return type;
        const Token sign = take();
        const Operands wanted = op == Expression::Op::And ? Operands::Conditions
                                : op == Expression::Op::Div || op == Expression::Op::Mod
                                    ? Operands::Integers
                                    : Operands::Numbers;
        check(sign, type, wanted);
        const std::optional<std::size_t> shortcut =
            op == Expression::Op::And ? std::optional(shortcutAfterLeft(out, start, false))
                                      : std::nullopt;
        const Type right = factor(out);
        check(sign, right, wanted);
        if (shortcut) shortcutBeforeOperation(out, *shortcut);
        out.postfix.push_back({op, {}});
        type = op == Expression::Op::And      ? Type::Boolean
               : op == Expression::Op::Divide ? Type::Real
                                              : arithmetic(type, right);
    }
}

std::size_t Parser::shortcutAfterLeft(Expression& out, std::size_t start, bool orElse) {
    Expression left;
    left.postfix.assign(out.postfix.begin() + std::ptrdiff_t(start), out.postfix.end());
    if (orElse) left.postfix.push_back({Expression::Op::Not, {}});
    openRightOperands_.push_back(std::move(left));
    out.postfix.push_back({Expression::Op::Shortcut, {}});
    return out.postfix.size() - 1;
}

void Parser::shortcutBeforeOperation(Expression& out, std::size_t shortcut) {
    out.postfix[shortcut].value = Value(std::int32_t(out.postfix.size() - shortcut));
    openRightOperands_.pop_back();
}

std::optional<Expression> Parser::callGuard() const {
    if (openRightOperands_.empty()) return std::nullopt;
    Expression guard = openRightOperands_.front();
    for (std::size_t i = 1; i < openRightOperands_.size(); ++i) {
        const std::size_t shortcut = guard.postfix.size();
        guard.postfix.push_back({Expression::Op::Shortcut, {}});
        const std::vector<Expression::Node>& next = openRightOperands_[i].postfix;
        guard.postfix.insert(guard.postfix.end(), next.begin(), next.end());
        guard.postfix[shortcut].value = Value(std::int32_t(guard.postfix.size() - shortcut));
        guard.postfix.push_back({Expression::Op::And, {}});
    }
    return guard;
}

Type Parser::factor(Expression& out) {
    const bool afterMinus = std::exchange(afterMinus_, false);
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(++d) {}
        ~Depth() { --depth; }
    } depth(depth_);
    if (depth_ > deepestNesting) fail(current_, "выражение вложено слишком глубоко");
    switch (current_.kind) {
        case Token::Kind::Number:
            // -2147483648, the least integer, is written with its minus: wrapped, the
            // number and its negation are both the least integer.
            if (afterMinus && current_.number == largestInteger + 1) {
                out.postfix.push_back({Expression::Op::Literal, Value(std::int32_t(INT32_MIN))});
                take();
                return Type::Integer;
            }
            if (current_.number > largestInteger)
                fail(current_,
                     "число " + quote(current_.text) + " больше наибольшего целого 2147483647");
            out.postfix.push_back({Expression::Op::Literal, Value(std::int32_t(take().number))});
            return Type::Integer;
        case Token::Kind::Real:
            out.postfix.push_back({Expression::Op::Literal, Value(take().real)});
            return Type::Real;
        case Token::Kind::Name:
            return name(out);
        case Token::Kind::String: {
            // One character in quotes is a char, as in Pascal; any other number of them a
            // string.
            std::u32string text = decoded(take().text);
            if (text.size() == 1) {
                out.postfix.push_back({Expression::Op::Literal, Value::character(text[0])});
                return Type::Char;
            }
            if (text.size() > longestString)
                fail(previous_, "строка длиннее " + std::to_string(longestString) + " символов");
            out.postfix.push_back({Expression::Op::Literal, Value::text(std::move(text))});
            return Type::String;
        }
        case Token::Kind::Symbol:
            if (isSymbol("(")) {
                take();
                const Type type = relation(out);
                expectSymbol(")");
                out.postfix.push_back({Expression::Op::Group, {}});
                return type;
            }
            if (isSymbol("-") || isSymbol("+")) {
                const Token sign = take();
                afterMinus_ = sign.text == "-";
                const Type type = factor(out);
                check(sign, type, Operands::Numbers);
                if (sign.text == "-") out.postfix.push_back({Expression::Op::Negate, {}});
                return type;
            }
            break;
        case Token::Kind::End:
            break;
    }
    failExpected("ожидалось выражение");
}

Type Parser::name(Expression& out) {
    const std::optional<Cell> found = variable(current_.text);
    if (constantOnly_ && (found || routineNamed(current_.text) || isWord("random")))
        fail(current_,
             "значение константы вычисляется до выполнения программы: в нём только "
             "числа, строки и другие константы, а " +
                 quote(current_.spelling) + (found ? " — переменная" : " меняется"));
    // A function's name in its own body is its result, as Free Pascal's objfpc mode has it:
    // sum := sum + b[i]; with its arguments in brackets, a call.
    const bool bracketed = peek().kind == Token::Kind::Symbol && peek().text == "(";
    if (const std::optional<std::size_t> routine = routineNamed(current_.text);
        routine &&
        (!found || (isFrameCell(*found) && frameSlot(*found).routine == *routine && bracketed)))
        return functionCall(out, *routine);
    if (const std::optional<Cell> cell = found) {
        checkRead(*cell, current_);
        const Token variable = take();
        if (program_.array(*cell) != nullptr) {
            if (!isSymbol("["))
                fail(variable, quote(variable.spelling) +
                                   " — массив: в выражение входит его элемент, например " +
                                   std::string(variable.spelling) + "[1]");
            element(out, variable, *cell);
        } else {
            out.postfix.push_back(Expression::Node::variable(*cell));
        }
        const Type type = *program_.variableType(*cell);
        if (isSymbol("[")) {
            index(out, variable, type);
            return Type::Char;
        }
        return type;
    }
    if (const Value* value = constant(current_.text)) {
        take();
        out.postfix.push_back({Expression::Op::Literal, *value});
        return value->type();
    }
    if (isWord("true") || isWord("false")) {
        out.postfix.push_back({Expression::Op::Literal, Value::truth(take().text == "true")});
        return Type::Boolean;
    }
    if (isWord("pi")) {
        take();
        out.postfix.push_back({Expression::Op::Literal, Value(3.141592653589793)});
        return Type::Real;
    }
    if (isWord("not")) {
        const Token sign = take();
        check(sign, factor(out), Operands::Conditions);
        out.postfix.push_back({Expression::Op::Not, {}});
        return Type::Boolean;
    }
    if (const std::optional<Type> type = call(out)) return *type;
    refuseOutsideSubset();
    if (isReserved(current_.text)) failExpected("ожидалось выражение");
    undeclaredVariable(current_);
}

Expression Parser::elementIndex(const Token& variable, Cell array) {
    const ArrayShape& shape = *program_.array(array);
    if (!isSymbol("["))
        fail(variable, quote(variable.spelling) + " — массив: его элемент пишут с индексом, " +
                           std::string(variable.spelling) + "[1]");
    take();
    const Token at = current_;
    Expression index;
    const Type type = relation(index);
    if (type != shape.index)
        fail(at, "индекс массива " + quote(variable.spelling) + " — " +
                     (shape.index == Type::Char ? "символ" : "целое число") + ", а здесь " +
                     (type == Type::Real ? "вещественное число" : kindOf(type)));
    // An index known before the run is checked here.
    if (index.postfix.size() == 1 && index.postfix.back().op == Expression::Op::Literal) {
        const std::int32_t place = index.postfix.back().value.ordinal();
        if (place < shape.low || place > shape.high) {
            const std::string text = faultText(program_, {{}, Fault::ArrayIndex, array, place});
            fail(at, text.substr(text.find("индекс")));
        }
    }
    expectSymbol("]");
    return index;
}

void Parser::element(Expression& out, const Token& variable, Cell array) {
    Expression index = elementIndex(variable, array);
    out.postfix.insert(out.postfix.end(), std::make_move_iterator(index.postfix.begin()),
                       std::make_move_iterator(index.postfix.end()));
    Expression::Node node(Expression::Op::Element, {}, *program_.array(array),
                          program_.variableName(array));
    node.cell = array;
    out.postfix.push_back(std::move(node));
}

void Parser::index(Expression& out, const Token& variable, Type type) {
    if (type != Type::String)
        fail(current_, quote(variable.spelling) +
                           " — не массив и не строка: номер в квадратных скобках пишут после "
                           "имени массива или строки, a[1], s[1]");
    take();
    const Token at = current_;
    require(at, relation(out), Type::Integer);
    expectSymbol("]");
    out.postfix.push_back({Expression::Op::Index, {}});
}

}  // namespace swapdemo::pascal
