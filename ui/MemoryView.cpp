/*
 * Builds three caption labels and three value panels at fixed places, then redraws one cell at a
 * time. The constructor leaves the panels without text; show fills in text, colour, spoken name
 * and dimming from its arguments alone, so calls may come in any order and repeat. A Cell's number
 * indexes the captions, object names and both widget arrays, so the enumerators must start at 0
 * and keep the order of captionTexts.
 */
#include "MemoryView.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>

#include "Colors.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "Widgets.h"

namespace swapdemo {

namespace {

// The cells' captions, without the colon the window shows after each.
const std::array<QString, allCells.size()> captionTexts{QStringLiteral("X"), QStringLiteral("Y"),
                                                        QStringLiteral("T")};

// What a cell shows: its value, "?!" for none, nothing for a variable the program lacks.
QString shownValue(const CellState& state, bool declared) {
    if (!declared) return {};
    return state.value ? QString::number(*state.value) : QStringLiteral("?!");
}

// What a screen reader says of a cell, for example "X: 5, записана".
QString spokenCell(const QString& caption, const CellState& state, bool declared) {
    if (!declared) return QStringLiteral("%1: не используется").arg(caption);
    const QString value =
        state.value ? QString::number(*state.value) : QStringLiteral("значение не определено");
    switch (state.mark) {
        case Mark::Read:
            return QStringLiteral("%1: %2, читается").arg(caption, value);
        case Mark::Written:
            return QStringLiteral("%1: %2, записана").arg(caption, value);
        case Mark::Normal:
            break;
    }
    return QStringLiteral("%1: %2").arg(caption, value);
}

// A widget drawn at a third of its strength, or again at its own.
void setDimmed(QWidget* widget, bool dimmed) {
    // The presence of an effect is itself the record of being dimmed, so a repeated call changes
    // nothing and builds no second effect.
    if ((widget->graphicsEffect() != nullptr) == dimmed) return;
    if (!dimmed) {
        // Qt deletes the installed effect here, so no pointer to it is kept.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.35);
    widget->setGraphicsEffect(effect);
}

}  // namespace

MemoryView::MemoryView(Panel* area) {
    const QString tahoma = QStringLiteral("Tahoma");
    const QFont captionFont = pixelFont(tahoma, 24, true);
    const QFont valueFont = pixelFont(tahoma, 40, true);
    // Panels are 134 wide and start 140 apart, leaving gaps of 6: X ends at 6 + 134 = 140 and Y
    // begins at 146.
    const struct {
        Cell cell;
        QPoint at;
    } rows[] = {
        {Cell::X, {6, 71}},
        {Cell::Y, {146, 71}},
        {Cell::T, {286, 72}},
    };
    for (const auto& row : rows) {
        const std::size_t i = static_cast<std::size_t>(row.cell);
        QLabel* caption =
            createLabel(names::cellCaptions[i], captionTexts[i] + u':', captionFont, area);
        caption->move(row.at.x(), 37);
        caption->adjustSize();
        caption->setEnabled(false);
        captions_[i] = caption;
        Panel* cell = createPanel(names::cells[i], {row.at, QSize(134, 81)}, area);
        cell->setSingleBorder(true);
        cell->setFont(valueFont);
        cell->setCaptionColor(QColor::fromRgb(colors::cellText));
        cell->setAccessibleRole(QAccessible::StaticText);
        cells_[i] = cell;
    }
}

void MemoryView::show(Cell cell, const CellState& state, bool declared) {
    const std::size_t i = static_cast<std::size_t>(cell);
    Panel* panel = cells_[i];
    panel->setCaption(shownValue(state, declared));
    // The colour follows the mark alone; declared affects only the texts and the dimming.
    panel->setColor(colors::markColor(state.mark, panel->palette()));
    panel->setAccessibleName(spokenCell(captionTexts[i], state, declared));
    setDimmed(captions_[i], !declared);
}

}  // namespace swapdemo
