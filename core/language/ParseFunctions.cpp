// The parser's standard functions in expressions: abs, sqrt, copy, random and the rest, and low
// and high.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

// Each row ties a name to the operation readStandard puts in the node, the kind of each argument
// in order, the result type, and the unit the program has to name first. A row with nullopt as its
// type fixes none itself, as for abs or succ. The length of the argument list is also the number
// of arguments the parser reads, so a function of fixed arity needs no parsing code of its own.
std::span<const StandardFunction> standardFunctions() {
    // The table is static because the span returned below only points into it: a plain local array
    // would be gone by the time the caller walks the rows.
    static const StandardFunction functions[] = {
        {"abs", Operation::Abs, {Operands::Numbers}, std::nullopt},
        {"sqr", Operation::Sqr, {Operands::Numbers}, std::nullopt},
        {"sqrt", Operation::Sqrt, {Operands::Numbers}, Type::Real},
        {"round", Operation::Round, {Operands::Numbers}, Type::Integer},
        {"trunc", Operation::Trunc, {Operands::Numbers}, Type::Integer},
        {"int", Operation::Int, {Operands::Numbers}, Type::Real},
        {"frac", Operation::Frac, {Operands::Numbers}, Type::Real},
        {"odd", Operation::Odd, {Operands::Integers}, Type::Boolean},
        {"ord", Operation::Ord, {Operands::Ordinals}, Type::Integer},
        {"chr", Operation::Chr, {Operands::Integers}, Type::Char},
        {"succ", Operation::Succ, {Operands::Steps}, std::nullopt},
        {"pred", Operation::Pred, {Operands::Steps}, std::nullopt},
        {"upcase", Operation::UpCase, {Operands::Texts}, std::nullopt},
        {"length", Operation::Length, {Operands::Texts}, Type::Integer},
        {"copy",
         Operation::Copy,
         {Operands::Texts, Operands::Integers, Operands::Integers},
         Type::String},
        {"pos", Operation::Pos, {Operands::Texts, Operands::Texts}, Type::Integer},
        {"exp", Operation::Exp, {Operands::Numbers}, Type::Real},
        {"ln", Operation::Ln, {Operands::Numbers}, Type::Real},
        {"sin", Operation::Sin, {Operands::Numbers}, Type::Real},
        {"cos", Operation::Cos, {Operands::Numbers}, Type::Real},
        {"arctan", Operation::ArcTan, {Operands::Numbers}, Type::Real},
        {"lowercase", Operation::LowerCase, {Operands::Texts}, std::nullopt},
        {"concat", Operation::Concat, {Operands::Texts, Operands::Texts}, Type::String},
        {"tan", Operation::Tan, {Operands::Numbers}, Type::Real, "math"},
        {"arcsin", Operation::ArcSin, {Operands::Numbers}, Type::Real, "math"},
        {"arccos", Operation::ArcCos, {Operands::Numbers}, Type::Real, "math"},
        {"log10", Operation::Log10, {Operands::Numbers}, Type::Real, "math"},
        {"log2", Operation::Log2, {Operands::Numbers}, Type::Real, "math"},
        {"power", Operation::Power, {Operands::Numbers, Operands::Numbers}, Type::Real, "math"},
        {"ceil", Operation::Ceil, {Operands::Numbers}, Type::Integer, "math"},
        {"floor", Operation::Floor, {Operands::Numbers}, Type::Integer, "math"},
        {"max", Operation::Max, {Operands::Numbers, Operands::Numbers}, std::nullopt, "math"},
        {"min", Operation::Min, {Operands::Numbers, Operands::Numbers}, std::nullopt, "math"},
        {"sign", Operation::Sign, {Operands::Numbers}, Type::Integer, "math"},
        {"inttostr", Operation::IntToStr, {Operands::Integers}, Type::String, "sysutils"},
        {"strtoint", Operation::StrToInt, {Operands::Texts}, Type::Integer, "sysutils"},
        {"floattostr", Operation::FloatToStr, {Operands::Numbers}, Type::String, "sysutils"},
        {"trim", Operation::Trim, {Operands::Texts}, Type::String, "sysutils"},
        {"uppercase", Operation::UpperCase, {Operands::Texts}, Type::String, "sysutils"},
    };
    return functions;
}

// The comparison is exact, so units_ must hold the name in the same lower-case spelling as the
// table, "math" or "sysutils".
bool Parser::usesUnit(std::string_view unit) const {
    return std::find(units_.begin(), units_.end(), unit) != units_.end();
}

// The message quotes the token at, so the caller must pass the function's name itself, and do so
// before taking it from the input.
void Parser::requireUnit(const Token& at, std::string_view what, std::string_view unit) const {
    if (!usesUnit(unit))
        fail(at, std::string(what) + " " + quote(at.spelling) + " — из модуля " +
                     std::string(unit) + ": напишите после заголовка uses " + std::string(unit) +
                     ";");
}

// Gives nullopt, with no token taken, when the current word is none of these names, so the caller
// can still read it as something else. Once a name matches, its token is taken and a mistake after
// it is an error, not a reason to try another reading.
std::optional<ExpressionNode> Parser::readStandard() {
    if (isWord("low") || isWord("high")) return readLowOrHigh();
    if (isWord("eof") || isWord("eoln")) {
        // Of the input: eof, eof(input).
        ExpressionNode node = leaf(ExpressionNode::Kind::Standard, take());
        // The name has been taken and current_ is already the next token, so the choice is made
        // from the copy kept in node.at.
        node.op = node.at.text == "eof" ? Operation::EndOfInput : Operation::EndOfLine;
        if (!isSymbol("(")) return node;
        take();
        const std::optional<std::size_t> file =
            current_.kind == Token::Kind::Name ? fileNamed(current_.text) : std::nullopt;
        // The output file is refused together with names that are no file at all, because the
        // question of an end makes sense only for something that is read.
        if (!file || *file == outputFile)
            fail(current_, quote(node.at.spelling) +
                               " — конец ввода или файла: " + std::string(node.at.spelling) + ", " +
                               std::string(node.at.spelling) + "(input) или " +
                               std::string(node.at.spelling) + "(f), f — переменная типа text");
        take();
        // A file variable's: eof(f); the input's, eof(input), is eof.
        if (*file != inputFile) {
            // The file's index travels in node.value and the operation tells that it is there: for
            // a file of index 3, eof(f) becomes FileEnd with the value 3, while eof(input) stays
            // EndOfInput with no value set.
            node.op =
                node.op == Operation::EndOfInput ? Operation::FileEnd : Operation::FileLineEnd;
            node.value = Value(std::int32_t(*file));
        }
        expectSymbol(")");
        ended(node);
        return node;
    }
    if (isWord("random")) {
        // random alone gives a real from 0 up to 1; random(n) a whole number below n.
        ExpressionNode node = leaf(ExpressionNode::Kind::Standard, take());
        // The operation starts as the real form and changes only when a parenthesis follows, so
        // random() with nothing inside is not the bare form: it goes on to read an expression.
        node.op = Operation::RandomReal;
        if (!isSymbol("(")) return node;
        take();
        node.op = Operation::RandomInteger;
        node.operands.push_back(readRelation());
        expectSymbol(")");
        ended(node);
        return node;
    }
    // The rows are tried in order and the first name that matches wins. Just the number of
    // arguments is settled here; their kinds in takes are not compared in this loop.
    for (const StandardFunction& function : standardFunctions()) {
        if (!isWord(function.name)) continue;
        // A unit's function is there once the program names its unit.
        if (!function.unit.empty()) requireUnit(current_, "функция", function.unit);
        ExpressionNode node = leaf(ExpressionNode::Kind::Standard, take());
        node.op = function.op;
        expectSymbol("(");
        // A comma is demanded before each argument but the first, so copy(s, 1) fails at its
        // closing parenthesis, where the comma before the third argument is expected.
        for (std::size_t i = 0; i < function.takes.size(); ++i) {
            if (i > 0) expectSymbol(",");
            node.operands.push_back(readRelation());
        }
        // concat(a, b, c) too.
        if (function.op == Operation::Concat && isSymbol(",")) {
            take();
            node.op = Operation::Concat3;
            node.operands.push_back(readRelation());
            if (isSymbol(","))
                fail(current_,
                     "concat здесь соединяет две или три строки; больше соединяет «+»: a + b + "
                     "c + d");
        }
        // The two word forms in the message fit the counts in the table, which run from one to
        // three; a row with five arguments would need another ending.
        if (isSymbol(","))
            fail(current_,
                 quote(node.at.spelling) + " берёт " + std::to_string(function.takes.size()) + " " +
                     (function.takes.size() == 1 ? "значение" : "значения") + ", а здесь больше");
        expectSymbol(")");
        ended(node);
        return node;
    }
    return std::nullopt;
}

ExpressionNode Parser::readLowOrHigh() {
    // low(a), high(a): an array's bounds, a matrix's row's, high(m[i]), its second ones;
    // low(byte), high(integer): a type's least and largest values. Known before the run, they
    // are literals.
    const Token called = take();
    // Kept as a flag because called is also needed later, as the place of the literal that
    // replaces the whole call.
    const bool high = called.text == "high";
    // A bound of integers, of characters or of an enumeration, as its ordinals.
    const auto bound = [&](Type type, std::int32_t low, std::int32_t top,
                           std::int32_t enumeration = -1) {
        // For 'a'..'z' the bounds are 97 and 122, so high picks 122 and the last line turns it
        // into the character 'z'. An enumeration of -1 means the value belongs to none, and the
        // number or the character is used as it is.
        const std::int32_t value = high ? top : low;
        if (enumeration >= 0)
            return Value::enumerated(value, program_.enumerations[std::size_t(enumeration)].values);
        return type == Type::Char ? Value::character(char32_t(value)) : Value(value);
    };
    expectSymbol("(");
    const Token at = current_;
    Value value;
    // Despite its name, array holds the cell of a variable of any type. It stays in scope through
    // the branches below, where a plain variable with a range is looked up through it. Names of
    // variables are tried before those of types.
    if (const std::optional<Cell> array =
            at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
        array && program_.array(*array) != nullptr) {
        // A copy rather than the pointer, since an index expression may be read before the shape
        // is used again.
        const ArrayShape shape = *program_.array(*array);
        // The look ahead is needed because current_ is still the array's name. With m: array[1..3,
        // 1..5], high(m) goes on to the first index and gives 3, while high(m[2]) is answered here
        // and gives 5.
        if (shape.matrix && peek().kind == Token::Kind::Symbol && peek().text == "[") {
            // The row's index is checked, not worked out: every row has the same bounds.
            take();
            take();
            // The node is dropped once its type has been compared, so nothing in the index runs
            // and its value is not held to the matrix's bounds here.
            ExpressionNode row = readRelation();
            if (typeOf(row) != shape.index)
                fail(row.at, "индекс строки массива " + quote(at.spelling) + " — " +
                                 (shape.index == Type::Char ? "символ" : "целое число"));
            expectSymbol("]");
            expectSymbol(")");
            return literal(bound(shape.columnIndex, shape.columnLow, shape.columnHigh,
                                 shape.columnEnumeration),
                           called);
        }
        value = bound(shape.index, shape.low, shape.high, shape.indexEnumeration);
    } else if (const std::optional<IntegerRange> range =
                   at.kind == Token::Kind::Name ? integerTypeRange(at.text) : std::nullopt) {
        value = bound(Type::Integer, range->low, range->high);
    } else if (const IntegerRange* range = array && program_.variableType(*array) != Type::String
                                               ? program_.variableRange(*array)
                                               : nullptr) {
        // A variable of a range: its type's bounds.
        value = bound(*program_.variableType(*array), range->low, range->high, range->enumeration);
    } else if (const DeclaredType* named =
                   at.kind == Token::Kind::Name ? typeNamed(at.text) : nullptr;
               named != nullptr && named->range && !named->shape && named->type != Type::String) {
        // A range of the type section, 1..9, 'a'..'z'.
        value =
            bound(named->type, named->range->low, named->range->high, named->range->enumeration);
    } else if (isWord("char")) {
        // Free Pascal's char is a byte.
        value = bound(Type::Char, 0, 255);
    } else if (isWord("boolean")) {
        // The flag is itself the answer: false for low, true for high.
        value = Value::truth(high);
    } else {
        fail(at, quote(called.spelling) +
                     " берёт массив или тип: high(a) — последний индекс массива a, "
                     "high(integer) — наибольшее целое");
    }
    // The branches that get here have only looked at the name, so it is taken once for them all;
    // the matrix row above took its own tokens and returned.
    take();
    expectSymbol(")");
    return literal(value, called);
}

}  // namespace swapdemo::pascal
