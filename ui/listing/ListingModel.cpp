#include "ListingModel.h"

#include <QPoint>

namespace swapdemo {

void ListingModel::setLines(const std::vector<std::string>& lines) {
    beginResetModel();
    expression_.reset();
    lines_.clear();
    for (const std::string& line : lines) lines_ << QString::fromStdString(line);
    endResetModel();
}

void ListingModel::setExpression(int line, const std::optional<ShownExpression>& shown) {
    const bool placed = line >= 1 && line <= lines_.size() && shown;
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
    const int number = index.row() + (expression_ && index.row() > expressionRow_ ? 0 : 1);
    const QString& line = lines_[number - 1];
    switch (role) {
        case Qt::DisplayRole:
            return line;
        case Qt::AccessibleTextRole:
            return QStringLiteral("%1: %2").arg(number).arg(line.trimmed());
        default:
            return {};
    }
}

}  // namespace swapdemo
