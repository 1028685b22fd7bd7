#include "ListingView.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include "Colors.h"
#include "Fonts.h"
#include "ListingModel.h"
#include "ObjectNames.h"

namespace swapdemo {

namespace {

// The number column and the gap beside it take this much of the listing's width, the gap at
// least the last of it.
constexpr int numbersAndGap = 45;
constexpr int narrowestNumbers = 30;
constexpr int narrowestGap = 4;

// The first characters of a line, counted as the parser counts them.
QString firstCharacters(const QString& line, std::int32_t count) {
    const QList<uint> characters = line.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                             std::clamp<qsizetype>(count, 0, characters.size()));
}

// A row: the line's text on white, or on yellow while it is the current line (the only one
// selected), or on the calls' pale blue while a call on it waits for its return, across the whole
// width of the column. The expression's row is on yellow too, as part
// of the current line, its text beneath the statement and its operation on the read colour.
class LineDelegate : public QStyledItemDelegate {
public:
    LineDelegate(QSize rowSize, QObject* parent) : QStyledItemDelegate(parent), rowSize_(rowSize) {}

    void setRowSize(QSize size) { rowSize_ = size; }
    void setIndent(int indent) { indent_ = indent; }
    int indent() const { return indent_; }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return rowSize_;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QRect row = option.rect;
        if (option.widget != nullptr) row.setRight(std::max(row.right(), option.widget->width()));
        const QVariant mark = index.data(ListingModel::markRole);
        const QString text = index.data().toString();
        const bool current = mark.isValid() || option.state.testFlag(QStyle::State_Selected);
        const QColor background = !current && index.data(ListingModel::waitingRole).isValid()
                                      ? QColor::fromRgb(colors::pendingCall)
                                      : colors::lineColor(current);
        painter->fillRect(row, background);
        painter->setFont(option.font);
        painter->setPen(QColor::fromRgb(
            index.data(ListingModel::dimmedRole).isValid() ? colors::dimmedLine : colors::text));
        QRect place = option.rect;
        if (mark.isValid()) {
            place.setLeft(place.left() + indent_);
            const QFontMetrics metrics(option.font);
            const QPoint span = mark.toPoint();
            const int from = metrics.horizontalAdvance(text.left(span.x()));
            const int to = metrics.horizontalAdvance(text.left(span.y()));
            painter->fillRect(QRect(place.left() + from, place.top(), to - from, place.height()),
                              QColor::fromRgb(colors::readCell));
        }
        const QString note = index.data(ListingModel::noteRole).toString();
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                          text.left(text.size() - note.size()));
        if (!note.isEmpty()) paintNote(painter, option, place, text, note, background);
    }

private:
    // The note after the line's text, or, where the line runs on past the listing's right edge,
    // over its end at that edge: a pass or a condition is always seen whole.
    static void paintNote(QPainter* painter, const QStyleOptionViewItem& option, QRect place,
                          const QString& text, const QString& note, const QColor& background) {
        const QFontMetrics metrics(option.font);
        const int width = metrics.horizontalAdvance(note);
        int edge = place.right();
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            edge = view->viewport()->width();
        const int end =
            place.left() + metrics.horizontalAdvance(text.left(text.size() - note.size()));
        place.setLeft(std::max(place.left(), std::min(end, edge - width)));
        place.setWidth(width);
        painter->fillRect(place, background);
        painter->setPen(QColor::fromRgb(colors::text));
        painter->drawText(place, Qt::AlignLeft | Qt::AlignVCenter, note);
    }

    QSize rowSize_;
    int indent_ = 0;
};

// The lines as a list the learner cannot select in: only the run chooses the current line.
class LineList : public QListView {
public:
    using QListView::QListView;

    // The rows laid out and the scroll ranges fitted to them now rather than later, so that the
    // listing can scroll to a row just inserted or widened.
    void layOutNow() {
        doItemsLayout();
        updateGeometries();
    }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex&,
                                                         const QEvent*) const override {
        return QItemSelectionModel::NoUpdate;
    }
};

}  // namespace

// The line numbers, faint on white, right-aligned, beside the rows they number as the list
// scrolls.
class ListingView::NumberColumn : public Panel {
public:
    NumberColumn(QWidget* parent, const QListView& list, int rowHeight)
        : Panel(names::numberColumn, parent), list_(list), rowHeight_(rowHeight) {
        setColor(QColor::fromRgb(colors::white));
        setChildrenAccessible(false);
    }

    // The rows, and the one among them that is not a line, -1 for none.
    void setCount(int count, int extraRow = -1) {
        count_ = count;
        extraRow_ = extraRow;
        update();
    }
    // The line chosen for a run to it, 0 for none.
    void setTarget(int line) {
        target_ = line;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        Panel::paintEvent(event);
        QPainter painter(this);
        painter.setClipRect(0, 0, width(), list_.viewport()->height());
        painter.setPen(QColor::fromRgb(colors::lineNumber));
        const int offset = list_.verticalScrollBar()->value();
        for (int row = std::max(0, offset / rowHeight_); row < count_; ++row) {
            const QRect place(0, row * rowHeight_ - offset, width(), rowHeight_);
            if (place.top() >= height()) break;
            if (row == extraRow_) continue;
            const int number = extraRow_ >= 0 && row > extraRow_ ? row : row + 1;
            if (number == target_) {
                painter.fillRect(place, QColor::fromRgb(colors::readCell));
                painter.setPen(QColor::fromRgb(colors::text));
            }
            painter.drawText(place, Qt::AlignRight | Qt::AlignTop, QString::number(number));
            painter.setPen(QColor::fromRgb(colors::lineNumber));
        }
    }

private:
    const QListView& list_;
    const int rowHeight_;
    int count_ = 0;
    int extraRow_ = -1;
    int target_ = 0;
};

ListingView::ListingView(QWidget* parent)
    : Panel(names::listing, parent), model_(new ListingModel(this)) {
    setBevel(Bevel::Raised);
    const QFont font = pixelFont(QStringLiteral("Tahoma"), 24, true);
    rowHeight_ = QFontMetrics(font).height();

    auto* code = new Panel(names::codeColumn, this);
    list_ = new LineList(code);
    list_->setObjectName(names::listingLines);
    list_->setFont(font);
    list_->setModel(model_);
    list_->setItemDelegate(new LineDelegate(QSize(0, rowHeight_), list_));
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setAutoScroll(false);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setAccessibleName(QStringLiteral("Программа"));
    list_->viewport()->installEventFilter(this);
    QPalette white = list_->palette();
    white.setColor(QPalette::Base, QColor::fromRgb(colors::white));
    list_->setPalette(white);
    auto* fill = new QHBoxLayout(code);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(list_);

    numbers_ = new NumberColumn(this, *list_, rowHeight_);
    numbers_->setFont(font);
    gap_ = new Panel(names::gapColumn, this);
    for (Panel* white : {gap_, code}) white->setColor(QColor::fromRgb(colors::white));
    connect(list_->verticalScrollBar(), &QScrollBar::valueChanged, numbers_,
            qOverload<>(&QWidget::update));

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(1, 1, 1, 1);  // inside the bevel
    columns->setSpacing(0);
    columns->addWidget(numbers_);
    columns->addWidget(gap_);
    columns->addWidget(code, 1);
    setLines({});
}

void ListingView::setLines(const std::vector<std::string>& lines) {
    current_ = 0;
    setTargetLine(0);
    model_->setLines(lines);
    const QFontMetrics metrics(list_->font());
    longestLine_ = 0;
    for (const QString& line : model_->lines())
        longestLine_ = std::max(longestLine_, metrics.horizontalAdvance(line));
    fitRows();
    // Three-digit line numbers widen the number column into the gap; two digits stand in it as
    // they always have.
    const int numberWidth =
        lines.size() < 100
            ? narrowestNumbers
            : std::max(narrowestNumbers, metrics.horizontalAdvance(QString::number(lines.size())));
    numbers_->setFixedWidth(numberWidth);
    gap_->setFixedWidth(std::max(narrowestGap, numbersAndGap - numberWidth));
    list_->scrollToTop();
    list_->horizontalScrollBar()->setValue(0);
}

void ListingView::setPasses(const std::vector<LoopPass>& passes) { model_->setPasses(passes); }

void ListingView::setCalls(const std::vector<std::int32_t>& waiting,
                           const std::optional<ShownReturn>& returned) {
    model_->setCalls(waiting, returned);
}

int ListingView::lineCount() const { return int(model_->lines().size()); }

void ListingView::setTargetLine(std::int32_t line) {
    target_ = line >= 1 && line <= model_->lines().size() ? line : 0;
    model_->setTarget(target_);
    numbers_->setTarget(target_);
}

bool ListingView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex row = list_->indexAt(press->position().toPoint());
        if (row.isValid() && model_->lineOf(row.row()) != 0) {
            const int line = model_->lineOf(row.row());
            setTargetLine(line == target_ && press->button() == Qt::LeftButton ? 0 : line);
        }
    }
    return Panel::eventFilter(watched, event);
}

void ListingView::fitRows() {
    auto* delegate = static_cast<LineDelegate*>(list_->itemDelegate());
    int widest = longestLine_;
    if (const std::optional<ShownExpression>& shown = model_->expression())
        widest = std::max(
            widest,
            delegate->indent() +
                QFontMetrics(list_->font()).horizontalAdvance(QString::fromStdString(shown->text)));
    delegate->setRowSize(QSize(widest, rowHeight_));
    numbers_->setCount(model_->rowCount(), model_->expressionRow());
    static_cast<LineList*>(list_)->layOutNow();
}

void ListingView::setCurrentLine(std::int32_t line, std::int32_t column, std::int32_t endColumn,
                                 const std::optional<ShownExpression>& shown,
                                 const std::optional<ShownBranch>& branch) {
    current_ = line >= 1 && line <= model_->lines().size() ? line : 0;
    const bool hadExpression = model_->expression().has_value();
    if (current_ != 0 && shown) {
        const QString text = model_->lines()[current_ - 1];
        static_cast<LineDelegate*>(list_->itemDelegate())
            ->setIndent(
                QFontMetrics(list_->font()).horizontalAdvance(firstCharacters(text, column - 1)));
    }
    model_->setExpression(current_, shown);
    model_->setBranch(current_, branch);
    if (hadExpression || shown) fitRows();
    if (current_ == 0) {
        list_->selectionModel()->clearSelection();
        return;
    }
    list_->selectionModel()->select(model_->index(current_ - 1),
                                    QItemSelectionModel::ClearAndSelect);
    bringIntoSight(current_, column, endColumn);
}

void ListingView::bringIntoSight(std::int32_t line, std::int32_t column, std::int32_t endColumn) {
    // Down or up only as far as the line, its expression, and one or two around them need.
    const std::optional<ShownExpression>& shown = model_->expression();
    const int height = rowHeight_ * (shown ? 2 : 1);
    QScrollBar* vertical = list_->verticalScrollBar();
    const int view = list_->viewport()->height();
    const int margin = std::clamp((view - height) / 2, 0, 2 * rowHeight_);
    const int top = (line - 1) * rowHeight_;
    if (top - margin < vertical->value())
        vertical->setValue(top - margin);
    else if (top + height + margin > vertical->value() + view)
        vertical->setValue(top + height + margin - view);

    // Sideways only for a statement, or the operation of its expression, that would end beyond
    // the column's right edge.
    const QString text = model_->lines()[line - 1];
    const QFontMetrics metrics(list_->font());
    const int width = list_->viewport()->width();
    int start = metrics.horizontalAdvance(firstCharacters(text, column - 1));
    int end =
        metrics.horizontalAdvance(endColumn > 0 ? firstCharacters(text, endColumn - 1) : text);
    if (shown) {
        const QString expression = QString::fromStdString(shown->text);
        const int indent = static_cast<LineDelegate*>(list_->itemDelegate())->indent();
        start = indent + metrics.horizontalAdvance(expression.left(int(shown->markBegin)));
        end = indent + metrics.horizontalAdvance(expression.left(int(shown->markEnd)));
    }
    const int room = 2 * metrics.averageCharWidth();
    list_->horizontalScrollBar()->setValue(
        end <= width ? 0 : std::min(start - room, end - width + room));
}

}  // namespace swapdemo
