/*
 * Presents the demonstration's history as a table, one row per step kept, and exports the same
 * table as text and HTML. Cell texts and colours are read from the history when asked for, while
 * the row count, columns, headers, current row and count of dropped steps are copies taken at the
 * last refresh(). The history can therefore run ahead of the table, and refresh() brings the
 * copies up to date, announcing row changes to the views, or a reset when the columns no longer
 * fit.
 */
#include "TraceTableModel.h"

#include <algorithm>

#include "Colors.h"
#include "classroom/TraceColumns.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// The variables' columns' headers: their captions, a routine's under its name.
// The headers of the program's columns, the answers' aside.
std::vector<std::string> headersOf(const Program& program) {
    std::vector<std::string> headers;
    for (const TracePlace& place : traceColumns(program, false))
        headers.push_back(traceHeader(program, place));
    return headers;
}

bool contains(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

TraceTableModel::TraceTableModel(const Demonstration& demonstration, QObject* parent)
    : QAbstractTableModel(parent), demonstration_(demonstration) {
    headers_ = headersOf(demonstration_.program());
    rows_ = int(demonstration_.history().steps().size());
    current_ = currentRow();
    columns_ = traceColumns(demonstration_.program(), hasAnswers());
    dropped_ = demonstration_.history().dropped();
}

// Looks from the given row to the end, so that refresh() can pass over rows it has already looked
// at. A negative start counts as 0.
bool TraceTableModel::hasAnswers(int from) const {
    const History::Steps steps = demonstration_.history().steps();
    for (std::size_t row = std::size_t(std::max(from, 0)); row < steps.size(); ++row)
        if (!steps[row].answers.empty()) return true;
    return false;
}

int TraceTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TraceTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

// When the table is too narrow, the view takes width from these columns alone.
bool TraceTableModel::wraps(int column) const {
    const Column which = kind(column);
    return which == Column::Statement || which == Column::Output;
}

int TraceTableModel::currentRow() const {
    const History& history = demonstration_.history();
    // The last step is current until the run ends. An empty history gives 0 - 1 = -1 as well, so
    // -1 stands for no current row in both cases.
    return history.hasEnded() ? -1 : int(history.steps().size()) - 1;
}

QString TraceTableModel::text(int row, int column) const {
    return QString::fromStdString(traceText(demonstration_.program(),
                                            demonstration_.history().steps()[std::size_t(row)],
                                            columns_[std::size_t(column)]));
}

QVariant TraceTableModel::background(int row, int column) const {
    if (kind(column) == Column::Variable) {
        const HistoryStep& step = demonstration_.history().steps()[std::size_t(row)];
        const Statement& statement = demonstration_.program().statements[step.position];
        // Writes are looked at first, so a variable that a statement both reads and writes gets
        // the written colour: in "a := a + b", a is marked as written and b as read.
        if (contains(statement.writes(), variable(column)))
            return QColor::fromRgb(colors::writtenCell);
        if (contains(statement.reads(), variable(column))) return QColor::fromRgb(colors::readCell);
        return {};
    }
    // Variable cells have returned by now, so the current row's mark never covers their read and
    // write colours.
    if (row == current_ && (kind(column) == Column::Line || kind(column) == Column::Statement))
        return colors::lineColor(true);
    return {};
}

QVariant TraceTableModel::data(const QModelIndex& index, int role) const {
    // The history may have moved on while the table waits to follow it.
    if (!index.isValid() || index.row() >= rows_ ||
        std::size_t(index.row()) >= demonstration_.history().steps().size())
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return text(index.row(), index.column());
        case Qt::BackgroundRole:
            return background(index.row(), index.column());
        case Qt::ForegroundRole:
            // Black on the fixed colours, whatever the desktop's theme.
            if (background(index.row(), index.column()).isValid())
                return QColor::fromRgb(colors::text);
            return {};
        case Qt::TextAlignmentRole:
            if (const Column which = kind(index.column());
                which == Column::Line || which == Column::Variable || which == Column::Depth ||
                which == Column::Pass)
                return int(Qt::AlignCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant TraceTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // Steps keep their numbers after earlier ones are dropped: with 200 dropped, the first row
    // shows 201.
    if (orientation == Qt::Vertical) return QString::number(qsizetype(dropped_) + section + 1);
    // The columns' headers as the model last took them: the program may have changed meanwhile.
    if (std::size_t(section) < headers_.size())
        return QString::fromStdString(headers_[std::size_t(section)]);
    // headers_ leaves out the answers' columns, so a section past its end has its header made from
    // columns_.
    return QString::fromStdString(
        traceHeader(demonstration_.program(), columns_[std::size_t(section)]));
}

void TraceTableModel::refresh() {
    const History& history = demonstration_.history();
    // A long run's history lets go of its first steps: their rows go first.
    if (history.dropped() > dropped_ && history.dropped() - dropped_ <= std::size_t(rows_)) {
        // With 1000 rows and 200 steps newly dropped, rows 0 to 199 go, rows_ becomes 800, and a
        // current row of 999 becomes 799, the same step as before. current_ may fall below 0 here,
        // which the check at the end allows for.
        const int gone = int(history.dropped() - dropped_);
        beginRemoveRows({}, 0, gone - 1);
        rows_ -= gone;
        current_ -= gone;
        dropped_ = history.dropped();
        endRemoveRows();
    }
    const int rows = int(history.steps().size());
    // A step more may have answers; a step less may take the last.
    const bool answers =
        rows < rows_ ? hasAnswers() : answered() || hasAnswers(std::max(0, rows_ - 1));
    // Another program, a gap in the dropped steps or a change in the columns cannot be told as
    // rows added or removed, so the views start afresh.
    if (headers_ != headersOf(demonstration_.program()) || dropped_ != history.dropped() ||
        columns_ != traceColumns(demonstration_.program(), answers)) {
        beginResetModel();
        dropped_ = history.dropped();
        headers_ = headersOf(demonstration_.program());
        rows_ = rows;
        current_ = currentRow();
        columns_ = traceColumns(demonstration_.program(), hasAnswers());
        endResetModel();
        return;
    }
    if (rows > rows_) {
        beginInsertRows({}, rows_, rows - 1);
        // The count changes between the begin and end calls, as Qt requires, so that views see the
        // old count before and the new one after.
        rows_ = rows;
        endInsertRows();
    } else if (rows < rows_) {
        beginRemoveRows({}, rows, rows_ - 1);
        rows_ = rows;
        endRemoveRows();
    }
    const int before = current_;
    // The mark moves with the current row, so both the row that loses it and the row that gains it
    // are repainted. From 5 rows to 6 these are rows 4 and 5; at the run's end there is no new
    // one, and row 4 alone is announced. The bounds check passes over -1 and a former row that has
    // just been removed.
    current_ = currentRow();
    for (const int row : {before, current_})
        if (row >= 0 && row < rows_) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

std::vector<std::vector<QString>> TraceTableModel::cells() const {
    // One row more than the model for the headers, and one column more for the step numbers: the
    // model's cell (0, 0) lands at table[1][1].
    std::vector<std::vector<QString>> table(std::size_t(rows_) + 1);
    table[0].push_back(QStringLiteral("Шаг"));
    for (int column = 0; column < columnCount(); ++column)
        table[0].push_back(headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < rows_; ++row) {
        table[std::size_t(row) + 1].push_back(headerData(row, Qt::Vertical).toString());
        for (int column = 0; column < columnCount(); ++column)
            table[std::size_t(row) + 1].push_back(text(row, column));
    }
    return table;
}

QString TraceTableModel::toText() const {
    QStringList lines;
    for (const std::vector<QString>& row : cells()) {
        QStringList fields(row.begin(), row.end());
        lines << fields.join(u'\t');
    }
    // The last line ends with a line break too, so each row is a complete line.
    return lines.join(u'\n') + u'\n';
}

QString TraceTableModel::toHtml() const {
    const std::vector<std::vector<QString>> table = cells();
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n");
    for (std::size_t row = 0; row < table.size(); ++row) {
        html += QStringLiteral("<tr>");
        for (std::size_t column = 0; column < table[row].size(); ++column) {
            const bool header = row == 0 || column == 0;
            QString style;
            if (!header) {
                // Takes off the header row and the step column to get back to the model's own
                // indexes; header cells have no such index, so they are left out above.
                const QVariant color = background(int(row) - 1, int(column) - 1);
                if (color.isValid())
                    style = QStringLiteral(" style=\"background-color:%1\"")
                                .arg(color.value<QColor>().name());
            }
            const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
            // The texts go into a single arg() call, which fills all the places in one pass: a
            // "%1" within a cell's text is kept as it is. Escaping keeps characters such as "<" in
            // a statement from being read as markup.
            html +=
                QStringLiteral("<%1%2>%3</%1>").arg(tag, style, table[row][column].toHtmlEscaped());
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

}  // namespace swapdemo
