#pragma once

// The last stage of reading a program: one code (the main program's or a routine's), its
// statements as the parser read them in the order of the text, laid out as the run carries
// them out, flat, one step after another, with jumps where the text nests.

#include <vector>

#include "language/Program.h"

namespace swapdemo {

// The code of the statements the nodes stand for, read holding their steps by the nodes' places:
// the calls an expression waits for before its statement, an if's decision before its ways
// with a jump past the else, a while's and a for's decision before the body with a jump back,
// a repeat's after the body; each exit jumps to the closing statement (the program's end or the
// routine's return), which comes last. The nodes and the loops their decisions name learn their
// steps' places in the code.
std::vector<Statement> lower(std::vector<Statement> read, std::vector<StatementNode>& nodes,
                             std::vector<Loop>& loops, Statement closing);

}  // namespace swapdemo
