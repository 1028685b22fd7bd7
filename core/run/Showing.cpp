// Run control showing the run: the cells a statement read and wrote with their marks, what it
// put on the console, the calls under way and the loops' passes.

#include "run/Demonstration.h"

#include <algorithm>

#include "run/Passes.h"

namespace swapdemo {

void Demonstration::showCalls() {
    callsStale_ = false;
    if (program_.routines.empty()) return;
    // An ended run shows no calls, wherever it stopped.
    state_.showCalls(
        isIdle() ? ShownCalls{} : swapdemo::shownCalls(program_, run_.memory(), callsOpened_),
        run_.memory().stores);
}

void Demonstration::openCalls() {
    if (state_.shownCalls().folded == 0) return;
    callsOpened_ += callsOpenedAtOnce;
    showCalls();
}

void Demonstration::markCells(const std::vector<Cell>& reads, const std::vector<Cell>& writes) {
    const auto uses = [](const std::vector<Cell>& cells, Cell cell) {
        return std::find(cells.begin(), cells.end(), cell) != cells.end();
    };
    // Only the cells marked before and those marked now change: an array of many elements costs
    // no more than a variable.
    for (const Cell cell : marked_)
        if (!uses(writes, cell) && !uses(reads, cell)) state_.markNormal(cell);
    marked_ = writes;  // marked written with their new values
    for (const Cell cell : reads)
        if (!uses(writes, cell)) {
            state_.markRead(cell);
            marked_.push_back(cell);
        }
}

void Demonstration::print(const std::string& text, bool endLine) {
    if (lineOpen_ && !state_.consoleLines().empty() &&
        state_.consoleLines().back().size() + text.size() <= longestConsoleLine)
        state_.replaceConsoleLine(state_.consoleLines().size() - 1,
                                  state_.consoleLines().back() + text);
    else
        state_.addConsoleLine(text);
    lineOpen_ = !endLine;
}

std::optional<std::string> Demonstration::present(const Statement& statement) {
    const Performed& done = carried_.done;
    // A run without pauses shows them once, at the end of its tick.
    if (callsStale_ && !fast_) showCalls();
    markCells(carried_.reads, carried_.writes);
    if (done.failure.fault != Fault::None) {
        failure_ = done.failure;
        if (!done.output.empty()) print(done.output, false);
        return std::nullopt;
    }
    const bool line = statement.kind == Statement::Kind::WriteLine && !done.filed;
    // writeln alone on a finished line prints an empty one.
    if (!done.output.empty() || line) print(done.output, line);
    if (done.assigned || statement.kind == Statement::Kind::Call)
        for (const Cell cell : carried_.writes)
            state_.setCellValue(cell, run_.memory().stores[cell], true);
    if (done.condition) state_.showBranch(shownBranch(statement, *done.condition));
    if (done.selected) state_.showBranch(shownChoice(statement, *done.selected, done.way));
    if (statement.kind == Statement::Kind::Return)
        state_.showReturn(swapdemo::shownReturn(program_, pending_.undo));
    if (done.counted) showPasses();
    return done.output;
}

void Demonstration::showPasses() { state_.showPasses(shownPasses(program_, run_.passes())); }

void Demonstration::clearPasses() {
    run_.leaveLoops();
    showPasses();
}

}  // namespace swapdemo
