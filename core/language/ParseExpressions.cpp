#include "language/ParserRules.h"

namespace swapdemo::pascal {

Expression Parser::expression(std::optional<Type> wanted) {
    const Token first = current_;
    Expression result;
    const Type type = relation(result);
    if (wanted) require(first, type, *wanted);
    return result;
}

void Parser::require(const Token& at, Type found, Type wanted) {
    if (found == wanted || (wanted == Type::Real && found == Type::Integer)) return;
    switch (wanted) {
        case Type::Boolean:
            fail(at, "ожидалось условие, а здесь число: условие — это сравнение, например x > 0");
        case Type::Integer:
            if (found == Type::Real)
                fail(at,
                     "ожидалось целое число, а здесь вещественное: округлите его, round(…), или "
                     "отбросьте дробную часть, trunc(…)");
            break;
        case Type::Real:
            break;
    }
    fail(at, "ожидалось число, а здесь условие");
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
    switch (wanted) {
        case Operands::Numbers:
            if (operand != Type::Boolean) return;
            fail(op, quote(op.spelling) + " работает с числами, а здесь условие");
        case Operands::Integers:
            if (operand == Type::Integer) return;
            if (operand == Type::Real)
                fail(op, quote(op.spelling) +
                             " работает только с целыми числами, а здесь вещественное: "
                             "для вещественных чисел деление — «/»");
            fail(op, quote(op.spelling) + " работает с целыми числами, а здесь условие");
        case Operands::Conditions:
            if (operand == Type::Boolean) return;
            if (among(op.text, {"and", "or", "xor"}))
                fail(op, quote(op.spelling) +
                             " соединяет условия, а здесь число: сравнения, соединённые and или "
                             "or, пишутся в скобках, например (a > 0) and (b > 0)");
            fail(op, quote(op.spelling) + " применяется к условию, а здесь число");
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
    if ((left == Type::Boolean) != (right == Type::Boolean))
        fail(sign, "сравниваются число и условие: " + quote(sign.spelling) +
                       " сравнивает два числа или два условия");
    out.postfix.push_back({*op, {}});
    if (comparison(current_))
        fail(current_,
             "два сравнения подряд: сравнения, соединённые and или or, пишутся "
             "в скобках, например (a > 0) and (b > 0)");
    return Type::Boolean;
}

Type Parser::simpleExpression(Expression& out) {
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
        check(op, type, wanted);
        const Type right = term(out);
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
        const Type right = factor(out);
        check(sign, right, wanted);
        out.postfix.push_back({op, {}});
        type = op == Expression::Op::And      ? Type::Boolean
               : op == Expression::Op::Divide ? Type::Real
                                              : arithmetic(type, right);
    }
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
        case Token::Kind::String:
            fail(current_, "строка " + quote(current_.spelling) +
                               " не может быть частью выражения: строки только выводятся");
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
    if (const std::optional<Cell> cell = variable(current_.text)) {
        if (const std::optional<std::string>& missing = missing_[*cell])
            fail(current_, "переменная " + quote(current_.spelling) + " " +
                               (missing->empty() ? "читается здесь раньше, чем получила значение"
                                                 : *missing));
        take();
        out.postfix.push_back({Expression::Op::Variable, Value(std::int32_t(*cell))});
        return program_.types[*cell];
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
    // A standard function of one number: what it takes, and the type it gives (none: the
    // operand's).
    struct Function {
        std::string_view name;
        Expression::Op op;
        Operands takes;
        std::optional<Type> gives;
    };
    static constexpr Function functions[] = {
        {"abs", Expression::Op::Abs, Operands::Numbers, std::nullopt},
        {"sqr", Expression::Op::Sqr, Operands::Numbers, std::nullopt},
        {"sqrt", Expression::Op::Sqrt, Operands::Numbers, Type::Real},
        {"round", Expression::Op::Round, Operands::Numbers, Type::Integer},
        {"trunc", Expression::Op::Trunc, Operands::Numbers, Type::Integer},
        {"int", Expression::Op::Int, Operands::Numbers, Type::Real},
        {"frac", Expression::Op::Frac, Operands::Numbers, Type::Real},
        {"odd", Expression::Op::Odd, Operands::Integers, Type::Boolean},
    };
    for (const Function& function : functions) {
        if (!isWord(function.name)) continue;
        const Token called = take();
        expectSymbol("(");
        const Type operand = relation(out);
        check(called, operand, function.takes);
        expectSymbol(")");
        out.postfix.push_back({function.op, {}});
        return function.gives.value_or(operand);
    }
    refuseOutsideSubset();
    if (isReserved(current_.text)) failExpected("ожидалось выражение");
    fail(current_, "переменная " + quote(current_.spelling) + " не объявлена в разделе var");
}

}  // namespace swapdemo::pascal
