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
    // reader's place in the lines above is kept. Told of every change of the console: a line
    // added, the last changed, the console cleared or put back as it was, and how many lines
    // it has let go from its start (dropped), so that a long console costs no more than a
    // short one.
    void show(const std::vector<std::string>& lines, std::size_t dropped);

private:
    Panel* panel_;
    Panel* area_;
    QLabel* caption_;
    QPlainTextEdit* box_;
    std::vector<std::string> shown_;
    std::size_t dropped_ = 0;
};

}  // namespace swapdemo
