#pragma once

// Checks of the real main window against the core it mirrors.

#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "Panel.h"
#include "ShippedLessons.h"
#include "values/Written.h"

inline QColor rgb(QRgb value) { return QColor::fromRgb(value); }

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
inline double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The listing's lines as its view shows them.
inline QStringList shownListing(const swapdemo::MainWindow& window) {
    const QAbstractItemModel& model =
        *swapdemo::testkit::find<QListView>(window, swapdemo::names::listingLines)->model();
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) lines << model.index(row, 0).data().toString();
    return lines;
}

// The line the listing shows current, from 1, 0 for none: the one line it selects.
inline int shownCurrentLine(const swapdemo::MainWindow& window) {
    const QModelIndexList selected =
        swapdemo::testkit::find<QListView>(window, swapdemo::names::listingLines)
            ->selectionModel()
            ->selectedIndexes();
    if (selected.size() > 1) return -1;
    return selected.isEmpty() ? 0 : selected.front().row() + 1;
}

// The current line whole in the listing's sight, with the rows around it where there are any,
// and the statement under way on it whole, scrolled sideways to where it stands (its beginning,
// where it is wider than the sight); a statement taken apart, its expression's row under the
// line, beneath the statement, and the operation carried out next.
inline void verifyCurrentInSight(const swapdemo::MainWindow& window) {
    using namespace swapdemo;
    auto* view = testkit::find<QListView>(window, names::listingLines);
    const DemonstrationState& state = window.demonstration().state();
    if (state.highlightedLine() == 0) return;
    const int row = state.highlightedLine() - 1;
    const QRect sight = view->viewport()->rect();
    const int rows = view->model()->rowCount();
    for (const int near : {row - 1, row, row + 1}) {
        if (near < 0 || near >= rows) continue;
        const QRect place = view->visualRect(view->model()->index(near, 0));
        QVERIFY2(place.top() >= sight.top() && place.bottom() <= sight.bottom(),
                 qPrintable(
                     QStringLiteral("row %1 out of sight at line %2").arg(near + 1).arg(row + 1)));
    }
    const Statement& statement =
        window.demonstration().program().statements.at(*state.currentStatement());
    const QString line = view->model()->index(row, 0).data().toString();
    const QFontMetrics metrics(view->font());
    const int left = view->visualRect(view->model()->index(row, 0)).left();
    const auto at = [&](std::int32_t column) {
        return left + metrics.horizontalAdvance(
                          column > 0 ? QString::fromUcs4(reinterpret_cast<const char32_t*>(
                                                             line.toUcs4().constData()),
                                                         column - 1)
                                     : line);
    };
    const std::optional<ShownExpression>& shown = state.shownExpression();
    if (!shown) {
        const bool fits = at(statement.endColumn) - at(statement.column) <= sight.width();
        QVERIFY2(
            at(statement.column) >= 0 && (fits ? at(statement.endColumn) <= sight.right() + 1
                                               : at(statement.column) < sight.width() / 2),
            qPrintable(QStringLiteral("line %1: the statement from %2 to %3 px, the sight %4 px")
                           .arg(row + 1)
                           .arg(at(statement.column))
                           .arg(at(statement.endColumn))
                           .arg(sight.width())));
        return;
    }
    const QModelIndex expression = view->model()->index(row + 1, 0);
    const QString text = expression.data().toString();
    QCOMPARE(text, QString::fromStdString(shown->text));
    QCOMPARE(view->visualRect(expression).height(),
             view->visualRect(view->model()->index(row, 0)).height());
    const int from =
        at(statement.column) + metrics.horizontalAdvance(text.left(int(shown->markBegin)));
    const int to = at(statement.column) + metrics.horizontalAdvance(text.left(int(shown->markEnd)));
    QVERIFY2(from >= 0 &&
                 (to - from <= sight.width() ? to <= sight.right() + 1 : from < sight.width() / 2),
             qPrintable(QStringLiteral("line %1: the operation from %2 to %3 px, the sight %4 px")
                            .arg(row + 1)
                            .arg(from)
                            .arg(to)
                            .arg(sight.width())));
}

// Every widget shows exactly what the core's state says.
inline void verifyMirror(const swapdemo::MainWindow& window) {
    using namespace swapdemo;
    using testkit::find;
    const DemonstrationState& state = window.demonstration().state();
    QCOMPARE(shownCurrentLine(window), state.highlightedLine());
    // One cell per variable but an array, whose elements have a row of their own, and none
    // beyond.
    const Program& program = window.demonstration().program();
    const std::size_t count = program.variableCount();
    // A cell shows its store's value, "?!" for none, on the colour of its mark.
    const auto verifyCell = [&](const Panel& panel, const CellState& cell) {
        QCOMPARE(panel.caption(),
                 cell.value ? QString::fromStdString(inCell(*cell.value)) : QString("?!"));
        // The normal mark: the tooltip colour, or a pale one of our own where that is dark.
        const QColor toolTip = window.palette().color(QPalette::ToolTipBase);
        QColor expected = toolTip.lightnessF() >= 0.75 ? toolTip : rgb(0xFFFFE1);
        if (cell.mark == Mark::Read) expected = rgb(0xFFC280);
        if (cell.mark == Mark::Written) expected = rgb(0xFFFF00);
        QCOMPARE(panel.color(), std::optional<QColor>(expected));
    };
    for (Cell cell = 0; cell < std::max<std::size_t>(count, 3); ++cell) {
        auto* panel = find<Panel>(window, names::cell(cell));
        const bool shown = cell < count && program.array(cell) == nullptr;
        QCOMPARE(!panel->isHidden(), shown);
        if (!shown) continue;
        verifyCell(*panel, state.cell(cell));
        if (QTest::currentTestFailed()) return;
    }
    // A box per call shown, titled with its call, its cells as the state shows their stores;
    // the calls folded under them one line.
    const ShownCalls& calls = state.shownCalls();
    QList<QWidget*> boxes = window.findChildren<QWidget*>(QRegularExpression("^callFrame\\d+$"));
    QCOMPARE(boxes.size(), qsizetype(calls.frames.size()));
    for (const ShownFrame& frame : calls.frames) {
        const QString depth = QString::number(frame.depth);
        QVERIFY(find<QWidget>(window, "callFrame" + depth)->isVisible());
        QCOMPARE(find<QLabel>(window, "callTitle" + depth)->text(),
                 QString::fromStdString(frame.title));
        for (std::size_t i = 0; i < frame.cells.size(); ++i)
            if (!frame.cells[i].array) {
                verifyCell(*find<Panel>(window, QString("frameCell%1_%2").arg(depth).arg(i + 1)),
                           state.cell(frame.cells[i].store));
                if (QTest::currentTestFailed()) return;
            }
    }
    auto* fold = window.findChild<QPushButton*>("openCalls");
    QCOMPARE(fold != nullptr && fold->isVisible(), calls.folded > 0);
    if (calls.folded > 0)
        QCOMPARE(fold->accessibleName(), QString::fromStdString(calls.foldedText));
    QStringList lines;
    for (const std::string& line : state.consoleLines()) lines << QString::fromStdString(line);
    QCOMPARE(find<QPlainTextEdit>(window, names::console)->toPlainText(), lines.join('\n'));
    for (const Button button : allButtons)
        QCOMPARE(testkit::button(window, button)->isEnabled(), state.isEnabled(button));
    QCOMPARE(find<QTimer>(window, names::autoStepTimer)->isActive(),
             window.demonstration().isAuto());
}
