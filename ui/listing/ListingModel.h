#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "run/DemonstrationState.h"

namespace swapdemo {

// The program's lines as a list: each row a line's text, read by a screen reader with its
// number ("7: t := x;"); and, while a statement is taken apart, its expression on a row of its own
// under its line, with the operation carried out next.
class ListingModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Where a row's operation stands in its text, from and to in characters.
    static constexpr int markRole = Qt::UserRole;
    // A line of a branch's way not taken: shown faint.
    static constexpr int dimmedRole = Qt::UserRole + 1;
    // The note at the end of a line's text, " — истина", " — проход 3": the end of what the
    // line displays, drawn where it is seen whole.
    static constexpr int noteRole = Qt::UserRole + 2;
    // A line of a call that waits for its return: shown in the calls' colour.
    static constexpr int waitingRole = Qt::UserRole + 3;

    void setLines(const std::vector<std::string>& lines);
    const QStringList& lines() const { return lines_; }
    // The expression under line n, from 1; none takes it away.
    void setExpression(int line, const std::optional<ShownExpression>& shown);
    // The branch decided on line n: its value at the line's end, the way not taken dimmed.
    void setBranch(int line, const std::optional<ShownBranch>& shown);
    // The loops the run is in: the pass in progress at the end of each header's line.
    void setPasses(const std::vector<LoopPass>& passes);
    // The lines of the calls under way, and the value of one that has just returned on its line.
    void setCalls(const std::vector<std::int32_t>& waiting,
                  const std::optional<ShownReturn>& returned);
    // The line a run to the chosen line goes to, 0 for none: a screen reader hears it.
    void setTarget(int line);
    // The line a row shows, from 1; 0 for the expression's row.
    int lineOf(int row) const;
    // The expression's row, -1 while there is none.
    int expressionRow() const { return expression_ ? expressionRow_ : -1; }
    const std::optional<ShownExpression>& expression() const { return expression_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList lines_;

    std::optional<ShownExpression> expression_;
    int expressionRow_ = 0;
    std::optional<ShownBranch> branch_;
    int branchLine_ = 0;
    std::vector<LoopPass> passes_;
    std::vector<std::int32_t> waiting_;
    std::optional<ShownReturn> returned_;
    int target_ = 0;
};

}  // namespace swapdemo
