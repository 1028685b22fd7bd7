#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <string>
#include <vector>

namespace swapdemo {

// The program's lines as a list: each row a line's text, read by a screen reader with its
// number ("7: t := x;").
class ListingModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void setLines(const std::vector<std::string>& lines);
    const QStringList& lines() const { return lines_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList lines_;
};

}  // namespace swapdemo
