#pragma once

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

    TraceTableModel model_;
};

}  // namespace swapdemo
