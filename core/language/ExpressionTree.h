#pragma once

// An expression as the parser reads it: a tree of its operations, each node with its names
// resolved and the tokens it was read from. The check (language/TypeCheck.cpp) gives each node
// its type or refuses it where it is written; lowering (language/ExpressionLowering.cpp) lays it
// out in postfix order for the run, with the calls it waits for as steps of their own.

#include <cstddef>
#include <optional>
#include <vector>

#include "language/Lexer.h"
#include "language/Program.h"

namespace swapdemo::pascal {

// An operation's sign between two operands of a chain.
struct ExpressionLink {
    Operation op = Operation::Add;
    Token at;
};

// A chain of operations of one precedence is one node of its operands, however long: the tree
// is only as deep as the text nests parentheses and calls.
struct ExpressionNode {
    enum class Kind {
        Literal,     // value: a number, a text, a constant, true, low(a)…
        Variable,    // cell; a whole array only as a routine's argument
        Element,     // cell the array's, operands[0] the index: a[i]
        Index,       // operands[0] a string, operands[1] the place, links[0] the bracket: s[i]
        Group,       // operands[0] in parentheses
        Unary,       // op Negate or Not of operands[0]
        Binary,      // operands joined by links, left to right: a + b - c, a < b
        Standard,    // op a standard function's, operands its operands: abs(x), random
        Call,        // routine, operands its arguments, one a parameter
        In,          // whether operands[0] is among members, of the type members: x in [1, 3..5]
        SetOf,       // a set built of its operands, [a, b..c]: members the first and the last
                     // operand of each member, membersType their type (none for [])
        FieldIndex,  // an array field's element, p.marks[i]: cell the record's variable,
                     // value the place of the field's first element, operands[0] the index
    };

    Kind kind = Kind::Literal;
    Operation op = Operation::Literal;
    Value value;
    Cell cell = 0;
    std::size_t routine = 0;
    std::vector<ExpressionNode> operands;
    std::vector<ExpressionLink> links;  // a chain's, one fewer than its operands
    // An in's set: its values as ranges of ordinals, their type, and the set as written. A set's
    // constructor's: each member's operands, the first and the last.
    std::vector<std::pair<std::int32_t, std::int32_t>> members;
    std::optional<Type> membersType;
    std::string setText;
    // Its first token, where a refusal of it points: a sign, a function's name, a name.
    Token at;
    // Where its text ends: the line of its last token, the column after it, the source's byte
    // after it.
    std::int32_t endLine = 0;
    std::int32_t endColumn = 0;
    std::size_t end = 0;
    // Set by the check: its type, and an enumeration's value's, which enumeration.
    Type type = Type::Integer;
    std::int32_t enumeration = -1;
    bool checked = false;
};

}  // namespace swapdemo::pascal
