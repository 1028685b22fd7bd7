/*
 * Turns the call stack in a run's memory into values ready to be shown, leaving the memory
 * unchanged. shownCalls gathers the lines of the waiting calls, has frameShown build the newest
 * frames and folds the older ones into a line of text. shownStores then lists the stores behind
 * those frames, while shownReturn works from a journal instead, finding a function's result in the
 * frame that was popped.
 */
#include "run/ShownCalls.h"

#include <algorithm>

#include "values/Written.h"

namespace swapdemo {

namespace {

// "вызов", "вызова" or "вызовов", as Russian counts them.
std::string callsWord(std::size_t count) {
    // The teens go first, or their last digit would choose the wrong form: 112 has tens 12 and
    // gives "вызовов", while 21 has ones 1 and gives "вызов".
    const std::size_t tens = count % 100, ones = count % 10;
    if (tens >= 11 && tens <= 14) return "вызовов";
    if (ones == 1) return "вызов";
    if (ones >= 2 && ones <= 4) return "вызова";
    return "вызовов";
}

// Here depth counts from 0 at the outermost call; the frame shown carries it from 1.
ShownFrame frameShown(const Program& program, const Memory& memory, std::size_t depth) {
    const Frame& frame = memory.calls.at(depth);
    const Routine& routine = program.routines[frame.routine];
    const Variables& variables = routine.variables;
    ShownFrame shown{
        callText(program, memory, frame, memory.stores.data() + frame.base), depth + 1, {}};
    for (std::size_t slot = 0; slot < variables.names.size(); ++slot) {
        FrameCell cell{variables.names[slot],
                       variables.types[slot],
                       program.typeNameOf(frameCell(frame.routine, slot)),
                       frame.base + slot,
                       {},
                       {}};
        // Parameters take the first slots, and testing that first keeps byReference from being
        // asked about a local.
        const bool reference = slot < routine.parameters && routine.byReference[slot];
        if (reference) {
            cell.store = frame.references[slot];
            cell.caption += " = " + storeName(program, memory, cell.store);
        }
        if (const std::optional<ArrayShape>& shape = variables.arrays[slot]) {
            cell.array = shape;
            // A declared array's first names a slot of the frame, so the base is added: base 40
            // and slot 3 give store 43. A reference already holds the store itself.
            cell.array->first =
                reference ? frame.references[slot] : frame.base + frameSlot(shape->first).slot;
            cell.store = cell.array->first;
            cell.indices = program.indexTexts(*shape);
        }
        shown.cells.push_back(std::move(cell));
    }
    return shown;
}

}  // namespace

ShownCalls shownCalls(const Program& program, const Memory& memory, std::size_t opened) {
    ShownCalls shown;
    const std::size_t depth = memory.calls.depth();
    // returnTo is the statement after the call, so the call is one before it. A recursion's
    // repeated line is added once.
    for (std::size_t k = 0; k < depth; ++k)
        if (const std::int32_t line = program.statements[memory.calls.at(k).returnTo - 1].line;
            std::find(shown.waitingLines.begin(), shown.waitingLines.end(), line) ==
            shown.waitingLines.end())
            shown.waitingLines.push_back(line);
    // With 10 calls and none opened, whole is 2: depths 9 and 8 are shown and 8 calls are folded.
    const std::size_t whole = std::min(depth, callsShownWhole + opened);
    for (std::size_t k = 0; k < whole; ++k)
        shown.frames.push_back(frameShown(program, memory, depth - 1 - k));
    shown.folded = depth - whole;
    if (shown.folded == 0) return shown;
    shown.foldedText = "ещё " + std::to_string(shown.folded) + " " + callsWord(shown.folded);
    // Named by their routine where they are all of one, as a recursion's are.
    const std::size_t routine = memory.calls.at(0).routine;
    // The folded calls are the outermost, 0 to folded - 1, so only these are compared; a single
    // one counts as all alike.
    bool one = true;
    for (std::size_t k = 1; k < shown.folded && one; ++k)
        one = memory.calls.at(k).routine == routine;
    if (one) shown.foldedText += " " + program.routines[routine].name;
    return shown;
}

std::optional<ShownReturn> shownReturn(const Program& program, const Journal& changes) {
    for (const FrameChange& change : changes.frames) {
        const Routine& routine = program.routines[change.frame.routine];
        // A pushed frame is a call being made, not one returning, and a procedure has no result
        // slot to read.
        if (change.pushed || !routine.isFunction()) continue;
        return ShownReturn{program.statements[change.frame.returnTo - 1].line,
                           "вернула " + readable(change.values[routine.resultSlot()])};
    }
    return std::nullopt;
}

std::vector<Cell> shownStores(const ShownCalls& calls) {
    std::vector<Cell> stores;
    for (const ShownFrame& frame : calls.frames)
        for (const FrameCell& cell : frame.cells) {
            if (!cell.array) {
                stores.push_back(cell.store);
                continue;
            }
            for (std::size_t k = 0; k < cell.array->length(); ++k)
                stores.push_back(cell.array->first + k);
        }
    return stores;
}

}  // namespace swapdemo
