/*
 * Lays out a program's variables as captioned cells and passes each value or mark to the widgets
 * that show it. setProgram comes first: it picks one row, two rows or the scrolling grid, then
 * builds, names and places the cells. From then on show handles single cells, and showCalls adds
 * the call frames below the globals. arrangement_, flow_ and snap_ are shared state: layOut,
 * keepInSight, scrollTo and resizeGrid read them, so setProgram sets them before it lays anything
 * out.
 */
#include "MemoryView.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "ArrayView.h"
#include "CallFrames.h"
#include "Fonts.h"
#include "MemoryGrid.h"
#include "ObjectNames.h"
#include "Widgets.h"
#include "language/Program.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");
constexpr int cellsInRow = 3;
constexpr int captionSize = 24;

// Where a place's caption and cell stand: one row at the heights of the window as it has always
// been (the third cell one pixel lower), or one of two lower rows; in the grid, its place in the
// flow.
CellGeometry rowGeometry(std::size_t index, bool twoRows) {
    // Columns start at 6, 146 and 286; a cell is 134 wide, which leaves 6 between neighbours. With
    // two rows, index 4 is column 1 of row 1: caption at (146, 120), cell at (146, 150).
    const int left = 6 + 140 * int(index % cellsInRow);
    if (!twoRows) {
        const int top = index == 2 ? 72 : 71;
        return {{left, 37}, {left, top, 134, 81}, 40, captionSize};
    }
    const int row = int(index / cellsInRow);
    return {{left, 28 + 92 * row}, {left, 58 + 92 * row, 134, 58}, 32, captionSize};
}

// The places' captions at start-up, before a program is shown.
QString startUpName(std::size_t index) {
    static const QString names[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("T")};
    return index < std::size(names) ? names[index] : QString();
}

}  // namespace

MemoryView::MemoryView(Panel* area, std::function<void()> openCalls)
    : area_(area), openCalls_(std::move(openCalls)) {
    // arrangement_ is still OneRow here, so layOut touches neither flow_ nor the grid, which do
    // not exist yet.
    for (std::size_t index = 0; index < cellsInRow; ++index) {
        place(index).setName(startUpName(index), {});
        layOut(index);
    }
}

CellPlace& MemoryView::place(std::size_t index) {
    // Places are added in order and never removed, so an index in places_ is also the cell's
    // number. Growing the vector can move its elements: a reference returned here holds only until
    // a later call adds a place.
    while (places_.size() <= index) {
        const Cell cell = places_.size();
        places_.emplace_back(names::cellCaption(cell), names::cell(cell), area_);
    }
    return places_[index];
}

void MemoryView::layOut(std::size_t index) {
    const bool grid = arrangement_ == Arrangement::Grid;
    // In the grid, flow_ must already have an entry for the index. The parent widget is passed
    // each time because a place kept from an earlier program may have to move between the panel
    // and the grid.
    places_[index].layOut(grid ? grid::geometry(flow_[index])
                               : rowGeometry(index, arrangement_ == Arrangement::TwoRows),
                          grid ? gridCells_ : area_);
}

void MemoryView::showGrid(bool shown) {
    // Until some program needs the grid, hiding it is no reason to build it.
    if (grid_ == nullptr && !shown) return;
    if (grid_ == nullptr) {
        grid_ = new QScrollArea(area_);
        grid_->setObjectName(QStringLiteral("cellGrid"));
        grid_->setAccessibleName(QStringLiteral("Память"));
        grid_->setFrameShape(QFrame::NoFrame);
        grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid_->setGeometry(grid::room);
        grid_->viewport()->setAutoFillBackground(false);
        gridCells_ = new QWidget;
        gridCells_->setObjectName(QStringLiteral("cellGridCells"));
        frames_ = std::make_unique<CallFrames>(gridCells_, openCalls_);
        grid_->setWidget(gridCells_);
        // The grid stands at the top of a row wherever it is scrolled: no row's values lose
        // their names above the grid's edge.
        QScrollBar* bar = grid_->verticalScrollBar();
        // Rounds down to a multiple of snap_: with 50, a value of 137 becomes 100. setValue emits
        // the signal again, but the new value is a multiple, so it ends there. snap_ is read at
        // each scroll, so a new program's step applies without reconnecting.
        QObject::connect(bar, &QScrollBar::valueChanged, grid_, [this, bar](int value) {
            if (value % snap_ != 0) bar->setValue(value / snap_ * snap_);
        });
    }
    grid_->setVisible(shown);
}

void MemoryView::setProgram(const Program& program) {
    const std::size_t count = program.variableCount();
    const bool hasArrays = program.elements > 0;
    if (count == 0 && none_ == nullptr) {
        none_ = createLabel(names::noVariables, QStringLiteral("В программе нет переменных"),
                            pixelFont(tahoma, captionSize, true), area_);
        none_->setEnabled(false);
        none_->setAlignment(Qt::AlignCenter);
        // Spans the whole row of three cells, from the first one's left edge to the third one's
        // right.
        none_->setGeometry(
            rowGeometry(0, false).cell.united(rowGeometry(cellsInRow - 1, false).cell));
    }
    // A program with routines shows their calls' frames below its globals.
    const bool calls = !program.routines.empty();
    if (none_ != nullptr) none_->setVisible(count == 0 && !calls);
    // One array or routine is enough for the grid, however few the variables; otherwise up to 3
    // take one row, 4 to 6 two rows, and 7 or more the grid.
    arrangement_ = hasArrays || calls        ? Arrangement::Grid
                   : count <= cellsInRow     ? Arrangement::OneRow
                   : count <= 2 * cellsInRow ? Arrangement::TwoRows
                                             : Arrangement::Grid;
    const bool typed = arrangement_ == Arrangement::Grid ||
                       std::any_of(program.types.begin(), program.types.end(),
                                   [](Type type) { return type != Type::Integer; });
    // The frames' titles take half rows: the grid scrolls by them.
    snap_ = calls ? grid::pitch / 2 : grid::pitch;
    showGrid(arrangement_ == Arrangement::Grid);
    if (grid_ != nullptr) {
        grid_->verticalScrollBar()->setSingleStep(snap_);
        // The largest multiple of snap_ within the room's 180: 150 for steps of 50, 175 for steps
        // of 25.
        grid_->verticalScrollBar()->setPageStep(grid::room.height() / snap_ * snap_);
    }
    // The previous program's rows are deleted here, while arrays_ still holds their pointers; show
    // would otherwise pass values to them.
    for (const ArrayPlace& row : arrays_) delete row.row;
    arrays_.clear();
    if (arrangement_ == Arrangement::Grid) {
        std::vector<int> arrays;
        for (Cell cell = 0; cell < count; ++cell)
            arrays.push_back(program.array(cell) != nullptr ? arrayRows(*program.array(cell)) : 0);
        // Both lists have one entry per variable; a 0 in arrays stands for a variable that is not
        // an array.
        VariableFlow flowed =
            flowVariables({program.types.begin(), program.types.begin() + std::ptrdiff_t(count)},
                          arrays, grid::units);
        globalRows_ = flowed.rows;
        flow_ = std::move(flowed.places);
        frames_->clear();
        resizeGrid(globalRows_ * grid::pitch);
        // Another program's cells begin at the grid's top.
        grid_->verticalScrollBar()->setValue(0);
    }
    for (Cell cell = 0; cell < count; ++cell) {
        const ArrayShape* shape = program.array(cell);
        if (shape == nullptr) continue;
        ArrayView* row = arrayView(QString::fromStdString(program.variables[cell]),
                                   QString::fromStdString(program.typeNameOf(cell)), *shape,
                                   program.indexTexts(*shape), gridCells_);
        const CellGeometry geometry = grid::geometry(flow_[cell]);
        // The height stops one gap short of the next row: 2 rows give 2 * 50 - 4 = 96.
        row->setGeometry(geometry.caption.x(), geometry.caption.y(), geometry.cell.width(),
                         arrayRows(*shape) * grid::pitch - grid::unitGap);
        row->show();
        arrays_.push_back({shape->first, shape->length(), row});
    }
    // Runs past count when an earlier program had more variables, to hide the places left over. An
    // array's own place is created too but stays hidden, which keeps indices equal to cell
    // numbers.
    for (std::size_t index = 0; index < std::max(count, places_.size()); ++index) {
        const bool shown = index < count && program.array(index) == nullptr;
        if (index < count) {
            place(index).setName(
                QString::fromStdString(program.caption(index)),
                typed ? QString::fromStdString(program.typeNameOf(index)) : QString());
            layOut(index);
            show(index, CellState{});
        }
        places_[index].setVisible(shown);
    }
}

void MemoryView::resizeGrid(int used) {
    // Tall enough that the last scroll position is a row's top too.
    const int height = used - (grid::pitch - grid::captionHeight - grid::cellHeight);
    // Five rows use 250, or 248 without the space under the last cell. That is 68 beyond the room,
    // rounded up to 100 for steps of 50, so the furthest scroll position is the third row's top.
    const int beyond = std::max(0, height - grid::room.height());
    gridCells_->resize(grid::width, grid::room.height() + (beyond + snap_ - 1) / snap_ * snap_);
}

void MemoryView::showCalls(const ShownCalls& calls, const DemonstrationState& state) {
    if (arrangement_ != Arrangement::Grid) return;
    // The resize comes before the scrolling, since the scroll bar's range limits how far it can
    // go. A current frame taller than 75 is cut to its top 75 for this purpose.
    resizeGrid(frames_->show(calls, state, globalRows_ * grid::pitch));
    // The current call's title and its first cells in sight.
    if (const QRect current = frames_->current(); !current.isEmpty())
        scrollTo(current.adjusted(0, 0, 0, std::min(0, 3 * grid::pitch / 2 - current.height())));
}

void MemoryView::show(Cell cell, const CellState& state) {
    if (frames_ != nullptr)
        if (const std::optional<CallFrames::Shown> shown = frames_->showCell(cell, state);
            shown && state.mark != Mark::Normal)
            scrollTo(shown->withTitle.height() <= grid_->viewport()->height() ? shown->withTitle
                                                                              : shown->cell);
    // An array starting at cell 10 with 5 elements takes cells 10 to 14, so cell 12 is its element
    // 2.
    for (const ArrayPlace& array : arrays_)
        if (cell >= array.first && cell < array.first + array.length) {
            array.row->showElement(cell - array.first, state);
            if (state.mark != Mark::Normal) grid_->ensureWidgetVisible(array.row, 0, 0);
            return;
        }
    // Without this check place() would build new places up to the cell's number.
    if (cell >= places_.size()) return;
    CellPlace& shown = place(cell);
    shown.show(state);
    if (state.mark != Mark::Normal) keepInSight(shown);
}

void MemoryView::keepInSight(const CellPlace& marked) {
    if (arrangement_ != Arrangement::Grid) return;
    const auto itemOf = [](const CellPlace& place) { return place.bounds(); };
    const auto itemsMarked = [&](bool written) {
        QRect items;
        for (std::size_t index = 0; index < flow_.size(); ++index)
            if (places_[index].mark() == Mark::Written ||
                (!written && places_[index].mark() == Mark::Read))
                items |= itemOf(places_[index]);
        return items;
    };
    const int room = grid_->viewport()->height();
    QRect items = itemsMarked(false);
    // With marks in rows 0 and 4 the union is 248 high, more than the room's 180, so only the
    // written places count.
    if (items.height() > room) items = itemsMarked(true);
    if (items.isEmpty() || items.height() > room) items = itemOf(marked);
    scrollTo(items);
}

// Scrolls only when the part is out of sight, and then as little as whole steps allow. For a part
// from 200 to 248 with the bar at 0 and steps of 50, 68 rounds up to 100. For one taller than the
// room, std::min picks its top instead. The + 1 is there because QRect::bottom() is the last row
// inside the rectangle.
void MemoryView::scrollTo(const QRect& items) {
    const int room = grid_->viewport()->height();
    QScrollBar* bar = grid_->verticalScrollBar();
    // Rows' tops: a row's caption stands at its top.
    if (items.top() < bar->value())
        bar->setValue(items.top());
    else if (items.bottom() + 1 > bar->value() + room)
        bar->setValue(
            std::min(items.top(), (items.bottom() + 1 - room + snap_ - 1) / snap_ * snap_));
}

// Defined here because the header only declares CallFrames, and unique_ptr needs the complete type
// to delete it.
MemoryView::~MemoryView() = default;

int MemoryView::bottom() const {
    if (arrangement_ == Arrangement::Grid) return grid::room.bottom() + 1;
    // isHidden() tells whether the label itself was hidden, so the answer is right even before the
    // panel is on screen.
    int lowest = none_ != nullptr && !none_->isHidden() ? none_->geometry().bottom() + 1 : 0;
    for (const CellPlace& laid : places_)
        if (laid.isVisible()) lowest = std::max(lowest, laid.bounds().bottom() + 1);
    return lowest;
}

}  // namespace swapdemo
