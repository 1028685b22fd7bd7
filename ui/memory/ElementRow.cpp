#include "ElementRow.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "CellRepaints.h"
#include "Colors.h"
#include "Fonts.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
// An element's cell at its widest; narrower, down to the narrowest, so that a row of up to
// fullRow elements is seen whole.
constexpr int widestElement = 48;
constexpr int narrowestElement = 30;
constexpr std::size_t fullRow = 20;
// Wider where an index needs it, a record's field "born.month", up to this; longer ones elided.
constexpr int widestIndexed = 120;
constexpr int elementHeight = 30;
constexpr int indexHeight = 15;
// As bars, each element a bar of this most height above (or below) its zero line.
constexpr int barsHeight = 48;
constexpr QRgb barColor = 0x4682B4;  // steel blue, on which the marks' colours stand out

}  // namespace

// The cells themselves, painted: an array of thousands of elements costs what is in sight.
class ElementStrip : public QWidget {
public:
    ElementStrip(std::vector<QString> indices, QWidget* parent)
        : QWidget(parent), indices_(std::move(indices)), cells_(indices_.size()) {
        const QFontMetrics metrics(pixelFont(tahoma, 11));
        for (const QString& index : indices_)
            indexWidth_ = std::max(indexWidth_, metrics.horizontalAdvance(index) + 6);
        indexWidth_ = std::min(indexWidth_, widestIndexed);
        resize(int(indices_.size()) * elementWidth_ + 1, elementHeight + indexHeight);
        setFocusPolicy(Qt::NoFocus);
    }

    // Each element as wide as a row of up to fullRow of them needs to fit in the room, and
    // as its widest index needs.
    void fitTo(int room) {
        const int count = int(std::max<std::size_t>(cells_.size(), 1));
        elementWidth_ = std::max(
            indexWidth_, cells_.size() <= fullRow
                             ? std::clamp((room - 1) / count, narrowestElement, widestElement)
                             : widestElement);
        resize(count * elementWidth_ + 1, height());
        update();
    }
    int elementWidth() const { return elementWidth_; }

    const QString& index(std::size_t element) const { return indices_[element]; }
    void setBars(bool bars) {
        bars_ = bars;
        resize(width(), (bars ? barsHeight : elementHeight) + indexHeight);
        update();
    }
    void setCell(std::size_t element, const CellState& state) {
        cells_[element] = state;
        // A bar's height is its value against the largest and the least: every bar in sight
        // may change with one value.
        if (bars_)
            update();
        else
            repaints_.cell(QRect(int(element) * elementWidth_, 0, elementWidth_ + 1, height()));
    }
    void clear() {
        std::fill(cells_.begin(), cells_.end(), CellState{});
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        repaints_.painted();
        if (bars_) {
            paintBars(event->rect());
            return;
        }
        QPainter painter(this);
        // Smaller in a narrow cell, so that three digits still fit.
        const QFont value = pixelFont(tahoma, elementWidth_ >= 40 ? 15 : 12, true);
        const QFont index = pixelFont(tahoma, 11);
        const int first = std::max(0, event->rect().left() / elementWidth_);
        const int last = std::min(int(cells_.size()) - 1, event->rect().right() / elementWidth_);
        for (int i = first; i <= last; ++i) {
            const CellState& state = cells_[std::size_t(i)];
            const QRect box(i * elementWidth_, 0, elementWidth_, elementHeight);
            painter.fillRect(box, colors::markColor(state.mark, palette()));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawRect(box.adjusted(0, 0, 0, -1));
            painter.setPen(QColor::fromRgb(colors::cellText));
            painter.setFont(value);
            const QString text =
                state.value ? QString::fromStdString(inCell(*state.value)) : QStringLiteral("?!");
            painter.drawText(
                box.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                QFontMetrics(value).elidedText(text, Qt::ElideRight, elementWidth_ - 4));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.setFont(index);
            painter.drawText(QRect(box.left(), elementHeight, elementWidth_, indexHeight),
                             Qt::AlignCenter,
                             QFontMetrics(index).elidedText(indices_[std::size_t(i)],
                                                            Qt::ElideRight, elementWidth_ - 2));
        }
    }

private:
    // Each element a bar as high as its value against the largest, from a zero line below the
    // positive ones and above the negative ones; the bars a statement compares in the read
    // colour, those it moves in the written one; an element without a value a "?!".
    void paintBars(const QRect& exposed) {
        QPainter painter(this);
        double most = 0, least = 0;
        for (const CellState& cell : cells_)
            if (cell.value) {
                most = std::max(most, cell.value->real());
                least = std::min(least, cell.value->real());
            }
        const double range = most - least > 0 ? most - least : 1;
        const int zero = int(barsHeight * most / range);
        const int first = std::max(0, exposed.left() / elementWidth_);
        const int last = std::min(int(cells_.size()) - 1, exposed.right() / elementWidth_);
        const QFont index = pixelFont(tahoma, 11);
        painter.setFont(index);
        for (int i = first; i <= last; ++i) {
            const CellState& state = cells_[std::size_t(i)];
            const int left = i * elementWidth_ + 6;
            if (!state.value) {
                painter.setPen(QColor::fromRgb(colors::cellText));
                painter.drawText(QRect(left, 0, elementWidth_ - 12, barsHeight), Qt::AlignCenter,
                                 QStringLiteral("?!"));
            } else {
                const int height =
                    std::max(1, int(barsHeight * std::abs(state.value->real()) / range));
                const QRect bar(left, state.value->real() >= 0 ? zero - height : zero,
                                elementWidth_ - 12, height);
                painter.fillRect(bar, state.mark == Mark::Normal
                                          ? QColor::fromRgb(barColor)
                                          : colors::markColor(state.mark, palette()));
                painter.setPen(palette().color(QPalette::WindowText));
                painter.drawRect(bar.adjusted(0, 0, -1, -1));
            }
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(i * elementWidth_, barsHeight, elementWidth_, indexHeight),
                             Qt::AlignCenter, indices_[std::size_t(i)]);
        }
    }

    std::vector<QString> indices_;
    std::vector<CellState> cells_;
    CellRepaints repaints_{*this};
    int elementWidth_ = widestElement;
    int indexWidth_ = 0;
    bool bars_ = false;
};

ElementRow::ElementRow(const QString& name, const QString& type, std::vector<QString> indices,
                       bool record, QWidget* parent)
    : ArrayView(name, type, record, parent), record_(record) {
    scroll()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_ = new ElementStrip(std::move(indices), scroll());
    scroll()->setWidget(strip_);
    if (!record && (type == QLatin1String("integer") || type == QLatin1String("real"))) {
        auto* bars = new QCheckBox(QStringLiteral("Столбцы"), this);
        bars->setObjectName(QStringLiteral("arrayBars_") + name);
        bars->setAccessibleName(QStringLiteral("Массив %1 столбцами").arg(name));
        bars->setFont(pixelFont(tahoma, 12));
        bars->adjustSize();
        bars_ = bars;
        connect(bars, &QCheckBox::toggled, this, [this](bool on) { strip_->setBars(on); });
    }
}

void ElementRow::resizeEvent(QResizeEvent* event) {
    ArrayView::resizeEvent(event);
    strip_->fitTo(width());
    if (bars_ != nullptr) bars_->move(width() - bars_->width(), 0);
}

void ElementRow::showElement(std::size_t element, const CellState& state) {
    strip_->setCell(element, state);
    if (state.mark == Mark::Normal) return;
    const int width = strip_->elementWidth();
    scroll()->ensureVisible(int(element) * width + width / 2, elementHeight / 2, width, 0);
    tellMarked(record_ ? QStringLiteral(".") + strip_->index(element)
                       : QStringLiteral("[%1]").arg(strip_->index(element)),
               state);
}

void ElementRow::clear() { strip_->clear(); }

}  // namespace swapdemo
