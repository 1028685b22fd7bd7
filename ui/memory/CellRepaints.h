#pragma once

#include <QRect>
#include <QWidget>

namespace swapdemo {

// The repaints a view of many cells asks for as their states change: each cell's own, until so
// many are asked before the next paint that one repaint of the whole view, which paints only
// what is in sight, costs less than mapping each cell's box.
class CellRepaints {
public:
    explicit CellRepaints(QWidget& view) : view_(view) {}

    void cell(const QRect& box) {
        if (whole_) return;
        if (++asked_ > beforeWhole) {
            whole_ = true;
            view_.update();
            return;
        }
        view_.update(box);
    }
    // The view paints what was asked: the next changes are counted afresh.
    void painted() {
        asked_ = 0;
        whole_ = false;
    }

private:
    static constexpr int beforeWhole = 64;
    QWidget& view_;
    int asked_ = 0;
    bool whole_ = false;
};

}  // namespace swapdemo
