// The parser's standard functions in expressions: abs, sqrt, copy, random and the rest, and low
// and high.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

std::optional<Type> Parser::call(Expression& out) {
    // A standard function: what each operand is, and the type it gives (none: its first
    // operand's).
    struct Function {
        std::string_view name;
        Expression::Op op;
        std::initializer_list<Operands> takes;
        std::optional<Type> gives;
    };
    static const Function functions[] = {
        {"abs", Expression::Op::Abs, {Operands::Numbers}, std::nullopt},
        {"sqr", Expression::Op::Sqr, {Operands::Numbers}, std::nullopt},
        {"sqrt", Expression::Op::Sqrt, {Operands::Numbers}, Type::Real},
        {"round", Expression::Op::Round, {Operands::Numbers}, Type::Integer},
        {"trunc", Expression::Op::Trunc, {Operands::Numbers}, Type::Integer},
        {"int", Expression::Op::Int, {Operands::Numbers}, Type::Real},
        {"frac", Expression::Op::Frac, {Operands::Numbers}, Type::Real},
        {"odd", Expression::Op::Odd, {Operands::Integers}, Type::Boolean},
        {"ord", Expression::Op::Ord, {Operands::Ordinals}, Type::Integer},
        {"chr", Expression::Op::Chr, {Operands::Integers}, Type::Char},
        {"succ", Expression::Op::Succ, {Operands::Steps}, std::nullopt},
        {"pred", Expression::Op::Pred, {Operands::Steps}, std::nullopt},
        {"upcase", Expression::Op::UpCase, {Operands::Texts}, std::nullopt},
        {"length", Expression::Op::Length, {Operands::Texts}, Type::Integer},
        {"copy",
         Expression::Op::Copy,
         {Operands::Texts, Operands::Integers, Operands::Integers},
         Type::String},
        {"pos", Expression::Op::Pos, {Operands::Texts, Operands::Texts}, Type::Integer},
    };
    if (isWord("low") || isWord("high")) return lowOrHigh(out);
    if (isWord("random")) {
        take();
        // random alone gives a real from 0 up to 1; random(n) a whole number below n.
        if (!isSymbol("(")) {
            out.postfix.emplace_back(Expression::Op::RandomReal);
            return Type::Real;
        }
        take();
        require(current_, relation(out), Type::Integer);
        expectSymbol(")");
        out.postfix.emplace_back(Expression::Op::RandomInteger);
        return Type::Integer;
    }
    for (const Function& function : functions) {
        if (!isWord(function.name)) continue;
        const Token called = take();
        expectSymbol("(");
        std::optional<Type> first;
        for (const Operands takes : function.takes) {
            if (first) expectSymbol(",");
            const Type operand = relation(out);
            check(called, operand, takes);
            first = first.value_or(operand);
        }
        if (isSymbol(","))
            fail(current_,
                 quote(called.spelling) + " берёт " + std::to_string(function.takes.size()) + " " +
                     (function.takes.size() == 1 ? "значение" : "значения") + ", а здесь больше");
        expectSymbol(")");
        out.postfix.push_back({function.op, {}});
        return function.gives.value_or(*first);
    }
    return std::nullopt;
}

std::optional<Type> Parser::lowOrHigh(Expression& out) {
    // low(a), high(a): an array's bounds; low(byte), high(integer): a type's least and largest
    // values. Known before the run, they are literals.
    const Token called = take();
    const bool high = called.text == "high";
    expectSymbol("(");
    const Token at = current_;
    Value value;
    if (const std::optional<Cell> array =
            at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
        array && program_.array(*array) != nullptr) {
        const ArrayShape& shape = *program_.array(*array);
        const std::int32_t bound = high ? shape.high : shape.low;
        value = shape.index == Type::Char ? Value::character(char32_t(bound)) : Value(bound);
    } else if (const std::optional<IntegerRange> range =
                   at.kind == Token::Kind::Name ? integerTypeRange(at.text) : std::nullopt) {
        value = Value(high ? range->high : range->low);
    } else if (isWord("char")) {
        // Free Pascal's char is a byte.
        value = Value::character(high ? char32_t(255) : 0);
    } else if (isWord("boolean")) {
        value = Value::truth(high);
    } else {
        fail(at, quote(called.spelling) +
                     " берёт массив или тип: high(a) — последний индекс массива a, "
                     "high(integer) — наибольшее целое");
    }
    take();
    expectSymbol(")");
    out.postfix.push_back({Expression::Op::Literal, value});
    return value.type();
}

}  // namespace swapdemo::pascal
