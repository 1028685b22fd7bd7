#pragma once

#include <QAbstractTableModel>

#include <algorithm>
#include <string>
#include <vector>

#include "classroom/TraceColumns.h"
#include "run/DemonstrationState.h"

namespace swapdemo {

class Demonstration;

// The trace table of the run, as learners fill it in on paper: one row per executed statement,
// headed by its step number, with its line, its text, the value of each declared variable after
// it ("?" before the variable has one), what it put on the screen, for a program that branches a
// condition's value on its row, for a program with a loop the pass in progress on a loop's rows,
// and, once question mode has asked in the run, the learner's answer and whether it was right. A
// long run's table holds the steps its history keeps, numbered from the run's first. The value a
// statement wrote is on the written cell's yellow, those it read on the read cell's orange, and the
// current statement's line and text on the listing's yellow.
class TraceTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TraceTableModel(const Demonstration& demonstration, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Follows the run's history and the program: a row more or less, or the table anew.
    void refresh();

    // The whole table, step numbers and headers included, as tab-separated lines and as an HTML
    // table with the cells' colours.
    QString toText() const;
    QString toHtml() const;

    // The columns of free text, which may wrap: the statement's and the screen's.
    bool wraps(int column) const;

private:
    using Column = TraceColumn;
    Column kind(int column) const { return columns_[std::size_t(column)].column; }
    // The first variable's column: the variables' stand together.
    int firstVariable() const {
        return int(std::find_if(columns_.begin(), columns_.end(),
                                [](const TracePlace& place) {
                                    return place.column == TraceColumn::Variable;
                                }) -
                   columns_.begin());
    }
    Cell variable(int column) const { return columns_[std::size_t(column)].variable; }
    // The table has the column of answers.
    bool answered() const { return columns_.back().column == Column::Answer; }
    // The row of the statement the run stands at: the last, while the run goes on.
    int currentRow() const;
    // A step from the row on has the learner's answers.
    bool hasAnswers(int from = 0) const;
    QString text(int row, int column) const;
    QVariant background(int row, int column) const;
    // Every cell of a header row and of the rows below it, headers first in each.
    std::vector<std::vector<QString>> cells() const;

    const Demonstration& demonstration_;
    int rows_ = 0;
    int current_ = -1;
    // The columns' headers, the answers' aside: they stay readable while the window is taken
    // down.
    std::vector<std::string> headers_;
    std::vector<TracePlace> columns_;
    std::size_t dropped_ = 0;  // the run's steps before the first row
};

}  // namespace swapdemo
