#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include "run/DemonstrationState.h"

class QLabel;
class QWidget;

namespace swapdemo {

class Panel;

// Where a cell's caption and the cell stand, and the sizes of their fonts.
struct CellGeometry {
    QPoint caption;
    QRect cell;
    int valueSize;
    int captionSize;
};

// One memory cell: its caption above it, with its type at the caption's right where types are
// shown, and its value in maroon on the colour of its mark, "?!" before it has one. A screen
// reader hears "X: 5, записана", "S (string): 'мир'".
class CellPlace {
public:
    CellPlace(const QString& captionName, const QString& cellName, QWidget* parent);

    // The caption without its colon, and the type's name, empty while types are not shown.
    void setName(QString name, QString typeName);
    const QString& name() const { return name_; }
    // Into a place, on a parent of its own where it has moved.
    void layOut(const CellGeometry& geometry, QWidget* parent);
    void show(const CellState& state);
    Mark mark() const { return mark_; }
    void setVisible(bool shown);
    bool isVisible() const;
    // The caption and the cell together, in their parent.
    QRect bounds() const;

private:
    QLabel* caption_ = nullptr;
    QLabel* type_ = nullptr;  // built when first needed
    Panel* cell_ = nullptr;
    QString name_;
    QString typeName_;
    Mark mark_ = Mark::Normal;
};

}  // namespace swapdemo
