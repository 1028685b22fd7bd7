/*
 * Serves program lines to a list view, laying the run's passing state over fixed text. Setters
 * store that state and signal the rows to be read again; data() then works out notes, dimming and
 * waiting marks from it on each request. Only the expression changes the row count, so lineOf()
 * turns rows back into line numbers wherever the two can differ.
 */
#include "ListingModel.h"

#include <QPoint>

#include <algorithm>

namespace swapdemo {

// The run's state is dropped inside the same reset as the text, so that no view sees a note or
// expression from the old program on a line of the new one. expressionRow_ may stay stale, since
// it is read only while expression_ is set.
void ListingModel::setLines(const std::vector<std::string>& lines) {
    beginResetModel();
    expression_.reset();
    branch_.reset();
    passes_.clear();
    waiting_.clear();
    returned_.reset();
    target_ = 0;
    lines_.clear();
    for (const std::string& line : lines) lines_ << QString::fromStdString(line);
    endResetModel();
}

void ListingModel::setExpression(int line, const std::optional<ShownExpression>& shown) {
    const bool placed = line >= 1 && line <= lines_.size() && shown;
    // The old row goes before a new one comes: with only program lines left, row numbers again
    // differ from line numbers by exactly one, which the insertion below relies on.
    if (expression_ && (!placed || line != expressionRow_)) {
        beginRemoveRows({}, expressionRow_, expressionRow_);
        expression_.reset();
        endRemoveRows();
    }
    if (!placed) return;
    if (expression_) {
        expression_ = shown;
        emit dataChanged(index(expressionRow_), index(expressionRow_));
        return;
    }
    beginInsertRows({}, line, line);
    expressionRow_ = line;
    expression_ = shown;
    endInsertRows();
}

void ListingModel::setBranch(int line, const std::optional<ShownBranch>& shown) {
    if (shown == branch_ && line == branchLine_) return;
    branch_ = shown;
    branchLine_ = line;
    // Every row is announced, since dims() may change lines far from the branch's own. An empty
    // list has no last row to name.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

void ListingModel::setPasses(const std::vector<LoopPass>& passes) {
    if (passes == passes_) return;
    passes_ = passes;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

void ListingModel::setCalls(const std::vector<std::int32_t>& waiting,
                            const std::optional<ShownReturn>& returned) {
    if (waiting == waiting_ && returned == returned_) return;
    waiting_ = waiting;
    returned_ = returned;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

void ListingModel::setTarget(int line) {
    if (line == target_) return;
    target_ = line;
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1));
}

int ListingModel::lineOf(int row) const {
    if (row == expressionRow()) return 0;
    return row + (expression_ && row > expressionRow_ ? 0 : 1);
}

int ListingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size()) + (expression_ ? 1 : 0);
}

QVariant ListingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (index.row() == expressionRow()) {
        const QString text = QString::fromStdString(expression_->text);
        switch (role) {
            case Qt::DisplayRole:
                return text;
            case Qt::AccessibleTextRole:
                return QStringLiteral("Вычисление: %1").arg(text);
            case markRole:
                return QPoint(int(expression_->markBegin), int(expression_->markEnd));
            default:
                return {};
        }
    }
    const int number = lineOf(index.row());
    QString line = lines_[number - 1];
    QStringList after;
    if (branch_ && number == branchLine_) after << QString::fromStdString(branch_->said());
    for (const LoopPass& pass : passes_)
        if (pass.line == number) after << QStringLiteral("проход %1").arg(pass.pass);
    if (returned_ && returned_->line == number) after << QString::fromStdString(returned_->note);
    const bool waiting = std::find(waiting_.begin(), waiting_.end(), number) != waiting_.end();
    // The note must be the exact end of the displayed text, since the delegate cuts its length off
    // that text and draws it separately. A branch's value comes first, then passes, then a
    // returned value.
    const QString note =
        after.isEmpty() ? QString() : QStringLiteral(" — ") + after.join(QStringLiteral(", "));
    line += note;
    const bool dimmed = branch_ && branch_->dims(number);
    switch (role) {
        case Qt::DisplayRole:
            return line;
        case Qt::AccessibleTextRole:
            // Both texts go into one arg() call, so a percent sign and digit in the program's line
            // are not taken for a placeholder. Only one state is said: dimmed outranks chosen, and
            // chosen outranks waiting.
            return QStringLiteral("%1: %2%3")
                .arg(number)
                .arg(line.trimmed(), dimmed ? QStringLiteral(" (не выполняется)")
                                     : number == target_
                                         ? QStringLiteral(" (выбрана: F4 выполнит до неё)")
                                     : waiting ? QStringLiteral(" (вызов ждёт возврата)")
                                               : QString());
        case dimmedRole:
            // An invalid variant stands for no, because the delegate tests isValid() and would
            // take a stored false for yes.
            return dimmed ? QVariant(true) : QVariant();
        case noteRole:
            return note.isEmpty() ? QVariant() : QVariant(note);
        case waitingRole:
            return waiting ? QVariant(true) : QVariant();
        default:
            return {};
    }
}

}  // namespace swapdemo
