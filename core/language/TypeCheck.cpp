// The check of an expression's tree: each node's type from its operands', and each operation
// given only the operands it works with; a refusal points where the wrong operand or sign is
// written.

#include <algorithm>

#include "language/ParserRules.h"

namespace swapdemo::pascal {

// Computes the type of an expression tree bottom-up and stops at the first operand that does not
// fit, with a message tied to a token. typeOf is the entry: it recurses into a node's operands,
// hands operator chains to chainType and linkType, standard functions to standardType, and indexes
// and call arguments to checkIndex and checkArguments. The result is written into the node itself
// (type, enumeration, the members' type of a set), and the checked flag keeps a finished node from
// being worked out again. Two gates do most of the refusing: require, which allows widening, and
// check, which tests an operand against the class an operation takes.
std::string kindOf(Type type) {
    switch (type) {
        case Type::Boolean:
            return "условие";
        case Type::Char:
            return "символ";
        case Type::String:
            return "строка";
        case Type::Set:
            return "множество чисел";
        case Type::CharSet:
            return "множество символов";
        case Type::Enum:
            return "значение перечисления";
        default:
            return "число";
    }
}

namespace {

// Values of the two types are compared with each other: numbers, conditions, texts.
bool comparable(Type left, Type right) {
    // Folds types into classes that compare with each other: Char joins String and Integer joins
    // Real, while Boolean, Enum and the two kinds of set each stay alone. So 'a' = 'abc' and 1 =
    // 2.5 pass, and 1 = 'a' does not. Two enumerations look alike here; linkType tells them apart
    // before it asks.
    const auto family = [](Type type) {
        return isText(type)                                                 ? Type::String
               : type == Type::Boolean || isSet(type) || type == Type::Enum ? type
                                                                            : Type::Real;
    };
    return family(left) == family(right);
}

// The type of an operation of numbers on operands of these types: real when one is.
Type arithmetic(Type left, Type right) {
    // Both operands have passed check as Numbers or Integers by the time linkType asks, so
    // whatever is not Real is Integer. For div and mod both are Integer, which makes the result
    // Integer too.
    return left == Type::Real || right == Type::Real ? Type::Real : Type::Integer;
}

// InSet is not among these: linkType settles it earlier, with its own rule for the operands. For
// sets, Less and Greater are refused before this test is reached.
bool isComparison(Operation op) {
    return op == Operation::Equal || op == Operation::NotEqual || op == Operation::Less ||
           op == Operation::Greater || op == Operation::LessOrEqual ||
           op == Operation::GreaterOrEqual;
}

// Serves only the links that linkType has not settled earlier. Membership, set operations,
// comparisons and the joining of texts are gone by then, so the default stands for plain
// arithmetic such as + and /.
Operands operandsOf(Operation op) {
    switch (op) {
        case Operation::And:
        case Operation::Or:
        case Operation::Xor:
            return Operands::Conditions;
        case Operation::Div:
        case Operation::Mod:
            return Operands::Integers;
        default:
            return Operands::Numbers;
    }
}

}  // namespace

// Accepts a value where another type is wanted, as for an argument passed by value. The cases of
// the switch have no break after fail, so they rely on fail not returning; if it did, one refusal
// would run on into the next case's message.
void Parser::require(const Token& at, Type found, Type wanted) {
    // Widening goes one way only: an Integer serves as a Real and a Char as a String. Real for
    // Integer and String for Char go on to the refusals below.
    if (found == wanted || (wanted == Type::Real && found == Type::Integer) ||
        (wanted == Type::String && found == Type::Char))
        return;
    switch (wanted) {
        case Type::Boolean:
            fail(at, "ожидалось условие, а здесь " + kindOf(found) +
                         ": условие — это сравнение, например x > 0");
        case Type::Integer:
            // Only a Real gets the advice to round or truncate. Any other type, a Boolean for
            // instance, leaves the switch and gets the general message at the end.
            if (found == Type::Real)
                fail(at,
                     "ожидалось целое число, а здесь вещественное: округлите его, round(…), или "
                     "отбросьте дробную часть, trunc(…)");
            break;
        case Type::Char:
            // A literal such as 'ab' is told that it holds more or less than one character. A
            // string from a variable or a call falls to the next message, which suggests taking
            // one character by its index.
            if (found == Type::String && at.kind == Token::Kind::String)
                fail(at, "в кавычках " + quote(at.spelling) +
                             " не один символ, а char хранит ровно один: 'a'");
            fail(at, "ожидался символ, а здесь " + kindOf(found) +
                         ": символ пишут в апострофах, 'a', или берут из строки, s[1]");
        case Type::String:
            fail(at, "ожидалась строка, а здесь " + kindOf(found) +
                         ": строку пишут в апострофах, 'вот так'");
        case Type::Set:
        case Type::CharSet:
        case Type::Enum:
            fail(at, "ожидалось " + kindOf(wanted) + ", а здесь " + kindOf(found));
        case Type::Real:
            break;
    }
    fail(at, "ожидалось число, а здесь " + kindOf(found));
}

// Unlike require, this tests a class of types, not one type, and widens nothing. The message names
// the token passed as op, which is the operator or function in most calls, but the operand itself
// where standardType checks the number given to str.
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
            // In Pascal "and" binds tighter than ">", so a > 0 and b > 0 makes 0 and b the
            // operands of "and". The Integer 0 lands here, and the message therefore suggests
            // brackets. "not" joins nothing and gets the shorter message below.
            if (among(op.text, {"and", "or", "xor"}))
                fail(op, name + " соединяет условия, а здесь " + kindOf(operand) +
                             ": сравнения, соединённые and или or, пишутся в скобках, например "
                             "(a > 0) and (b > 0)");
            fail(op, name + " применяется к условию, а здесь " + kindOf(operand));
        case Operands::Ordinals:
            if (operand != Type::Real && operand != Type::String && !isSet(operand)) return;
            // kindOf calls Integer and Real alike "число", which would not explain why a number is
            // refused where whole ones are welcome. Hence the separate wording for Real, repeated
            // wherever an integer was acceptable.
            fail(op, name + " работает с целыми числами, символами и условиями, а здесь " +
                         (operand == Type::Real ? "вещественное число" : kindOf(operand)));
        // Narrower than Ordinals: Boolean is left out, while Char and Enum stay.
        case Operands::Steps:
            if (operand == Type::Integer || operand == Type::Char || operand == Type::Enum) return;
            fail(op, name + " работает с целыми числами и символами, а здесь " +
                         (operand == Type::Real ? "вещественное число" : kindOf(operand)));
        case Operands::Texts:
            if (isText(operand)) return;
            fail(op, name + " работает со строками и символами, а здесь " + kindOf(operand));
    }
}

// Takes the node by reference because it annotates the tree as it goes. Besides the type it
// records which enumeration an Enum value belongs to, since Type::Enum alone cannot tell two
// enumerations apart; a negative number means none is known.
Type Parser::typeOf(ExpressionNode& node) {
    // Checked once: a node asked again, as a chain's operand or an argument is, keeps its type,
    // so that nested brackets cost what they hold.
    if (node.checked) return node.type;
    using Kind = ExpressionNode::Kind;
    std::vector<ExpressionNode>& operands = node.operands;
    switch (node.kind) {
        case Kind::Literal:
            node.type = node.value.type();
            node.enumeration = enumerationOf(node.value);
            break;
        case Kind::Variable:
            node.type = *program_.variableType(node.cell);
            if (const IntegerRange* range = program_.variableRange(node.cell))
                node.enumeration = range->enumeration;
            break;
        case Kind::Element: {
            checkIndex(node);
            // A record's field: its own type, by its place, the last index.
            const ArrayShape& shape = *program_.array(node.cell);
            // The last index of a record's element carries the field's place in its value, so it
            // can be read before the run. An array without records, or a row, whose last index is
            // no field, uses place 0.
            const std::size_t field =
                shape.record < 0 || isRow(node) ? 0 : std::size_t(operands.back().value.integer());
            // For an array without records, variableType gives the type of its elements. A
            // record's fields differ in type, so there the place decides.
            node.type = shape.record < 0 ? *program_.variableType(node.cell)
                                         : program_.elementType(node.cell, field);
            if (const IntegerRange* range = program_.elementRange(node.cell, field))
                node.enumeration = range->enumeration;
            break;
        }
        case Kind::FieldIndex: {
            // The element's place among its record's fields, worked out of its index.
            const ArrayShape& shape = *program_.array(node.cell);
            // The node's own value is the place where the array field begins in the record; its
            // operand is the index written in the text. The record number must not be negative
            // here, as it indexes program_.records.
            const FieldArray& field = program_.records[std::size_t(shape.record)].arrayFrom(
                std::size_t(node.value.integer()));
            ExpressionNode& index = operands[0];
            const Type type = typeOf(index);
            if (type != field.index)
                fail(index.at, "индекс поля-массива " + quote(field.spelling) + " — " +
                                   (field.index == Type::Char ? "символ" : "целое число") +
                                   ", а здесь " +
                                   (type == Type::Real ? "вещественное число" : kindOf(type)));
            // place means something only for a literal, which is why the kind is tested beside it.
            // With bounds 1..5 a literal 6 is refused here, while a computed index passes with
            // only its type checked.
            if (const std::int32_t place = index.value.ordinal();
                index.kind == Kind::Literal && (place < field.low || place > field.high))
                fail(index.at,
                     faultText(program_,
                               {{}, Fault::FieldIndex, node.cell, place, std::int64_t(field.first)})
                         .substr(std::string("Ошибка выполнения: ").size()));
            node.type = Type::Integer;
            break;
        }
        case Kind::Index:
            // Exactly String is needed, so a single Char cannot be indexed. Only the type of the
            // index is checked in this case, not whether it lies within the string.
            if (typeOf(operands[0]) != Type::String)
                fail(node.links[0].at,
                     quote(operands[0].at.spelling) +
                         " — не массив и не строка: номер в квадратных скобках пишут "
                         "после имени массива или строки, a[1], s[1]");
            require(operands[1].at, typeOf(operands[1]), Type::Integer);
            node.type = Type::Char;
            break;
        case Kind::Group:
            node.type = typeOf(operands[0]);
            // Brackets must hand the enumeration on; without it, a bracketed value would escape
            // the test that both sides of a comparison belong to one enumeration.
            node.enumeration = operands[0].enumeration;
            break;
        case Kind::Unary: {
            const bool negation = node.op == Operation::Not;
            check(node.at, typeOf(operands[0]),
                  negation ? Operands::Conditions : Operands::Numbers);
            // Negation of a number keeps its type: -3 stays Integer and -2.5 stays Real.
            node.type = negation ? Type::Boolean : operands[0].type;
            break;
        }
        case Kind::Binary:
            node.type = chainType(node);
            break;
        case Kind::Standard:
            node.type = standardType(node);
            // succ and pred of an enumeration's value: a value of it.
            if (node.type == Type::Enum) node.enumeration = node.operands[0].enumeration;
            break;
        case Kind::In: {
            const Type tested = typeOf(operands[0]);
            if (tested == Type::Real || tested == Type::String)
                fail(node.at, "in проверяет целое число, символ или условие, а здесь " +
                                  (tested == Type::Real ? std::string("вещественное число")
                                                        : kindOf(tested)));
            // The types must match exactly, with no widening. When no members' type is set there
            // is nothing to compare with and this test is skipped.
            if (node.membersType && *node.membersType != tested)
                fail(node.at, "проверяется " + kindOf(tested) + ", а в множестве — " +
                                  (*node.membersType == Type::Char      ? "символы"
                                   : *node.membersType == Type::Boolean ? "условия"
                                                                        : "числа"));
            node.type = Type::Boolean;
            break;
        }
        case Kind::SetOf: {
            for (ExpressionNode& member : operands) {
                const Type type = typeOf(member);
                if (type != Type::Integer && type != Type::Char)
                    fail(member.at, "в множестве — целые числа или символы, а здесь " +
                                        (type == Type::Real ? std::string("вещественное число")
                                                            : kindOf(type)));
                if (node.membersType && *node.membersType != type)
                    fail(member.at, "в множестве значения одного типа, а здесь " + kindOf(type) +
                                        " и " + kindOf(*node.membersType));
                // The first member fixes the type and the later ones are held to it, so [1, 'a']
                // is refused at 'a'.
                node.membersType = type;
            }
            // An empty [] has no members' type and comes out as Type::Set. Where its neighbour is
            // a set of characters, adoptEmptySet has to be called before this node is typed, as
            // chainType and linkType do.
            node.type = node.membersType == Type::Char ? Type::CharSet : Type::Set;
            // The members known before the run, each once, as Free Pascal requires.
            Members known;
            // Each pair holds places among the operands, not values. In [1, 3..5, 4] the first two
            // entries mark 1, 3, 4 and 5, and the last is refused because 4 is already marked.
            for (const auto& [first, last] : node.members) {
                const std::optional<std::int32_t> low = constantOrdinal(operands[first]);
                const std::optional<std::int32_t> high = constantOrdinal(operands[last]);
                // Each known end is tested by itself, so a range with one computed end still has
                // the other one checked. This must come before the loop below, which uses the
                // values as positions in known.
                for (const auto& [end, at] : {std::pair{low, first}, std::pair{high, last}})
                    if (end && (*end < 0 || *end > largestMember))
                        fail(operands[at].at, "значения множества — от 0 до 255, а здесь " +
                                                  indexText(*node.membersType, *end));
                if (!low || !high) continue;
                // A range written backwards, such as 5..3, runs this loop zero times and marks
                // nothing.
                for (std::int32_t member = *low; member <= *high; ++member) {
                    if (known[std::size_t(member)])
                        fail(operands[first].at,
                             "элемент " + indexText(*node.membersType, member) +
                                 " в множестве уже есть: каждый пишут один раз");
                    known[std::size_t(member)] = true;
                }
            }
            break;
        }
        case Kind::Call: {
            const Routine& routine = program_.routines[node.routine];
            if (!routine.isFunction())
                fail(node.at,
                     quote(node.at.spelling) +
                         " — процедура: у неё нет значения, в выражение входят только функции");
            // The test for a function comes first because a procedure has no result to dereference
            // below.
            checkArguments(node);
            node.type = *program_.routines[node.routine].result;
            if (const auto& range = program_.routines[node.routine].resultRange)
                node.enumeration = range->enumeration;
            break;
        }
    }
    // Set only after every check of the node has passed, since a refusal leaves the method
    // earlier.
    node.checked = true;
    return node.type;
}

// A chain is kept flat: link k stands between operands k and k + 1, so there is one operand more
// than links. The type is folded from the left: in 7 div 2 / 2 the first link gives Integer, and
// that Integer with the last 2 gives Real.
Type Parser::chainType(ExpressionNode& chain) {
    // [] beside a set is a set of its type.
    if (chain.operands.size() > 1 && chain.links[0].op != Operation::InSet) {
        // The first operand is typed from its right neighbour only when it is an empty set, so the
        // neighbour has to be typed first. If both are [], neither can lend a type and both stay
        // Type::Set.
        ExpressionNode& other = chain.operands[1];
        if (other.kind != ExpressionNode::Kind::SetOf || !other.operands.empty())
            if (const Type type = typeOf(other); isSet(type))
                adoptEmptySet(chain.operands[0], type);
    }
    Type type = typeOf(chain.operands[0]);
    for (std::size_t k = 0; k < chain.links.size(); ++k) {
        // Only the first operand's enumeration is passed on. Later left sides are results of
        // linkType, which never yields Type::Enum, so -1 loses nothing.
        type = linkType(type, k == 0 ? chain.operands[0].enumeration : -1, chain.links[k],
                        chain.operands[k + 1]);
        // A character known before the run tested against a set variable is within its range,
        // as Free Pascal requires (a number is compared as it is).
        if (const ExpressionNode& set = chain.operands[k + 1];
            k == 0 && chain.links[k].op == Operation::InSet &&
            set.kind == ExpressionNode::Kind::Variable && set.type == Type::CharSet)
            if (const std::optional<std::int32_t> known = constantOrdinal(chain.operands[0]))
                refuseOutsideSet(chain.operands[0].at, *known, set.cell);
    }
    return type;
}

// Works out one link from the type of everything to its left and the node to its right. The order
// of the branches matters: sets, comparisons and joined texts each return before the general rule,
// which would refuse their operands. The right side is typed inside each branch so that an empty
// set can be adapted first.
Type Parser::linkType(Type leftType, std::int32_t leftEnumeration, const ExpressionLink& link,
                      ExpressionNode& right) {
    const Token& sign = link.at;
    if (link.op == Operation::InSet) {
        const Type setType = typeOf(right);
        if (!isSet(setType))
            fail(right.at,
                 "справа от in — множество, x in [1, 3..5] или x in s, а здесь " + kindOf(setType));
        // A number set takes only Integer and a character set only Char, so a Boolean or an Enum
        // on the left is refused even though both are ordinal.
        const Type member = setType == Type::CharSet ? Type::Char : Type::Integer;
        if (leftType != member)
            fail(sign, "проверяется " +
                           (leftType == Type::Real ? std::string("вещественное число")
                                                   : kindOf(leftType)) +
                           ", а в множестве — " + (member == Type::Char ? "символы" : "числа"));
        return Type::Boolean;
    }
    if (isSet(leftType)) {
        if (isSet(leftType)) adoptEmptySet(right, leftType);
        const Type rightType = typeOf(right);
        if (rightType != leftType)
            fail(sign, quote(sign.spelling) + " соединяет два множества одного типа, а здесь " +
                           kindOf(leftType) + " и " + kindOf(rightType));
        // Must stand before the general test for comparisons, which would accept < and > and give
        // Boolean.
        if (link.op == Operation::Less || link.op == Operation::Greater)
            fail(sign, "множества сравнивают =, <>, <= (подмножество) и >=, а не " +
                           quote(sign.spelling));
        if (isComparison(link.op)) return Type::Boolean;
        if (link.op != Operation::Add && link.op != Operation::Subtract &&
            link.op != Operation::Multiply)
            fail(sign, quote(sign.spelling) +
                           " не работает с множествами: их объединяют +, вычитают - и "
                           "пересекают *");
        return leftType;
    }
    if (isComparison(link.op)) {
        const Type rightType = typeOf(right);
        // Two Enum values are told apart only when both enumerations are known; otherwise the
        // comparison goes on to comparable, which accepts any two of them.
        if (leftType == Type::Enum && rightType == Type::Enum && leftEnumeration >= 0 &&
            right.enumeration >= 0 && leftEnumeration != right.enumeration)
            fail(sign, "сравниваются значения разных перечислений, " +
                           program_.enumerations[std::size_t(leftEnumeration)].name + " и " +
                           program_.enumerations[std::size_t(right.enumeration)].name);
        if (!comparable(leftType, rightType))
            fail(sign, "сравниваются " + kindOf(leftType) + " и " + kindOf(rightType) + ": " +
                           quote(sign.spelling) +
                           " сравнивает два числа, два условия или две строки");
        return Type::Boolean;
    }
    if (link.op == Operation::Add && isText(leftType)) {
        const Type rightType = typeOf(right);
        if (!isText(rightType))
            fail(sign, "к строке прибавляется " + kindOf(rightType) +
                           ": «+» соединяет строки и символы, а строку и число выводят "
                           "через запятую, write(s, x)");
        // Joining gives a String even for two characters: 'a' + 'b' is no longer a Char.
        return Type::String;
    }
    const Operands wanted = operandsOf(link.op);
    // The left side is checked before the right one is typed, so with faults on both sides the
    // left one is reported.
    check(sign, leftType, wanted);
    const Type rightType = typeOf(right);
    // Comes before the general check so that a number plus a text gets advice on printing both.
    // With other signs, such as x * s, the check below speaks.
    if (link.op == Operation::Add && isText(rightType))
        fail(sign, "к " + std::string(leftType == Type::Boolean ? "условию" : "числу") +
                       " прибавляется строка: «+» соединяет строки и символы, а строку и "
                       "число выводят через запятую, write(x, s)");
    check(sign, rightType, wanted);
    if (wanted == Operands::Conditions) return Type::Boolean;
    // Division by / is real even for whole operands: 6 / 2 is Real, 6 div 2 is Integer and 6 * 2.0
    // is Real.
    return link.op == Operation::Divide ? Type::Real : arithmetic(leftType, rightType);
}

// Operations whose result follows from the operation alone, or whose operands need special rules,
// are answered first. The rest are looked up in the table of standard functions, which says what
// each takes and gives.
Type Parser::standardType(ExpressionNode& node) {
    if (node.op == Operation::RandomReal) return Type::Real;
    if (node.op == Operation::EndOfInput || node.op == Operation::EndOfLine ||
        node.op == Operation::FileEnd || node.op == Operation::FileLineEnd ||
        node.op == Operation::KeyPressed)
        return Type::Boolean;
    if (node.op == Operation::WhereX || node.op == Operation::WhereY) return Type::Integer;
    if (node.op == Operation::RandomInteger) {
        require(node.operands[0].at, typeOf(node.operands[0]), Type::Integer);
        return Type::Integer;
    }
    if (node.op == Operation::ValInteger || node.op == Operation::ValIntegerCode ||
        node.op == Operation::ValRealCode)
        return Type::Integer;
    if (node.op == Operation::ValReal) return Type::Real;
    if (node.op == Operation::Str || node.op == Operation::StrWidth ||
        node.op == Operation::StrFixed) {
        // str of a number, with a width and a real's decimals.
        const Type type = typeOf(node.operands[0]);
        check(node.operands[0].at, type, Operands::Numbers);
        for (std::size_t k = 1; k < node.operands.size(); ++k)
            require(node.operands[k].at, typeOf(node.operands[k]), Type::Integer);
        // Operand 0 is the number, 1 the width and 2 the decimals. So str(x:5:2, s) passes for a
        // real x and is refused at the 2 for an integer one.
        if (node.op == Operation::StrFixed && type != Type::Real)
            fail(node.operands[2].at,
                 "второе число формата, знаки после точки, пишут только для вещественных чисел: "
                 "str(x:5, s) для целых");
        return Type::String;
    }
    const std::span<const StandardFunction> functions = standardFunctions();
    // The iterator is dereferenced without a test for the end, so an operation that is neither
    // answered above nor listed in the table must not get here. A new one needs an entry or a
    // branch of its own.
    const StandardFunction& function =
        *std::find_if(functions.begin(), functions.end(), [&](const StandardFunction& candidate) {
            // concat of three is concat's.
            return candidate.op == (node.op == Operation::Concat3 ? Operation::Concat : node.op);
        });
    std::size_t i = 0;
    for (const Operands takes : function.takes) check(node.at, typeOf(node.operands[i++]), takes);
    // Operands beyond the listed ones are held to the last listed class: with two classes and
    // three operands, the third is checked as the second was. This needs at least one class in the
    // list.
    for (std::size_t k = function.takes.size(); k < node.operands.size(); ++k)
        check(node.at, typeOf(node.operands[k]), *(function.takes.end() - 1));
    if (function.gives) return *function.gives;
    // max(2, 2.5) is a real.
    const bool real =
        std::any_of(node.operands.begin(), node.operands.end(),
                    [](const ExpressionNode& operand) { return operand.type == Type::Real; });
    // With no fixed result and no real operand, the first operand decides: succ of a Char is a
    // Char, and max(2, 3) is an Integer. The operands' types are already filled in by the checks
    // above.
    return real ? Type::Real : node.operands[0].type;
}

// Also called straight from checkArguments, because a row passed as an argument has indexes to
// check but is not typed as a value. A repeated call is cheap, as the indexes keep their types.
void Parser::checkIndex(ExpressionNode& element) {
    const ArrayShape& shape = *program_.array(element.cell);
    for (std::size_t k = 0; k < element.operands.size(); ++k) {
        ExpressionNode& index = element.operands[k];
        const Token& at = index.at;
        // The first index is measured against the array's own index type and bounds, a later one
        // against those of the columns. The match is exact: a Char does not stand in for an
        // Integer.
        const Type wanted = k == 0 ? shape.index : shape.columnIndex;
        const Type type = typeOf(index);
        if (type != wanted)
            fail(at, std::string(shape.matrix ? (k == 0 ? "первый " : "второй ") : "") +
                         "индекс массива " + quote(element.at.spelling) + " — " +
                         (wanted == Type::Char ? "символ" : "целое число") + ", а здесь " +
                         (type == Type::Real ? "вещественное число" : kindOf(type)));
        // An index known before the run is checked here.
        if (index.kind != ExpressionNode::Kind::Literal) continue;
        const std::int32_t place = index.value.ordinal();
        // With bounds 1..3 and 1..4, the literals in a[2, 5] give 2, which is inside, and then 5,
        // which is above 4 and is refused as a column.
        const bool outside = k == 0 ? place < shape.low || place > shape.high
                                    : place < shape.columnLow || place > shape.columnHigh;
        if (outside) {
            // The wording of the run-time fault is reused and its heading cut off by length. The
            // cut depends on faultText beginning with exactly these words, so the two have to
            // change together.
            const std::string text = faultText(
                program_,
                {{}, k == 0 ? Fault::ArrayIndex : Fault::ColumnIndex, element.cell, place});
            fail(at, text.substr(std::string("Ошибка выполнения: ").size()));
        }
    }
}

// Matches arguments to parameters by position; there must be no more operands than the routine has
// parameters. A plain value may be widened, while arrays, records and var parameters must match
// exactly.
void Parser::checkArguments(ExpressionNode& call) {
    const Routine& routine = program_.routines[call.routine];
    for (std::size_t i = 0; i < call.operands.size(); ++i) {
        ExpressionNode& argument = call.operands[i];
        const Type type = routine.variables.types[i];
        const std::optional<ArrayShape>& shape = routine.variables.arrays[i];
        const bool byReference = routine.byReference[i];
        // An Integer passed by value to a Real parameter is fine, as require widens it. An Enum
        // needs the extra test because require sees only Type::Enum, not which enumeration it is.
        if (!byReference && !shape) {
            require(argument.at, typeOf(argument), type);
            if (const auto& range = routine.variables.ranges[i])
                requireEnumeration(argument.at, argument, range->enumeration);
            continue;
        }
        const Token& at = argument.at;
        const std::string parameter = quote(routine.variables.names[i]);
        const Cell cell = argument.cell;
        const ArrayShape* given = program_.array(cell);
        const bool element = argument.kind == ExpressionNode::Kind::Element;
        if (element) checkIndex(argument);
        // An array's or a record's parameter takes a whole one of its shape, or a row of a
        // matrix, an element of an array of records.
        if (shape || (element && isRow(argument)) || (!element && given != nullptr)) {
            // What is given: the whole one, or the row.
            const bool whole = given != nullptr && (!element || isRow(argument));
            // The order guards the dereferences: shape and given are known to exist before their
            // bounds are compared. The element type must be the same as well, so an array of
            // Integer is not taken for one of Real even with equal bounds.
            if (!shape || !whole || program_.variableType(cell) != type ||
                !(element ? given->row() : *given).sameBounds(*shape))
                fail(at, "аргумент " + quote(at.spelling) + " не того типа, что параметр " +
                             parameter + ": нужен " +
                             (shape && shape->isRecord() ? "запись того же типа"
                                                         : "массив того же типа"));
        } else {
            // A var parameter is its argument under another name: of the very same type, byte
            // for byte.
            const Type given = typeOf(argument);
            // The parameter's own cell in the routine's frame, through which its range and type
            // name can be looked up just like the argument's.
            const Cell parameterCell = frameCell(call.routine, i);
            const IntegerRange* range =
                element ? program_.elementRange(
                              cell, program_.array(cell)->record < 0
                                        ? 0
                                        : std::size_t(argument.operands.back().value.integer()))
                        : program_.variableRange(cell);
            const IntegerRange* wanted = program_.variableRange(parameterCell);
            // A missing range on either side counts as a match, since there is then nothing to
            // tell the enumerations apart.
            const bool sameEnumeration = given != Type::Enum || range == nullptr ||
                                         wanted == nullptr ||
                                         range->enumeration == wanted->enumeration;
            // Type alone is too coarse here: two variables may both be Type::Integer and still
            // have different type names, and such a pair is refused. Enum values are compared by
            // enumeration instead of by name.
            if (given != type || !sameEnumeration ||
                (given != Type::Enum &&
                 typeNameOf(given, range) != program_.typeNameOf(parameterCell)))
                fail(at, "аргумент " + quote(at.spelling) + " не того типа, что var-параметр " +
                             parameter + ": нужна переменная типа " +
                             program_.typeNameOf(parameterCell));
        }
        // Applies to arrays and records as well as plain variables, but only when passed by
        // reference; by value, a constant parameter may be handed on.
        if (byReference) refuseConstParameter(cell, at);
    }
}

}  // namespace swapdemo::pascal
