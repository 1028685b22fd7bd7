#include "language/ParserRules.h"

namespace swapdemo::pascal {

void Parser::header() {
    if (!isWord("program")) return;
    take();
    if (current_.kind != Token::Kind::Name || isReserved(current_.text))
        failExpected("ожидалось имя программы");
    take();
    if (isSymbol("(")) {
        do {
            take();
            if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя файла");
            take();
        } while (isSymbol(","));
        expectSymbol(")");
    }
    expectSymbol(";");
}

void Parser::declarations() {
    while (isWord("var") || isWord("const")) {
        if (isWord("const")) {
            constants();
            continue;
        }
        take();
        if (isWord("begin") && !declarationFollows())
            fail(current_,
                 "раздел var пуст: после «var» объявляют переменные, а без переменных "
                 "«var» не пишут");
        do declarationLine();
        while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
               declarationFollows());
    }
}

bool Parser::declarationFollows() const {
    const Token next = peek();
    return next.kind == Token::Kind::Symbol && among(next.text, {",", ":"});
}

void Parser::expectBegin() {
    if (isWord("begin")) {
        take();
        return;
    }
    if (current_.kind == Token::Kind::Name && looksLike(current_.text, "begin"))
        fail(current_,
             "ожидалось «begin», а найдено " + quote(current_.spelling) + ": опечатка в «begin»?");
    if (current_.kind == Token::Kind::Name &&
        (variable(current_.text) || among(current_.text, {"write", "writeln", "read", "readln"})))
        fail(current_, "пропущено «begin»: операторы программы пишутся после «begin»");
    refuseOutsideSubset();
    failExpected("ожидалось «begin»");
}

void Parser::declarationLine() {
    std::vector<Token> names{variableName()};
    while (isSymbol(",")) {
        take();
        names.push_back(variableName());
    }
    expectSymbol(":");
    std::optional<ArrayShape> shape;
    if (isWord("array")) shape = arrayBounds(names.size());
    static constexpr std::pair<std::string_view, Type> types[] = {
        {"integer", Type::Integer}, {"longint", Type::Integer}, {"real", Type::Real},
        {"boolean", Type::Boolean}, {"char", Type::Char},       {"string", Type::String}};
    const auto type = std::find_if(std::begin(types), std::end(types),
                                   [&](const auto& known) { return isWord(known.first); });
    if (type == std::end(types)) {
        refuseOutsideSubset();
        failExpected("ожидался тип: integer, longint, real, boolean, char или string");
    }
    take();
    if (type->second == Type::String && isSymbol("["))
        fail(current_, "длину строки здесь не указывают: string вмещает до " +
                           std::to_string(longestString) + " символов");
    expectSymbol(";");
    program_.types.insert(program_.types.end(), names.size(), type->second);
    for (std::size_t i = 0; i < names.size(); ++i) {
        program_.arrays.push_back(shape);
        if (!shape) continue;
        // Elements get their cells once every variable has one (finishDeclarations); an array
        // is checked by its elements as the run reads them.
        missing_[program_.arrays.size() - 1].reset();
        program_.elements += shape->length();
    }
}

ArrayShape Parser::arrayBounds(std::size_t names) {
    take();
    if (!isSymbol("["))
        failExpected("ожидались границы массива в квадратных скобках: array[1..10] of integer");
    take();
    ArrayShape shape;
    const Token lowAt = current_;
    const Value low = bound();
    if (!isSymbol(".."))
        failExpected("ожидалось «..» между границами массива: array[1..10] of integer");
    take();
    const Token highAt = current_;
    const Value high = bound();
    if (low.type() != high.type())
        fail(highAt, "границы массива разного типа: обе — целые числа или обе — символы");
    shape.index = low.type();
    shape.low = low.ordinal();
    shape.high = high.ordinal();
    if (shape.high < shape.low)
        fail(lowAt, "нижняя граница массива больше верхней: array[1..10], а не array[10..1]");
    if (shape.length() > maxElements || program_.elements + shape.length() * names > maxElements)
        fail(lowAt, "массив слишком велик: во всех массивах программы может быть не больше " +
                        std::to_string(maxElements) + " элементов");
    expectSymbol("]");
    expectWord("of");
    if (isWord("array"))
        fail(current_, "массив массивов (двумерный) не входит в подмножество Паскаля");
    return shape;
}

Value Parser::bound() {
    const Token at = current_;
    Expression value;
    if (current_.kind == Token::Kind::Name && variable(current_.text))
        fail(at, quote(at.spelling) +
                     " — переменная, а границы массива — константы: const n = …; array[1..n]");
    if (current_.kind == Token::Kind::Name && !constant(current_.text) && !isWord("true") &&
        !isWord("false"))
        fail(at, "границы массива — числа или константы, а " + quote(at.spelling) +
                     " не объявлено: const n = 10; … array[1..n]");
    const Type type = factor(value);
    if (value.postfix.empty() || value.postfix.back().op == Expression::Op::Negate
            ? value.postfix.size() > 2
            : value.postfix.size() != 1)
        fail(at, "границы массива — числа или константы: array[1..10], array[1..n]");
    if (type != Type::Integer && type != Type::Char)
        fail(at, "граница массива — целое число или символ, а здесь " + kindOf(type));
    return *value.evaluate({});
}

void Parser::finishDeclarations() {
    Cell next = program_.variables.size();
    for (std::optional<ArrayShape>& shape : program_.arrays)
        if (shape) {
            shape->first = next;
            next += shape->length();
        }
}

void Parser::constants() {
    take();
    if (current_.kind != Token::Kind::Name || isReserved(current_.text) ||
        peek().kind != Token::Kind::Symbol || peek().text != "=")
        failExpected("ожидалось объявление константы: имя = значение, например n = 5");
    do {
        const Token name = take();
        if (variable(name.text) || constant(name.text))
            fail(name, "имя " + quote(name.spelling) + " уже объявлено");
        expectSymbol("=");
        Expression value;
        const Token at = current_;
        if (current_.kind != Token::Kind::Name || !variable(current_.text)) factor(value);
        const bool literal =
            !value.postfix.empty() && value.postfix[0].op == Expression::Op::Literal &&
            (value.postfix.size() == 1 ||
             (value.postfix.size() == 2 && value.postfix[1].op == Expression::Op::Negate));
        if (!literal)
            fail(at,
                 "значение константы — число, строка, true или false, например n = 5, g = 9.8 "
                 "или name = 'Оля'");
        const Outcome outcome = value.evaluate({});
        constants_.emplace_back(name.text, *outcome);
        expectSymbol(";");
    } while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
             peek().kind == Token::Kind::Symbol && peek().text == "=");
}

const Value* Parser::constant(std::string_view name) const {
    for (const auto& [known, value] : constants_)
        if (known == name) return &value;
    return nullptr;
}

Token Parser::variableName() {
    if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя переменной");
    if (isReserved(current_.text))
        fail(current_,
             "слово " + quote(current_.spelling) + " занято в Паскале: ожидалось имя переменной");
    if (current_.text.size() > longestVariableName)
        fail(current_, "имя переменной " + quote(current_.spelling) + " длиннее " +
                           std::to_string(longestVariableName) + " символов");
    if (variable(current_.text))
        fail(current_, "переменная " + quote(current_.spelling) + " уже объявлена");
    if (constant(current_.text))
        fail(current_, "имя " + quote(current_.spelling) + " уже объявлено как константа");
    if (program_.variables.size() == maxVariables)
        fail(current_, "переменная " + quote(current_.spelling) +
                           " лишняя: в программе может быть не больше " +
                           std::to_string(maxVariables) + " переменных");
    program_.variables.emplace_back(current_.spelling);
    names_.push_back(current_.text);
    missing_.emplace_back(std::string());
    return take();
}

std::optional<Cell> Parser::variable(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end()) return std::nullopt;
    return Cell(found - names_.begin());
}

}  // namespace swapdemo::pascal
