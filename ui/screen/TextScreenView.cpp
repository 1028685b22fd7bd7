/*
 * Draws a text screen cell by cell in a fixed-pitch font. show keeps a pointer to the screen,
 * updates the accessible description and asks for a repaint; paintEvent then reads the cells as
 * they are at that moment. The cells are laid out at the natural size, and one transform fits the
 * whole to the widget.
 */
#include "TextScreenView.h"

#include <QFontMetrics>
#include <QPainter>

#include <array>

#include "Fonts.h"
#include "ObjectNames.h"
#include "units/TextScreen.h"

namespace swapdemo {

namespace {

// The 16 colours of a PC's text screen, in crt's order.
constexpr std::array<QRgb, 16> screenColours{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

TextScreenView::TextScreenView(QWidget* parent)
    : QWidget(parent), font_(pixelFont(QStringLiteral("Courier New"), 14)) {
    setObjectName(names::programScreenView);
    setAccessibleName(QStringLiteral("Экран программы"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // If Courier New is missing, these steer Qt's font matching to another fixed-pitch face.
    font_.setStyleHint(QFont::TypeWriter);
    font_.setFixedPitch(true);
}

QSize TextScreenView::cell() const {
    const QFontMetrics metrics(font_);
    return {metrics.horizontalAdvance(QLatin1Char('M')), metrics.height()};
}

QSize TextScreenView::sizeHint() const {
    return {cell().width() * screenColumns, cell().height() * screenRows};
}

void TextScreenView::show(const TextScreen& screen, bool cursor) {
    // Not copied: the screen must stay alive while the view can paint it, and a change in it shows
    // only after a repaint.
    screen_ = &screen;
    cursor_ = cursor;
    QStringList rows;
    for (int row = 0; row < screenRows; ++row)
        if (const std::string text = screen.rowText(row); !text.empty())
            rows << QString::fromStdString(text);
    const QString described =
        rows.isEmpty() ? QStringLiteral("пусто") : rows.join(QLatin1Char('\n'));
    // Setting the description notifies accessibility clients, so an unchanged one is not set
    // again.
    if (accessibleDescription() != described) setAccessibleDescription(described);
    update();
}

void TextScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (screen_ == nullptr) return;
    const QSize natural = sizeHint();
    // Smaller than the screen needs: the whole screen, smaller, in the middle.
    const double scale =
        std::min({1.0, double(width()) / natural.width(), double(height()) / natural.height()});
    // The shift comes before the scaling, so it is in widget pixels: 640 x 400 in a widget of 320
    // x 300 gives a scale of 0.5, 320 x 200 drawn, and a shift of 0 and 50.
    painter.translate((width() - natural.width() * scale) / 2,
                      (height() - natural.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.setFont(font_);
    const QSize size = cell();
    const int ascent = QFontMetrics(font_).ascent();
    for (int row = 0; row < screenRows; ++row) {
        // The backgrounds a run of cells of one colour at a time, then each character in its
        // own cell, whatever the font's advance for it.
        for (int column = 0; column < screenColumns;) {
            const int background = backgroundOf(screen_->cell(column, row).attribute);
            const int first = column;
            // The first cell matches its own background, so column moves on at least once and the
            // outer loop ends. Blue in columns 0 to 9 and black in the rest make two rectangles.
            while (column < screenColumns &&
                   backgroundOf(screen_->cell(column, row).attribute) == background)
                ++column;
            painter.fillRect(first * size.width(), row * size.height(),
                             (column - first) * size.width(), size.height(),
                             QColor(screenColours[std::size_t(background)]));
        }
        // No colour has this index, so the first character drawn in a row sets the pen.
        int pen = -1;
        for (int column = 0; column < screenColumns; ++column) {
            const ScreenCell& cell = screen_->cell(column, row);
            if (cell.character == u' ') continue;
            if (foregroundOf(cell.attribute) != pen) {
                pen = foregroundOf(cell.attribute);
                painter.setPen(QColor(screenColours[std::size_t(pen)]));
            }
            painter.drawText(column * size.width(), row * size.height() + ascent,
                             QString(QChar(cell.character)));
        }
    }
    const ScreenSettings& settings = screen_->settings();
    if (cursor_ && settings.cursorShown) {
        const std::uint8_t attribute = screen_->cell(settings.column, settings.row).attribute;
        // Two pixels high with one left free below: in row 0 of 16-pixel cells it fills y 13 and
        // 14.
        painter.fillRect(settings.column * size.width(), (settings.row + 1) * size.height() - 3,
                         size.width(), 2,
                         QColor(screenColours[std::size_t(foregroundOf(attribute))]));
    }
}

}  // namespace swapdemo
