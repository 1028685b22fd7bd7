/*
 * Paints a panel in layers: the fill, the border, the bevel inside it and the caption on top. The
 * setters store a value and ask for a repaint, and the painting reads them all. Caption fitting
 * and drawing both use clientRect(), so a change to the inset moves the text and can change its
 * size.
 */
#include "Panel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace swapdemo {

Panel::Panel(const char* objectName, QWidget* parent) : QWidget(parent) {
    setObjectName(objectName);
    captionColor_ = palette().color(QPalette::WindowText);
}

void Panel::setColor(std::optional<QColor> color) {
    if (color == color_) return;
    color_ = color;
    update();
}

void Panel::setBevel(Bevel bevel) {
    bevel_ = bevel;
    update();
}

void Panel::setSingleBorder(bool singleBorder) {
    singleBorder_ = singleBorder;
    update();
}

void Panel::setCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
}

void Panel::setCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

QRect Panel::clientRect() const {
    // The border takes two pixels though only one is painted, which leaves a free pixel. With
    // border and bevel the inset is 3, so a panel of 100 by 30 has a client area of 94 by 24.
    const int inset = (singleBorder_ ? 2 : 0) + (bevel_ == Bevel::Raised ? 1 : 0);
    return rect().adjusted(inset, inset, -inset, -inset);
}

QFont Panel::captionFont() const {
    QFont fitted = font();
    const double room = clientRect().width();
    double width = QFontMetricsF(fitted, this).horizontalAdvance(caption_);
    // A font set in points has a pixel size of -1 and is returned as it is.
    if (width <= room || fitted.pixelSize() <= 0) return fitted;
    // Smaller, with a margin on either side, so that a long number does not touch the border.
    constexpr int margin = 4;
    // A first estimate by proportion: size 20, room 88 and width 160 give 20 * 80 / 160 = 10. Text
    // width does not scale exactly with size, so the loop measures and steps down until it fits.
    int size = int(std::floor(fitted.pixelSize() * (room - 2 * margin) / width));
    for (; size > 1; --size) {
        fitted.setPixelSize(size);
        width = QFontMetricsF(fitted, this).horizontalAdvance(caption_);
        if (width <= room - 2 * margin) break;
    }
    return fitted;
}

// Edges are filled as one-pixel rectangles rather than drawn as lines, so that they stay whole
// and sharp at fractional screen scales.
void Panel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (color_) painter.fillRect(rect(), *color_);
    const auto edges = [&painter](const QRect& r, const QColor& topLeft,
                                  const QColor& bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        // Filled after the top and left edges, so the top right and bottom left corners take this
        // colour.
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    QRect frame = rect();
    if (singleBorder_) {
        const QColor shadow = palette().color(QPalette::Shadow);
        edges(frame, shadow, shadow);
        frame.adjust(1, 1, -1, -1);
    }
    if (bevel_ == Bevel::Raised)
        edges(frame, palette().color(QPalette::Light), palette().color(QPalette::Dark));
    if (!caption_.isEmpty()) {
        painter.setPen(captionColor_);
        painter.setFont(captionFont());
        painter.drawText(clientRect(), Qt::AlignCenter, caption_);
    }
}

}  // namespace swapdemo
