#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CellPlace.h"
#include "run/ShownCalls.h"

class QPushButton;
class QWidget;

namespace swapdemo {

class ArrayView;

// The calls under way in the memory panel's grid, below the globals: each call's frame a box
// titled with its call and its depth, the current call's first and marked in the calls' colour,
// its cells flowing as the globals' do, an array a row of its elements. The calls folded under
// them are one line that opens them when clicked or pressed.
class CallFrames {
public:
    CallFrames(QWidget* grid, std::function<void()> open);
    ~CallFrames();

    // The frames, from a height of the grid on, their cells as the state shows them; the
    // height where they end. Each takes half a row for its title and whole rows for its cells.
    int show(const ShownCalls& calls, const DemonstrationState& state, int top);
    // No frames.
    void clear();
    // A store's state in each place of a frame that shows it; where in the grid the last of
    // them is, alone and with its frame's title; none where no frame shows the store.
    struct Shown {
        QRect cell;
        QRect withTitle;
    };
    std::optional<Shown> showCell(Cell store, const CellState& state);
    // The current call's box in the grid; empty without a call.
    QRect current() const;

private:
    struct Target {
        Cell store = 0;
        QWidget* box = nullptr;
        CellPlace* place = nullptr;
        ArrayView* row = nullptr;
        std::size_t element = 0;
    };
    // One frame's box, its cells flowing below its title; the height where it ends.
    int addFrame(const ShownFrame& frame, bool current, int top);

    QWidget* grid_;
    std::function<void()> open_;
    std::vector<QWidget*> boxes_;
    std::vector<std::unique_ptr<CellPlace>> places_;
    std::vector<Target> targets_;  // sorted by store
    QPushButton* fold_ = nullptr;
};

}  // namespace swapdemo
