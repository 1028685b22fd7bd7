/*
 * Paints one listing row according to whether it is current, and reports a change of that state to
 * assistive technology as a selection event.
 */
#include "ListingLine.h"

#include <QAccessible>

#include "Colors.h"
#include "ObjectNames.h"

namespace swapdemo {

ListingLine::ListingLine(std::size_t lineNumber, const QString& text, QWidget* parent)
    : QLabel(text, parent), lineNumber_(lineNumber) {
    setObjectName(names::codeLine(lineNumber));
    setTextFormat(Qt::PlainText);
    // A line wider than the column is cut at its right edge rather than widening it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAutoFillBackground(true);
    // The state is already false, so this only sets the colours and sends no event.
    setCurrent(false);
}

void ListingLine::setCurrent(bool current) {
    // Compared before the field is overwritten; setting the same state again repaints but
    // announces nothing.
    const bool changed = current != current_;
    current_ = current;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colors::lineColor(current));
    palette.setColor(QPalette::WindowText, QColor::fromRgb(colors::text));
    setPalette(palette);
    if (changed) {
        QAccessibleEvent event(this,
                               current ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace swapdemo
