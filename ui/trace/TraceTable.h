#pragma once

#include <deque>
#include <vector>

#include <QTableView>

#include "TraceTableModel.h"

namespace swapdemo {

// The table's view. Ctrl+C and the context menu's "Копировать таблицу" put the whole table on
// the clipboard, as text and as a table for a word processor or a spreadsheet.
class TraceTable : public QTableView {
    Q_OBJECT

public:
    TraceTable(const Demonstration& demonstration, QWidget* parent);

    void copyTable();
    // Follows the history: the new last row in sight.
    void refresh();
    // The size that shows every column at the width its contents ask, and every row.
    QSize wantedSize() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Each column as wide as its contents; where the table is narrower than that, the columns
    // that wrap give up the difference, down to a width that still reads, so that every column
    // is in sight.
    void fitColumns();
    // The widest contents of each column among the rows in sight not yet measured, taken into
    // widest_, and those rows as high as their contents: a row is measured once, as it comes
    // into sight, so that a step costs the same whatever the table's length, and a run without
    // pauses that adds thousands of rows at a time measures only those the learner sees.
    void measureInSight();

    TraceTableModel model_;
    std::vector<int> widest_;
    std::deque<bool> measured_;  // by row
};

}  // namespace swapdemo
