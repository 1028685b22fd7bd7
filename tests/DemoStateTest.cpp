/*
 * Checks how a DemoState responds to its own operations, with no timer and no running program: the
 * highlighted line, cell values and marks, screen lines and observer calls, plus the number
 * formatting used beside it. A test that needs a state builds its own, so nothing carries over
 * between tests. Where a slot has a twin ending in _data, Qt Test calls the twin first and then
 * runs the slot once per row, so the column names and types must match the QFETCH lines.
 */
#include <QTest>

#include <climits>

#include "CoreRig.h"
#include "DemoState.h"
#include "ProgramText.h"
#include "Text.h"

using namespace swapdemo;

namespace {

// Lumps its callbacks into one tally, so a test can tell one notification from none, but not which
// kind it was.
struct CountingObserver : StateObserver {
    void ListingChanged() override { ++changes; }
    void CellChanged(Cell) override { ++changes; }
    void ScreenChanged() override { ++changes; }
    void ButtonsChanged() override { ++changes; }
    int changes = 0;
};

}  // namespace

class DemoStateTest : public QObject {
    Q_OBJECT

private slots:
    void programText() {
        QCOMPARE(ProgramText.size(), 11u);
        QCOMPARE(ProgramText[1], "var ");
        QCOMPARE(ProgramText[2], "  x, y, t: integer;");
        // Latin x and y inside the Russian strings, so the listing reads as valid Pascal.
        QVERIFY(ProgramText[4].find("'Введите x и y: '") != std::string_view::npos);
        QVERIFY(ProgramText[9].find("'Новые x и y: ',x,' ',y") != std::string_view::npos);
    }

    void highlightLine_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("0 clears") << 7 << 0 << 0;
        QTest::newRow("first") << 0 << 1 << 1;
        QTest::newRow("writeln") << 0 << 10 << 10;
        QTest::newRow("last, end.") << 0 << 11 << 11;
        QTest::newRow("7 after 6") << 6 << 7 << 7;
        QTest::newRow("12 clears") << 7 << 12 << 0;
        QTest::newRow("-1 clears") << 7 << -1 << 0;
        QTest::newRow("INT_MIN clears") << 7 << INT_MIN << 0;
        QTest::newRow("INT_MAX clears") << 7 << INT_MAX << 0;
    }
    void highlightLine() {
        QFETCH(int, before);
        QFETCH(int, n);
        QFETCH(int, highlighted);
        DemoState state(ProgramText.size());
        state.HighlightLine(before);
        state.HighlightLine(n);
        QCOMPARE(state.HighlightedLine(), highlighted);
        for (int line = 1; line <= 11; ++line) {
            const Color expected = line == highlighted ? YellowColor : WhiteColor;
            QCOMPARE(state.LineColor(line), expected);
        }
    }

    void cellsStartUndefinedOnNormal() {
        const DemoState state(ProgramText.size());
        for (const Cell cell : AllCells)
            QCOMPARE(state.CellAt(cell), (CellState{"?!", Mark::Normal}));
        QVERIFY(state.Screen().empty());
        QCOMPARE(state.HighlightedLine(), 0);
    }

    void setCellValueWithoutFlagKeepsMark() {
        DemoState state(ProgramText.size());
        state.SetCellValue(Cell::T, "5", true);
        QCOMPARE(state.CellAt(Cell::T), (CellState{"5", Mark::Written}));
        state.SetCellValue(Cell::T, "?!", false);
        QCOMPARE(state.CellAt(Cell::T), (CellState{"?!", Mark::Written}));
        // A second starting mark is needed: with Written alone, a call that set Written in spite
        // of the false flag would pass too.
        state.MarkRead(Cell::T);
        state.SetCellValue(Cell::T, "6", false);
        QCOMPARE(state.CellAt(Cell::T), (CellState{"6", Mark::Read}));
    }

    void markCell_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mark");  // the resulting mark, starting from written
        QTest::newRow("-1 read") << -1 << int(Mark::Read);
        QTest::newRow("0 normal") << 0 << int(Mark::Normal);
        QTest::newRow("1 written") << 1 << int(Mark::Written);
        QTest::newRow("2 nothing") << 2 << int(Mark::Written);
        QTest::newRow("-2 nothing") << -2 << int(Mark::Written);
        QTest::newRow("INT_MIN nothing") << INT_MIN << int(Mark::Written);
    }
    void markCell() {
        QFETCH(int, code);
        QFETCH(int, mark);
        DemoState state(ProgramText.size());
        // Done before the observer is attached, so this change stays out of the count.
        state.SetCellValue(Cell::Y, "7", true);
        CountingObserver observer;
        state.SetObserver(&observer);
        state.MarkCell(Cell::Y, code);
        QCOMPARE(state.CellAt(Cell::Y), (CellState{"7", static_cast<Mark>(mark)}));
        // Code 1 leaves the mark Written as it was and must still notify once; the count alone
        // tells that row from an ignored code such as 2.
        QCOMPARE(observer.changes, code >= -1 && code <= 1 ? 1 : 0);
        QCOMPARE(state.CellAt(Cell::X), (CellState{"?!", Mark::Normal}));
    }

    void markColors() {
        // Differs from the other two expected colours, so the Normal check shows the argument
        // itself coming back.
        constexpr Color tooltip = 0x00E1FFFF;
        QCOMPARE(MarkColor(Mark::Read, tooltip), 0x0080C2FFu);
        QCOMPARE(MarkColor(Mark::Normal, tooltip), tooltip);
        QCOMPARE(MarkColor(Mark::Written, tooltip), 0x0000FFFFu);
    }

    void screenOperations() {
        DemoState state(ProgramText.size());
        state.ScreenAdd("a");
        state.ScreenAdd("b");
        // The last index is the count less one, so a line must exist already; here 2 - 1 = 1, and
        // "b" becomes "bc".
        state.ScreenPut(state.ScreenCount() - 1, state.ScreenGet(state.ScreenCount() - 1) + "c");
        QCOMPARE(ScreenOf(state), (QStringList{"a", "bc"}));
        state.ScreenClear();
        QCOMPARE(state.ScreenCount(), 0u);
    }

    void decimalText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << "0";
        QTest::newRow("negative") << -3 << "-3";
        QTest::newRow("min") << INT_MIN << "-2147483648";
        QTest::newRow("max") << INT_MAX << "2147483647";
    }
    void decimalText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(Q(IntToStr(value)), text);
        // ~value equals -value - 1, so -3 gives "<-3|2>". The expected text is worked out in
        // qint64 because -INT_MIN does not fit an int.
        QCOMPARE(Q(FormatD("<%d|%d>", {value, ~value})),
                 QString("<%1|%2>").arg(text).arg(QString::number(-qint64(value) - 1)));
    }
};

QTEST_APPLESS_MAIN(DemoStateTest)
#include "DemoStateTest.moc"
