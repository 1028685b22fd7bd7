/*
 * Keeps what is shown of a run, such as the highlighted line, cell values and marks, calls,
 * console and buttons, and reports changes to one observer. Setters store their value and then go
 * through tell() or tellCell(), which call the observer at once or, between hold() and release(),
 * gather the changes so that repeated ones are reported together. A cell number below
 * cells_.size() lies in cells_; a higher one is looked up among the frame cells that showCalls()
 * last put on show. The free functions at the top work out which lines a decision dims and which
 * buttons a run state enables.
 */
#include "run/DemonstrationState.h"

#include <algorithm>
#include <utility>

#include "values/Written.h"

namespace swapdemo {

ShownBranch shownBranch(const Statement& branch, bool value) {
    ShownBranch shown;
    shown.value = value;
    if (value) {
        // An elseFirst of 0 stands for no else part, so a true condition then dims nothing.
        if (branch.elseFirst != 0)
            shown.dimmed.push_back(
                {std::max({branch.elseFirst, branch.line + 1, branch.thenLast + 1}),
                 branch.elseLast});
    } else {
        shown.dimmed.push_back({std::max(branch.thenFirst, branch.line + 1),
                                branch.elseFirst != 0
                                    ? std::min(branch.thenLast, branch.elseFirst - 1)
                                    : branch.thenLast});
    }
    return shown;
}

// A way at or past the end of wayLines means that none was taken, and the lines of every way are
// then dimmed.
ShownBranch shownChoice(const Statement& select, const Value& selected, std::size_t way) {
    ShownBranch shown;
    shown.selected = inCell(selected);
    shown.way = way;
    // A line the way taken shares with another stays lit.
    const bool any = way < select.wayLines.size();
    const LineSpan taken = any ? select.wayLines[way] : LineSpan{};
    for (std::size_t k = 0; k < select.wayLines.size(); ++k) {
        if (way == k) continue;
        LineSpan lines = select.wayLines[k];
        lines.first = std::max(lines.first, select.line + 1);
        if (any && lines.first == taken.last) ++lines.first;
        if (any && lines.last == taken.first) --lines.last;
        if (lines.first <= lines.last) shown.dimmed.push_back(lines);
    }
    return shown;
}

// A choice has its selected value's text; a plain branch leaves it unset and is told by its truth
// value.
std::string ShownBranch::said() const {
    if (selected) return *selected;
    return value ? "истина" : "ложь";
}

bool ShownBranch::dims(std::int32_t line) const {
    return std::any_of(dimmed.begin(), dimmed.end(), [&](const LineSpan& lines) {
        return line >= lines.first && line <= lines.last;
    });
}

std::size_t sameLeadingLines(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    return same;
}

// A waiting run has no pattern of its own: it shows the buttons of the state it will resume as.
ButtonStates buttonsOf(RunState state, RunState resumes) {
    switch (state) {
        case RunState::Idle:
        case RunState::Ended:
            return idleButtons;
        case RunState::ByHand:
            return byHandButtons;
        case RunState::ByItself:
            return runningButtons;
        case RunState::WaitingForInput:
        case RunState::WaitingForAnswer:
            break;
    }
    return resumes == RunState::ByItself ? runningButtons : byHandButtons;
}

// Tells the observer nothing, so the caller has to announce the change.
void DemonstrationState::setShape(std::size_t lineCount, std::size_t cellCount) {
    lineCount_ = lineCount;
    cells_.assign(cellCount);
    calls_ = {};
    frameCells_.clear();
}

namespace {

// The state of a store a frame shows, found among them; none for another store.
template <typename States>
auto* frameCellIn(States& states, Cell store) {
    // The binary search needs the states in ascending order of store, which showCalls() ensures.
    const auto found =
        std::lower_bound(states.begin(), states.end(), store,
                         [](const auto& shown, Cell cell) { return shown.store < cell; });
    return found != states.end() && found->store == store ? &*found : nullptr;
}

}  // namespace

// A store that is not on show gives a shared default state, so the returned reference is valid for
// any number.
const CellState& DemonstrationState::cell(Cell cell) const {
    static const CellState none;
    if (cell < cells_.size()) return cells_[cell];
    const FrameCellState* shown = frameCellIn(frameCells_, cell);
    return shown != nullptr ? shown->state : none;
}

CellState* DemonstrationState::stateOf(Cell cell) {
    if (cell < cells_.size()) return &cells_.change(cell);
    FrameCellState* shown = frameCellIn(frameCells_, cell);
    return shown != nullptr ? &shown->state : nullptr;
}

// The new frame cells are built beside the old ones, because cell() still reads the old ones for
// their marks. Both members are replaced before anything is told, so an observer that looks back
// sees the calls and their cells agree.
void DemonstrationState::showCalls(ShownCalls calls, const std::vector<Value>& stores) {
    std::vector<Cell> shown = shownStores(calls);
    std::erase_if(shown, [&](Cell store) { return store < cells_.size(); });
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    std::vector<FrameCellState> cells;
    cells.reserve(shown.size());
    for (const Cell store : shown) {
        // A store already on show keeps its mark, and one that is new starts from the default
        // state; the value is then taken afresh from the run's stores.
        FrameCellState next{store, cell(store), false};
        const Value& value = stores.at(store);
        next.state.value = value.isGiven() ? std::optional(value) : std::nullopt;
        cells.push_back(std::move(next));
    }
    // Compared before calls is moved from.
    const bool changed = calls != calls_;
    // The calls' lines are part of the listing.
    const bool lines = calls.waitingLines != calls_.waitingLines;
    calls_ = std::move(calls);
    frameCells_ = std::move(cells);
    if (lines) tell(ListingChange);
    if (changed) tell(CallsChange);
    for (const Cell store : shown) tellCell(store);
}

void DemonstrationState::highlightLine(std::int32_t n) { highlightStatement(std::nullopt, n); }

void DemonstrationState::highlightStatement(std::optional<std::size_t> position,
                                            std::int32_t line) {
    // A line outside 1 to lineCount_ clears the highlight, and the statement position with it.
    const bool exists = line >= 1 && static_cast<std::size_t>(line) <= lineCount_;
    highlighted_ = exists ? line : 0;
    current_ = exists ? position : std::nullopt;
    tell(ListingChange);
}

void DemonstrationState::setCellValue(Cell cell, std::optional<Value> value, bool markWritten) {
    CellState* state = stateOf(cell);
    if (state == nullptr) return;
    state->value = std::move(value);
    tellCell(cell);
    if (markWritten) this->markWritten(cell);
}

void DemonstrationState::markCell(Cell cell, Mark mark) {
    // Other marks are ignored, not stored.
    if (mark != Mark::Read && mark != Mark::Normal && mark != Mark::Written) return;
    CellState* state = stateOf(cell);
    if (state == nullptr) return;
    state->mark = mark;
    tellCell(cell);
}

void DemonstrationState::replaceConsoleLine(std::size_t i, std::string line) {
    // The index counts from the first line still kept, not from the first ever written; at()
    // throws when it is out of range.
    console_.at(i) = std::move(line);
    tell(ConsoleChange);
}

void DemonstrationState::addConsoleLine(std::string line) {
    console_.push_back(std::move(line));
    // A tenth at a time, so that a view rewrites the whole console seldom.
    if (console_.size() > keptConsoleLines + keptConsoleLines / 10) {
        // If 1000 lines were kept, the console would grow to 1100, and the next line would drop
        // the oldest 101. Their number is added to dropped_, which restoreConsole() needs.
        const std::size_t gone = console_.size() - keptConsoleLines;
        console_.erase(console_.begin(), console_.begin() + std::ptrdiff_t(gone));
        dropped_ += gone;
    }
    tell(ConsoleChange);
}

void DemonstrationState::clearConsole() {
    console_.clear();
    dropped_ = 0;
    tell(ConsoleChange);
}

// Here lines counts from the last clearing, dropped lines included: with 101 dropped, 600 means
// the first 499 still held. Lines already dropped do not come back. The last line's text is passed
// in because a later write may have continued it.
void DemonstrationState::restoreConsole(std::size_t lines, const std::string& lastLine) {
    const std::size_t kept = lines > dropped_ ? lines - dropped_ : 0;
    if (kept < console_.size()) console_.resize(kept);
    if (kept > 0 && kept == console_.size()) console_.back() = lastLine;
    tell(ConsoleChange);
}

void DemonstrationState::setRunState(RunState state) {
    if (state == runState_) return;
    runState_ = state;
    tell(RunStateChange);
}

void DemonstrationState::setEnabled(Button button, bool enabled) {
    buttons_[index(button)] = enabled;
    tell(ButtonsChange);
}

void DemonstrationState::setButtons(const ButtonStates& pattern) {
    buttons_ = pattern;
    tell(ButtonsChange);
}

void DemonstrationState::setQuestionMode(bool on) {
    questionMode_ = on;
    tell(ButtonsChange);
}

void DemonstrationState::setDetailed(bool on) {
    detailed_ = on;
    tell(ButtonsChange);
}

void DemonstrationState::showExpression(std::optional<ShownExpression> shown) {
    // An equal value is not reported, which spares the observer a needless listing change; the
    // other show functions for the listing do the same.
    if (shown == shownExpression_) return;
    shownExpression_ = std::move(shown);
    tell(ListingChange);
}

void DemonstrationState::showBranch(std::optional<ShownBranch> shown) {
    if (shown == shownBranch_) return;
    shownBranch_ = shown;
    tell(ListingChange);
}

void DemonstrationState::showPasses(std::vector<LoopPass> passes) {
    if (passes == passes_) return;
    passes_ = std::move(passes);
    tell(ListingChange);
}

void DemonstrationState::showReturn(std::optional<ShownReturn> shown) {
    if (shown == shownReturn_) return;
    shownReturn_ = std::move(shown);
    tell(ListingChange);
}

void DemonstrationState::tellStepLimitReached() { tell(StepLimitChange); }

void DemonstrationState::tellProgramChanged() { tell(ProgramChange); }

void DemonstrationState::tellHistoryChanged() { tell(HistoryChange); }

// Each change is a bit, so while held a repeated change costs nothing and is reported once.
void DemonstrationState::tell(Change change) {
    if (held_)
        changes_ |= change;
    else if (observer_ != nullptr)
        switch (change) {
            case RunStateChange:
                observer_->runStateChanged();
                break;
            case ButtonsChange:
                observer_->buttonsChanged();
                break;
            case ListingChange:
                observer_->listingChanged();
                break;
            case ConsoleChange:
                observer_->consoleChanged();
                break;
            case HistoryChange:
                observer_->historyChanged();
                break;
            case StepLimitChange:
                observer_->stepLimitReached();
                break;
            case ProgramChange:
                observer_->programChanged();
                break;
            case CallsChange:
                observer_->callsChanged();
                break;
        }
}

// While held, a cell already flagged is not listed again. A frame cell carries its flag in its own
// state, since its number lies beyond cellChanged_.
void DemonstrationState::tellCell(Cell cell) {
    if (!held_) {
        if (observer_ != nullptr) observer_->cellChanged(cell);
        return;
    }
    if (cell >= cells_.size()) {
        FrameCellState* shown = frameCellIn(frameCells_, cell);
        if (shown == nullptr || shown->changed) return;
        shown->changed = true;
        changedCells_.push_back(cell);
        return;
    }
    // Grown only when needed, as the number of cells can change with the program.
    if (cellChanged_.size() < cells_.size()) cellChanged_.resize(cells_.size());
    if (cellChanged_[cell]) return;
    cellChanged_[cell] = true;
    changedCells_.push_back(cell);
}

// A flag, not a count: one release() ends the holding however often hold() was called.
void DemonstrationState::hold() { held_ = true; }

// Holding ends first, or the calls to tell() below would only gather the changes again.
void DemonstrationState::release() {
    held_ = false;
    // The gathered changes are taken out before the observer is called, so what its calls lead to
    // does not mix with them.
    const unsigned changes = std::exchange(changes_, 0);
    std::vector<Cell> cells = std::move(changedCells_);
    changedCells_.clear();
    for (const Cell cell : cells)
        if (cell < cells_.size())
            cellChanged_[cell] = false;
        else if (FrameCellState* shown = frameCellIn(frameCells_, cell))
            shown->changed = false;
    // The program, listing and calls are told before the cells, so that an observer learns of a
    // new layout before the values within it.
    for (const Change change :
         {ProgramChange, RunStateChange, ButtonsChange, ListingChange, CallsChange})
        if ((changes & change) != 0) tell(change);
    // A cell gathered earlier may have gone since, when its call ended or the shape changed; it is
    // then passed over.
    for (const Cell cell : cells)
        if (cell < cells_.size() || frameCellIn(frameCells_, cell) != nullptr) tellCell(cell);
    for (const Change change : {ConsoleChange, HistoryChange, StepLimitChange})
        if ((changes & change) != 0) tell(change);
}

}  // namespace swapdemo
