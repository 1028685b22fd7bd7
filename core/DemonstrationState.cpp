/*
 * Changes the state the learner sees: highlighted line, cells, console and buttons. The mutators
 * store the new value first and only then call tell(), so an observer that reads the state back
 * from its callback finds it up to date. Callbacks say which part changed, not how.
 * sameLeadingLines() stands apart and compares two lists of lines.
 */
#include "DemonstrationState.h"

#include <utility>

namespace swapdemo {

std::size_t sameLeadingLines(const std::vector<std::string>& before,
                             const std::vector<std::string>& after) {
    // Stops at the first difference: {a, b} against {a, c, b} gives 1. The size tests come first,
    // so neither list is read past its end.
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    return same;
}

void DemonstrationState::highlightLine(std::int32_t n) {
    // With 11 lines, 11 is kept, while 0, -1 and 12 all become 0, no line.
    const bool exists = n >= 1 && static_cast<std::size_t>(n) <= lineCount_;
    highlighted_ = exists ? n : 0;
    tell([](StateObserver& o) { o.listingChanged(); });
}

void DemonstrationState::setCellValue(Cell cell, std::optional<std::int32_t> value,
                                      bool markWritten) {
    cells_[index(cell)].value = value;
    tell([cell](StateObserver& o) { o.cellChanged(cell); });
    // this-> is needed because the parameter hides the member function of the same name.
    if (markWritten) this->markWritten(cell);
}

void DemonstrationState::markCell(Cell cell, Mark mark) {
    // A Mark cast from some other number changes nothing and tells nobody.
    if (mark != Mark::Read && mark != Mark::Normal && mark != Mark::Written) return;
    cells_[index(cell)].mark = mark;
    tell([cell](StateObserver& o) { o.cellChanged(cell); });
}

void DemonstrationState::replaceConsoleLine(std::size_t i, std::string line) {
    // An index past the end throws here, before the observer is told.
    console_.at(i) = std::move(line);
    tell([](StateObserver& o) { o.consoleChanged(); });
}

void DemonstrationState::addConsoleLine(std::string line) {
    console_.push_back(std::move(line));
    tell([](StateObserver& o) { o.consoleChanged(); });
}

void DemonstrationState::clearConsole() {
    console_.clear();
    tell([](StateObserver& o) { o.consoleChanged(); });
}

void DemonstrationState::setConsole(std::vector<std::string> lines) {
    console_ = std::move(lines);
    tell([](StateObserver& o) { o.consoleChanged(); });
}

void DemonstrationState::setEnabled(Button button, bool enabled) {
    buttons_[index(button)] = enabled;
    tell([](StateObserver& o) { o.buttonsChanged(); });
}

void DemonstrationState::setButtons(const ButtonStates& pattern) {
    buttons_ = pattern;
    tell([](StateObserver& o) { o.buttonsChanged(); });
}

void DemonstrationState::setQuestionMode(bool on) {
    questionMode_ = on;
    tell([](StateObserver& o) { o.buttonsChanged(); });
}

void DemonstrationState::tellProgramChanged() {
    tell([](StateObserver& o) { o.programChanged(); });
}

void DemonstrationState::tellHistoryChanged() {
    tell([](StateObserver& o) { o.historyChanged(); });
}

}  // namespace swapdemo
