/*
 * Stores each change to the listing, cells, screen or buttons first and tells the observer second,
 * so that the observer reads the new value; it is told even if nothing differs.
 */
#include "DemoState.h"

#include <utility>

namespace swapdemo {

DemoState::DemoState(std::size_t lineCount) : lineCount_(lineCount) {}

Color DemoState::LineColor(std::int32_t line) const {
    return line != 0 && line == highlighted_ ? YellowColor : WhiteColor;
}

void DemoState::HighlightLine(std::int32_t n) {
    const bool exists = n >= 1 && static_cast<std::size_t>(n) <= lineCount_;
    highlighted_ = exists ? n : 0;
    Tell([](StateObserver& o) { o.ListingChanged(); });
}

void DemoState::SetCellValue(Cell cell, std::string text, bool markWritten) {
    cells_[Index(cell)].text = std::move(text);
    Tell([cell](StateObserver& o) { o.CellChanged(cell); });
    // Tells the observer a second time; the first call still showed the old mark.
    if (markWritten) MarkWritten(cell);
}

void DemoState::MarkCell(Cell cell, std::int32_t code) {
    if (code < -1 || code > 1) return;
    cells_[Index(cell)].mark = static_cast<Mark>(code);
    Tell([cell](StateObserver& o) { o.CellChanged(cell); });
}

void DemoState::ScreenPut(std::size_t i, std::string line) {
    // at() throws std::out_of_range for a missing line, before the observer is told.
    screen_.at(i) = std::move(line);
    Tell([](StateObserver& o) { o.ScreenChanged(); });
}

void DemoState::ScreenAdd(std::string line) {
    screen_.push_back(std::move(line));
    Tell([](StateObserver& o) { o.ScreenChanged(); });
}

void DemoState::ScreenClear() {
    screen_.clear();
    Tell([](StateObserver& o) { o.ScreenChanged(); });
}

void DemoState::SetEnabled(Button button, bool enabled) {
    buttons_[Index(button)] = enabled;
    Tell([](StateObserver& o) { o.ButtonsChanged(); });
}

void DemoState::SetButtons(const ButtonPattern& pattern) {
    buttons_ = pattern;
    Tell([](StateObserver& o) { o.ButtonsChanged(); });
}

}  // namespace swapdemo
