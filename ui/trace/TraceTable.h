#pragma once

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Each column as wide as its contents; where the table is narrower than that, the columns
    // that wrap give up the difference, down to a width that still reads, so that every column
    // is in sight.
    void fitColumns();
    // The widest contents of each column among the rows from first to last, taken into
    // widest_, and the rows as high as their contents: a row is measured once, as it comes, so
    // that a step costs the same whatever the table's length.
    void measure(int first, int last);

    TraceTableModel model_;
    std::vector<int> widest_;
};

}  // namespace swapdemo
