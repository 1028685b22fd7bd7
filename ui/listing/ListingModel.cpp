#include "ListingModel.h"

namespace swapdemo {

void ListingModel::setLines(const std::vector<std::string>& lines) {
    beginResetModel();
    lines_.clear();
    for (const std::string& line : lines) lines_ << QString::fromStdString(line);
    endResetModel();
}

int ListingModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

QVariant ListingModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size()) return {};
    const QString& line = lines_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return line;
        case Qt::AccessibleTextRole:
            return QStringLiteral("%1: %2").arg(index.row() + 1).arg(line.trimmed());
        default:
            return {};
    }
}

}  // namespace swapdemo
