#pragma once

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace swapdemo {

class Panel;

// The console, the demonstrated program's screen, at the bottom of the memory and console
// panel: its caption and a read-only cream box of bold lines, kept scrolled to the last line.
class ConsoleView {
public:
    explicit ConsoleView(Panel* area);

    // The box, for the window's tab order.
    QPlainTextEdit* box() const { return box_; }
    // The console's area, caption included, below the cells and beside the listing.
    Panel* area() const { return area_; }
    // The console's area from a little below y in the panel, or at its usual height, 266 px,
    // where that leaves room.
    void placeBelow(int y);
    // Shows the lines, changing only those that differ, so that a selection or a screen
    // reader's place in the lines above is kept.
    void show(const std::vector<std::string>& lines);

private:
    Panel* panel_;
    Panel* area_;
    QLabel* caption_;
    QPlainTextEdit* box_;
    std::vector<std::string> shown_;
};

}  // namespace swapdemo
