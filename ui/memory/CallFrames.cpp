/*
 * Builds the widgets for the calls under way and passes cell states on to them. show() drops the
 * old boxes, stacks a new one for each frame from the top down, adds a fold line if calls are
 * folded, and returns the height it reached. Along the way addFrame() fills targets_, which ties a
 * store to the place or array element that shows it. showCell() looks stores up in that list by
 * binary search, so show() sorts it before the first search.
 */
#include "CallFrames.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

#include "ArrayView.h"
#include "Colors.h"
#include "Fonts.h"
#include "MemoryGrid.h"
#include "Widgets.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
// The cells stand this far inside their frame's border.
constexpr int inset = 4;
// A frame's title takes half a row, its cells whole rows below it; its box begins this far
// below its top.
constexpr int boxTop = 2;
constexpr int titleRow = grid::pitch / 2;
constexpr int titleHeight = titleRow - boxTop - 1;
constexpr int titleSize = 14;

// A frame's box: its border and its title strip, in the calls' colour for the current call.
class FrameBox : public QWidget {
public:
    FrameBox(bool current, QWidget* parent) : QWidget(parent), current_(current) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect box = rect().adjusted(0, 0, -1, -1);
        painter.fillRect(QRect(0, 0, width(), titleHeight),
                         QColor::fromRgb(current_ ? colors::currentCall : colors::pendingCall));
        painter.setPen(
            QPen(QColor::fromRgb(current_ ? colors::currentCallBorder : colors::callBorder),
                 current_ ? 2 : 1));
        // A pen two pixels wide paints the pixel before its coordinate and the one at it, so the
        // current call's border moves in by one at the left and top; unmoved, half of it would be
        // cut off there.
        painter.drawRect(current_ ? box.adjusted(1, 1, 0, 0) : box);
    }

private:
    bool current_;
};

}  // namespace

CallFrames::CallFrames(QWidget* grid, std::function<void()> open)
    : grid_(grid), open_(std::move(open)) {}

// The boxes and the fold button are children of the grid widget, which deletes them with itself.
CallFrames::~CallFrames() = default;

void CallFrames::clear() {
    // Deleting a box deletes the widgets inside it, so places_ and targets_, which point at them,
    // are emptied in the same go. The fold button stands in the grid itself and is kept for the
    // next show().
    for (QWidget* box : boxes_) delete box;
    boxes_.clear();
    places_.clear();
    targets_.clear();
    if (fold_ != nullptr) fold_->hide();
}

int CallFrames::show(const ShownCalls& calls, const DemonstrationState& state, int top) {
    clear();
    int bottom = top;
    // The end of one frame is the top of the next. Frames with two rows and one row of cells and a
    // fold line end three title rows and three pitches below top.
    for (std::size_t k = 0; k < calls.frames.size(); ++k)
        bottom = addFrame(calls.frames[k], k == 0, bottom);
    if (calls.folded > 0) {
        if (fold_ == nullptr) {
            fold_ = new QPushButton(grid_);
            fold_->setObjectName(QStringLiteral("openCalls"));
            fold_->setFlat(true);
            fold_->setFont(pixelFont(tahoma, titleSize));
            fold_->setCursor(Qt::PointingHandCursor);
            fold_->setToolTip(QStringLiteral("Показать эти вызовы"));
            QObject::connect(fold_, &QPushButton::clicked, grid_, [this] { open_(); });
        }
        const QString text = QString::fromStdString(calls.foldedText);
        fold_->setText(text + QStringLiteral(" …"));
        fold_->setAccessibleName(text);
        fold_->setGeometry(inset, bottom + boxTop, grid::width - 2 * inset, titleHeight);
        bottom += titleRow;
    }
    if (fold_ != nullptr) fold_->setVisible(calls.folded > 0);
    // addFrame() appends in the order of the frames; showCell() needs the order of the stores. The
    // loop below may call showCell() because that reads targets_ without changing it.
    std::sort(targets_.begin(), targets_.end(),
              [](const Target& a, const Target& b) { return a.store < b.store; });
    for (const Target& target : targets_) showCell(target.store, state.cell(target.store));
    return bottom;
}

int CallFrames::addFrame(const ShownFrame& frame, bool current, int top) {
    std::vector<Type> types;
    std::vector<int> arrays;
    for (const FrameCell& cell : frame.cells) {
        types.push_back(cell.type);
        arrays.push_back(cell.array ? arrayRows(*cell.array) : 0);
    }
    // flow.places[i] answers to frame.cells[i], so types and arrays must get one entry for each
    // cell; an array length of 0 rows stands for a plain variable.
    const VariableFlow flow = flowVariables(types, arrays, grid::units);
    const int height = titleRow + flow.rows * grid::pitch;
    auto* box = new FrameBox(current, grid_);
    box->setObjectName(QStringLiteral("callFrame%1").arg(frame.depth));
    const QString title = QString::fromStdString(frame.title);
    box->setAccessibleName(QStringLiteral("Вызов %1, глубина %2%3")
                               .arg(title)
                               .arg(frame.depth)
                               .arg(current ? QStringLiteral(", текущий") : QString()));
    // The gap of boxTop is taken from the frame's own height, so the box's lower edge falls
    // exactly on the top + height returned below.
    box->setGeometry(0, top + boxTop, grid::width, height - boxTop);
    boxes_.push_back(box);
    auto* caption = createLabel(QStringLiteral("callTitle%1").arg(frame.depth), title,
                                pixelFont(tahoma, titleSize, true), box);
    caption->setGeometry(inset + 4, 0, grid::width - 2 * inset - 100, titleHeight);
    auto* depth =
        createLabel(QStringLiteral("callDepth%1").arg(frame.depth),
                    QStringLiteral("глубина %1").arg(frame.depth), pixelFont(tahoma, 12), box);
    depth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    depth->setGeometry(grid::width - inset - 4 - 96, 0, 96, titleHeight);
    // Black on the strip's fixed colour, whatever the desktop's theme.
    for (QLabel* label : {caption, depth}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(colors::text));
        label->setPalette(palette);
    }
    // The cells' rows, in the box's own coordinates.
    const int cells = titleRow - boxTop;
    for (std::size_t i = 0; i < frame.cells.size(); ++i) {
        const FrameCell& cell = frame.cells[i];
        CellGeometry place = grid::geometry(flow.places[i], inset);
        place.caption.ry() += cells;
        place.cell.translate(0, cells);
        const QString name = QString::fromStdString(cell.caption);
        const QString type = QString::fromStdString(cell.typeName);
        if (cell.array) {
            ArrayView* elements = arrayView(name, type, *cell.array, cell.indices, box);
            elements->setGeometry(place.caption.x(), place.caption.y(), place.cell.width(),
                                  arrayRows(*cell.array) * grid::pitch - grid::unitGap);
            // An array's elements lie in consecutive stores: with first 10 and length 3, stores
            // 10, 11 and 12 lead to elements 0, 1 and 2 of the same view.
            for (std::size_t k = 0; k < cell.array->length(); ++k)
                targets_.push_back({cell.array->first + k, box, nullptr, elements, k});
            continue;
        }
        const QString id = QStringLiteral("%1_%2").arg(frame.depth).arg(i + 1);
        places_.push_back(std::make_unique<CellPlace>(QStringLiteral("frameCellCaption") + id,
                                                      QStringLiteral("frameCell") + id, box));
        places_.back()->setName(name, type);
        places_.back()->layOut(place, box);
        targets_.push_back({cell.store, box, places_.back().get(), nullptr, 0});
    }
    // Shown after its children are built, so that they appear with it: Qt keeps a child added to a
    // parent already visible hidden until that child is shown itself.
    box->show();
    return top + height;
}

std::optional<CallFrames::Shown> CallFrames::showCell(Cell store, const CellState& state) {
    // One store may stand in several frames, so this finds a range, not a single target. An empty
    // range leaves shown without a value.
    const auto [from, to] =
        std::equal_range(targets_.begin(), targets_.end(), Target{store},
                         [](const Target& a, const Target& b) { return a.store < b.store; });
    std::optional<Shown> shown;
    for (auto target = from; target != to; ++target) {
        const QRect box = target->box->geometry();
        QRect bounds;
        if (target->place != nullptr) {
            target->place->show(state);
            bounds = target->place->bounds().translated(box.topLeft());
        } else {
            target->row->showElement(target->element, state);
            bounds = target->row->geometry().translated(box.topLeft());
        }
        // The place's bounds are moved from the box's coordinates to the grid's, then stretched to
        // the frame's top left corner. A box at (0, 102) and a 60 by 40 cell at (4, 150) give a
        // withTitle of 64 by 90 from (0, 100).
        shown = Shown{bounds, bounds.united(QRect(box.left(), box.top() - boxTop, 1, 1))};
    }
    return shown;
}

// The front box is the current call's because show() adds frames[0] first.
QRect CallFrames::current() const { return boxes_.empty() ? QRect() : boxes_.front()->geometry(); }

}  // namespace swapdemo
