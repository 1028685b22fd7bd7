#pragma once

// The statements of the main program and of each routine as the text nests them: an if holds
// its two ways, a loop its body, a compound statement's statements stand in the sequence around
// it. The parser reads the text into this tree, and lowering lays each code out flat for the run
// (language/Lowering.h). Each node names its steps: by their places among the statements as read
// until lowering, then by their places in the code, so that what draws the program's structure
// (the flowchart) reads it here and finds the run's position in it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace swapdemo {

// The lines a part of the text takes, first and last; 0 for none.
struct LineSpan {
    std::int32_t first = 0;
    std::int32_t last = 0;

    bool operator==(const LineSpan&) const = default;
};

struct StatementNode {
    enum class Kind {
        Simple,  // an assignment, a read, a write, a call, an exit: one step
        If,      // its step the condition; body under then, otherwise under else
        While,   // its step the condition, before each pass of body
        For,     // its step the counter's first value, the condition the one after it
        Repeat,  // its step the condition, after each pass of body
        Case,    // its step the selector, before one of its ways
    };

    explicit StatementNode(Kind of = Kind::Simple, std::size_t own = 0, std::size_t first = 0)
        : kind(of), step(own), calls(first) {}

    Kind kind;
    std::size_t step;
    // The calls its expressions wait for, made one after another before its step: from here
    // to the step (none when equal). A repeat's come after its body.
    std::size_t calls;
    // A for's: the step that gives the counter its next value, and its header as written with
    // its bounds, "i := 1 to n".
    std::size_t next = 0;
    std::string header;
    std::vector<StatementNode> body;
    std::vector<StatementNode> otherwise;
    // Where the ways are written: a loop's body, an if's statement under then and its else
    // from the word else on (none without one). The listing dims the way a branch does not take.
    LineSpan bodyLines;
    LineSpan otherwiseLines;
    // A case's ways, each with its labels as written ("1, 2", "'a'..'z'") and its lines; its
    // else last, labelled "иначе", where it has one.
    struct Way {
        std::string labels;
        std::vector<StatementNode> body;
        LineSpan lines;
    };
    std::vector<Way> ways;
    bool hasElse = false;
};

// The nodes with every step they name moved on by offset, as a routine's code is placed after
// the main program's.
inline void moveSteps(std::vector<StatementNode>& nodes, std::size_t offset) {
    for (StatementNode& node : nodes) {
        node.step += offset;
        node.calls += offset;
        if (node.kind == StatementNode::Kind::For) node.next += offset;
        moveSteps(node.body, offset);
        moveSteps(node.otherwise, offset);
        for (StatementNode::Way& way : node.ways) moveSteps(way.body, offset);
    }
}

}  // namespace swapdemo
