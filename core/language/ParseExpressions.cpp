#include "language/ParserRules.h"

namespace swapdemo::pascal {

Expression Parser::expression(Type wanted) {
    const Token first = current_;
    Expression result;
    const Type type = relation(result);
    if (type != wanted)
        fail(first, wanted == Type::Number
                        ? "ожидалось число, а здесь условие: переменные и вывод — только числа"
                        : "ожидалось условие, а здесь число: условие — это сравнение, "
                          "например x > 0");
    return result;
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

void Parser::check(const Token& op, Type operand, Type wanted) const {
    if (operand == wanted) return;
    if (wanted == Type::Number)
        fail(op, quote(op.spelling) + " работает с числами, а здесь условие");
    if (among(op.text, {"and", "or"}))
        fail(op, quote(op.spelling) +
                     " соединяет условия, а здесь число: сравнения, соединённые and или or, "
                     "пишутся в скобках, например (a > 0) and (b > 0)");
    fail(op, quote(op.spelling) + " применяется к условию, а здесь число");
}

Parser::Type Parser::relation(Expression& out) {
    const Type left = simpleExpression(out);
    if (isSymbol("=") && peek().kind == Token::Kind::Symbol && peek().text == "=")
        fail(current_, "«==» — в Паскале сравнивают одним знаком «=»");
    const std::optional<Expression::Op> op = comparison(current_);
    if (!op) return left;
    const Token sign = take();
    check(sign, left, Type::Number);
    check(sign, simpleExpression(out), Type::Number);
    out.postfix.push_back({*op, 0});
    if (comparison(current_))
        fail(current_,
             "два сравнения подряд: сравнения, соединённые and или or, пишутся "
             "в скобках, например (a > 0) and (b > 0)");
    return Type::Truth;
}

Parser::Type Parser::simpleExpression(Expression& out) {
    const bool negative = isSymbol("-");
    const Token sign = current_;
    if (negative || isSymbol("+")) take();
    afterMinus_ = negative;
    Type type = term(out);
    if (negative || sign.text == "+") check(sign, type, Type::Number);
    if (negative) out.postfix.push_back({Expression::Op::Negate, 0});
    while (isSymbol("+") || isSymbol("-") || isWord("or")) {
        const Token op = take();
        const Type wanted = op.text == "or" ? Type::Truth : Type::Number;
        check(op, type, wanted);
        check(op, term(out), wanted);
        out.postfix.push_back({op.text == "+"   ? Expression::Op::Add
                               : op.text == "-" ? Expression::Op::Subtract
                                                : Expression::Op::Or,
                               0});
        type = wanted;
    }
    refuseOutsideSubset();
    return type;
}

Parser::Type Parser::term(Expression& out) {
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
            fail(current_,
                 "«/» — деление с дробным результатом, а в программе числа целые: "
                 "ожидалось div");
        else
            return type;
        const Token sign = take();
        const Type wanted = op == Expression::Op::And ? Type::Truth : Type::Number;
        check(sign, type, wanted);
        check(sign, factor(out), wanted);
        out.postfix.push_back({op, 0});
        type = wanted;
    }
}

Parser::Type Parser::factor(Expression& out) {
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
                out.postfix.push_back({Expression::Op::Literal, std::int32_t(INT32_MIN)});
                take();
                return Type::Number;
            }
            if (current_.number > largestInteger)
                fail(current_,
                     "число " + quote(current_.text) + " больше наибольшего целого 2147483647");
            out.postfix.push_back({Expression::Op::Literal, std::int32_t(take().number)});
            return Type::Number;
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
                out.postfix.push_back({Expression::Op::Group, 0});
                return type;
            }
            if (isSymbol("-") || isSymbol("+")) {
                const Token sign = take();
                afterMinus_ = sign.text == "-";
                check(sign, factor(out), Type::Number);
                if (sign.text == "-") out.postfix.push_back({Expression::Op::Negate, 0});
                return Type::Number;
            }
            break;
        case Token::Kind::End:
            break;
    }
    failExpected("ожидалось выражение");
}

Parser::Type Parser::name(Expression& out) {
    if (const std::optional<Cell> cell = variable(current_.text)) {
        if (const std::optional<std::string>& missing = missing_[*cell])
            fail(current_, "переменная " + quote(current_.spelling) + " " +
                               (missing->empty() ? "читается здесь раньше, чем получила значение"
                                                 : *missing));
        take();
        out.postfix.push_back({Expression::Op::Variable, std::int32_t(*cell)});
        return Type::Number;
    }
    if (isWord("true") || isWord("false")) {
        out.postfix.push_back({Expression::Op::Truth, take().text == "true" ? 1 : 0});
        return Type::Truth;
    }
    if (isWord("not")) {
        const Token sign = take();
        check(sign, factor(out), Type::Truth);
        out.postfix.push_back({Expression::Op::Not, 0});
        return Type::Truth;
    }
    if (isWord("abs") || isWord("sqr") || isWord("odd")) {
        const Token function = take();
        const Expression::Op op = function.text == "abs"   ? Expression::Op::Abs
                                  : function.text == "sqr" ? Expression::Op::Sqr
                                                           : Expression::Op::Odd;
        expectSymbol("(");
        check(function, relation(out), Type::Number);
        expectSymbol(")");
        out.postfix.push_back({op, 0});
        return op == Expression::Op::Odd ? Type::Truth : Type::Number;
    }
    refuseOutsideSubset();
    if (isReserved(current_.text)) failExpected("ожидалось выражение");
    fail(current_, "переменная " + quote(current_.spelling) + " не объявлена в разделе var");
}

}  // namespace swapdemo::pascal
