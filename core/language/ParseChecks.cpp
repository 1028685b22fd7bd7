// What the parser refuses about names and values: a name the scope does not see, and a
// variable read where no way through the program has given it a value.

#include <algorithm>

#include "language/ParserRules.h"

namespace swapdemo::pascal {

namespace {

std::string insideOf(const Routine& routine) {
    return (routine.isFunction() ? "функции " : "процедуре ") + quote(routine.name);
}

}  // namespace

// An empty text means that the variable surely has no value. A called routine may have given it
// one, so the certainty is weakened to mayBeSet, which checkRead lets pass. Entries with another
// text, or with none because the value is there, stay as they are.
void Parser::afterCall() {
    for (std::optional<std::string>& missing : missing_)
        if (missing && missing->empty()) missing = mayBeSet;
}

// The search goes through all open scopes and not just the innermost one, so a routine inside
// another cannot change the outer one's const parameter either.
void Parser::refuseConstParameter(Cell cell, const Token& name) const {
    for (const Scopes::Scope& scope : scopes_.open)
        if (std::find(scope.constParameters.begin(), scope.constParameters.end(), cell) !=
            scope.constParameters.end())
            fail(name, quote(name.spelling) + " — параметр const: подпрограмма его не меняет");
}

void Parser::undeclaredVariable(const Token& name) const {
    unknownName(name, "переменная " + quote(name.spelling) + " не объявлена в разделе var");
}

// Looks for a better reason before falling back on the caller's text: first a variable local to
// some routine, then a routine declared further down. The first routine with a matching local is
// the one named.
void Parser::unknownName(const Token& name, const std::string& otherwise) const {
    for (std::size_t r = 0; r < program_.routines.size(); ++r)
        for (const std::string& local : program_.routines[r].variables.names) {
            // Routines keep their variables as the source spells them, while a token's text is
            // compared in lower case.
            std::string lower = local;
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            if (lower == name.text)
                fail(name, "переменная " + quote(name.spelling) + " объявлена в " +
                               insideOf(program_.routines[r]) + " и видна только в ней");
        }
    if (std::find(declaredRoutines_.begin(), declaredRoutines_.end(), name.text) !=
        declaredRoutines_.end())
        fail(name, "подпрограмма " + quote(name.spelling) +
                       " объявлена ниже: её вызывают после объявления, или объявляют заранее: "
                       "procedure " +
                       std::string(name.spelling) + "(…); forward;");
    fail(name, otherwise);
}

// Finds a cell's entry in missing_. A program variable's cell is the index itself; a routine's
// variable is sought in tracked_ from the end. The result missing_.size() means that the cell is
// not tracked, so it has to be tested before it is used as an index.
std::size_t Parser::tracking(Cell cell) const {
    if (!isFrameCell(cell)) return cell;
    const FrameSlot slot = frameSlot(cell);
    const Cell own = frameCell(slot.routine, slot.slot);
    for (std::size_t i = tracked_.size(); i-- > 0;)
        if (tracked_[i] == own) return i;
    return missing_.size();
}

// Two states are refused: surely no value, and a loop counter read after its loop. Variables that
// merely may lack a value are let through.
void Parser::checkRead(Cell cell, const Token& at) {
    const std::size_t entry = tracking(cell);
    if (entry >= missing_.size() || !missing_[entry]) return;
    const std::string& missing = *missing_[entry];
    if (!missing.empty() && missing != counterAfterLoop) return;
    const std::string message =
        "переменная " + quote(at.spelling) + " " +
        (missing.empty() ? "читается здесь раньше, чем получила значение" : missing);
    // Inside a loop a later statement may still give the value, so the read waits for settleReads.
    // The counter's case has no such excuse and is refused at once.
    if (loopDepth_ == 0 || !missing.empty()) fail(at, message);
    pendingReads_.push_back({entry, at, message, loopDepth_});
}

// Judges the waiting reads as a loop closes, while loopDepth_ still counts that loop. A read at
// depth 2 whose variable still has no value passes to depth 1 when the inner loop ends; when the
// outer one ends too, it drops to 0 and is refused.
void Parser::settleReads() {
    for (PendingRead& read : pendingReads_) {
        // Such a read belongs to a loop further out, which is not closing yet.
        if (read.depth < loopDepth_) continue;
        // Given a value somewhere in the loop, the variable has it on the passes after.
        const std::optional<std::string>& missing = missing_[read.tracked];
        // The mark -1 lies below any depth a waiting read can reach by counting down, so the erase
        // below removes just the settled ones.
        if (!missing || !missing->empty())
            read.depth = -1;
        else
            --read.depth;
    }
    std::erase_if(pendingReads_, [](const PendingRead& read) { return read.depth < 0; });
    if (loopDepth_ == 1 && !pendingReads_.empty())
        fail(pendingReads_.front().at, pendingReads_.front().message);
}

}  // namespace swapdemo::pascal
