#include "ElementRow.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "Colors.h"
#include "Fonts.h"
#include "Widgets.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
constexpr int elementWidth = 48;
constexpr int elementHeight = 30;
constexpr int indexHeight = 15;
constexpr int captionHeight = 18;

QString spokenValue(const CellState& state) {
    return state.value ? QString::fromStdString(readable(*state.value))
                       : QStringLiteral("значение не определено");
}

}  // namespace

// The cells themselves, painted: an array of thousands of elements costs what is in sight.
class ElementStrip : public QWidget {
public:
    ElementStrip(std::vector<QString> indices, QWidget* parent)
        : QWidget(parent), indices_(std::move(indices)), cells_(indices_.size()) {
        resize(int(indices_.size()) * elementWidth + 1, elementHeight + indexHeight);
        setFocusPolicy(Qt::NoFocus);
    }

    const QString& index(std::size_t element) const { return indices_[element]; }
    void setCell(std::size_t element, const CellState& state) {
        cells_[element] = state;
        update(QRect(int(element) * elementWidth, 0, elementWidth + 1, height()));
    }
    void clear() {
        std::fill(cells_.begin(), cells_.end(), CellState{});
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        const QFont value = pixelFont(tahoma, 15, true);
        const QFont index = pixelFont(tahoma, 11);
        const int first = std::max(0, event->rect().left() / elementWidth);
        const int last = std::min(int(cells_.size()) - 1, event->rect().right() / elementWidth);
        for (int i = first; i <= last; ++i) {
            const CellState& state = cells_[std::size_t(i)];
            const QRect box(i * elementWidth, 0, elementWidth, elementHeight);
            painter.fillRect(box, colors::markColor(state.mark, palette()));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawRect(box.adjusted(0, 0, 0, -1));
            painter.setPen(QColor::fromRgb(colors::cellText));
            painter.setFont(value);
            const QString text =
                state.value ? QString::fromStdString(inCell(*state.value)) : QStringLiteral("?!");
            painter.drawText(
                box.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                QFontMetrics(value).elidedText(text, Qt::ElideRight, elementWidth - 4));
            painter.setPen(palette().color(QPalette::WindowText));
            painter.setFont(index);
            painter.drawText(QRect(box.left(), elementHeight, elementWidth, indexHeight),
                             Qt::AlignCenter, indices_[std::size_t(i)]);
        }
    }

private:
    std::vector<QString> indices_;
    std::vector<CellState> cells_;
};

ElementRow::ElementRow(const QString& name, const QString& type, std::vector<QString> indices,
                       QWidget* parent)
    : QWidget(parent), name_(name) {
    setObjectName(QStringLiteral("array_") + name);
    caption_ =
        createLabel(QStringLiteral("arrayCaption_") + name,
                    name + QStringLiteral(": array of ") + type, pixelFont(tahoma, 14, true), this);
    caption_->setEnabled(false);
    caption_->move(0, 0);
    caption_->adjustSize();
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("arrayElements_") + name);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAccessibleName(QStringLiteral("Массив ") + name);
    strip_ = new ElementStrip(std::move(indices), scroll_);
    scroll_->setWidget(strip_);
}

void ElementRow::resizeEvent(QResizeEvent*) {
    scroll_->setGeometry(0, captionHeight, width(), height() - captionHeight);
}

void ElementRow::showElement(std::size_t element, const CellState& state) {
    strip_->setCell(element, state);
    if (state.mark == Mark::Normal) return;
    scroll_->ensureVisible(int(element) * elementWidth + elementWidth / 2, elementHeight / 2,
                           elementWidth, 0);
    const QString mark =
        state.mark == Mark::Written ? QStringLiteral(", записан") : QStringLiteral(", читается");
    scroll_->setAccessibleDescription(
        QStringLiteral("%1[%2] равно %3%4")
            .arg(name_, strip_->index(element), spokenValue(state), mark));
}

void ElementRow::clear() { strip_->clear(); }

}  // namespace swapdemo
