/*
 * Keeps one variable's widgets, a caption, an optional type label and a value panel, in step with
 * its name, place and state. setName() merely stores the texts; layOut() puts them on screen and
 * show() puts them in the spoken name, so setName() goes before both. The widgets belong to their
 * Qt parent, which deletes them.
 */
#include "CellPlace.h"

#include <QFontMetrics>
#include <QLabel>

#include "Colors.h"
#include "Fonts.h"
#include "Widgets.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
constexpr int typeSize = 12;

// The caption in its bold font, smaller where a long name would reach what stands right of it.
QFont captionFont(const QString& text, int size, int room) {
    QFont font = pixelFont(tahoma, size, true);
    // A caption of size 12 that does not fit is tried at 12, 11, 10 and 9, and stays at 9 even if
    // still too wide. A starting size of 8 or less is used as it is.
    for (; size > 8; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
    }
    return font;
}

// What a cell shows: its value, "?!" for none.
QString shownValue(const CellState& state) {
    return state.value ? QString::fromStdString(inCell(*state.value)) : QStringLiteral("?!");
}

QString spokenCell(const QString& caption, const QString& type, const CellState& state) {
    const QString name = type.isEmpty() ? caption : QStringLiteral("%1 (%2)").arg(caption, type);
    const QString value = state.value ? QString::fromStdString(readable(*state.value))
                                      : QStringLiteral("значение не определено");
    switch (state.mark) {
        case Mark::Read:
            return QStringLiteral("%1: %2, читается").arg(name, value);
        case Mark::Written:
            return QStringLiteral("%1: %2, записана").arg(name, value);
        case Mark::Normal:
            break;
    }
    // Name and value go in through one arg call, so that a "%2" inside the name is not taken for a
    // place to fill.
    return QStringLiteral("%1: %2").arg(name, value);
}

}  // namespace

CellPlace::CellPlace(const QString& captionName, const QString& cellName, QWidget* parent) {
    caption_ = createLabel(captionName, QString(), QFont(), parent);
    caption_->setEnabled(false);
    cell_ = createPanel(qPrintable(cellName), {}, parent);
    cell_->setSingleBorder(true);
    cell_->setCaptionColor(QColor::fromRgb(colors::cellText));
    cell_->setAccessibleRole(QAccessible::StaticText);
}

void CellPlace::setName(QString name, QString typeName) {
    name_ = std::move(name);
    typeName_ = std::move(typeName);
}

void CellPlace::layOut(const CellGeometry& geometry, QWidget* parent) {
    // Qt leaves a widget invisible after a change of parent, so a place moved to a parent already
    // on screen has to be shown again afterwards.
    for (QWidget* widget : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(cell_)})
        if (widget->parentWidget() != parent) widget->setParent(parent);
    const QString text = name_ + u':';
    int captionRoom = geometry.cell.width();
    if (!typeName_.isEmpty()) {
        if (type_ == nullptr) {
            // The label's object name comes from the caption's: "frameCellCaption3_2" gives
            // "frameCellType3_2".
            type_ = createLabel(
                caption_->objectName().replace(QStringLiteral("Caption"), QStringLiteral("Type")),
                QString(), pixelFont(tahoma, typeSize), parent);
            type_->setEnabled(false);
            type_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        }
        if (type_->parentWidget() != parent) type_->setParent(parent);
        type_->setText(typeName_);
        // A cell 100 wide with a type name of 40 leaves the caption 56, the 4 being the gap
        // between them.
        captionRoom -= QFontMetrics(type_->font()).horizontalAdvance(typeName_) + 4;
    }
    // Asks isHidden() because isVisible() is also false while the parent is not yet shown, as when
    // CallFrames lays out a new box.
    if (type_ != nullptr) type_->setVisible(!typeName_.isEmpty() && !cell_->isHidden());
    caption_->setFont(captionFont(text, geometry.captionSize, captionRoom));
    caption_->setText(text);
    caption_->move(geometry.caption);
    caption_->adjustSize();
    // The type at the right end of the caption's row, on the caption's baseline.
    if (!typeName_.isEmpty()) {
        const QRect row = caption_->geometry();
        // The type's text sits at the bottom of its label. With descents of 4 for the caption and
        // 3 for the type, the label ends 1 px higher and both baselines meet.
        const int drop =
            QFontMetrics(caption_->font()).descent() - QFontMetrics(type_->font()).descent();
        type_->setGeometry(row.right() + 1, row.top(), geometry.cell.right() - row.right(),
                           row.height() - drop);
    }
    cell_->setGeometry(geometry.cell);
    cell_->setFont(pixelFont(tahoma, geometry.valueSize, true));
}

void CellPlace::show(const CellState& state) {
    mark_ = state.mark;
    cell_->setCaption(shownValue(state));
    cell_->setColor(colors::markColor(state.mark, cell_->palette()));
    cell_->setAccessibleName(spokenCell(name_, typeName_, state));
    // The tooltip holds the readable form of the value; an empty one removes the tooltip left from
    // an earlier state.
    cell_->setToolTip(state.value ? QString::fromStdString(readable(*state.value)) : QString());
}

void CellPlace::setVisible(bool shown) {
    if (type_ != nullptr) type_->setVisible(shown && !typeName_.isEmpty());
    caption_->setVisible(shown);
    cell_->setVisible(shown);
}

bool CellPlace::isVisible() const { return !cell_->isHidden(); }

// The type label is left out because layOut() keeps it on the caption's row, ending at the cell's
// right edge.
QRect CellPlace::bounds() const { return cell_->geometry().united(caption_->geometry()); }

}  // namespace swapdemo
