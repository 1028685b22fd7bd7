/*
 * Paints the text cut to the label's present width and renews the tooltip whenever the text or the
 * size changes.
 */
#include "ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace swapdemo {

// QLabel::setText() is not virtual: call this one through an ElidedLabel, or the tooltip keeps the
// former text.
void ElidedLabel::setText(const QString& text) {
    QLabel::setText(text);
    updateToolTip();
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool ElidedLabel::isElided() const { return shownText() != text(); }

void ElidedLabel::updateToolTip() { setToolTip(isElided() ? text() : QString()); }

// Drawn as a label draws its text, but for the "…".
void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateToolTip();
}

}  // namespace swapdemo
