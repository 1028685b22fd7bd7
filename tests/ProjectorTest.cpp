// The projector's keys on a screen the test chooses (offscreen, from a screen description file,
// at the desktop scale the file gives): zoom, full screen and the presenter's Page Down. The zoom
// steps the test expects for the screen, worked out by hand, come in PROJECTOR_ZOOMS as "home
// largest": where the window starts and the largest step whose window fits.

#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>

#include "Application.h"
#include "Beep.h"
#include "FlowchartView.h"
#include "FlowchartWindow.h"
#include "InputDialog.h"
#include "ProgramSource.h"
#include "TraceWindow.h"
#include "WindowChecks.h"
#include "layout/Zoom.h"

using namespace swapdemo;
using testkit::find;

namespace {

int beeps = 0;
void countBeep() { ++beeps; }

// The window's client area in device pixels.
QSize deviceSize(const QWidget& window) {
    return (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
}

// The window's frame, title bar included, in the screen's own pixels.
QRect nativeFrame(const QWidget& window) {
    const QPlatformWindow* platform = window.windowHandle()->handle();
    return platform->geometry().marginsAdded(platform->frameMargins());
}

// A part of the window, in the screen's own pixels.
QRect nativeRectOf(const QWidget& part) {
    const QWidget& window = *part.window();
    const QRect client = window.windowHandle()->handle()->geometry();
    const double ratio = client.width() / double(window.width());
    const QPoint at = part.mapTo(&window, QPoint(0, 0));
    return {client.topLeft() + (QPointF(at) * ratio).toPoint(),
            (QSizeF(part.size()) * ratio).toSize()};
}

QRect nativeAvailable(const QWidget& window) {
    return window.screen()->handle()->availableGeometry();
}

// Every part of the window but the console is clear of another window's frame: the listing, the
// cells above the console, the task and the button strips (within the pixel that a fractional
// zoom rounds); both are wholly on the screen.
bool clearOfWindow(const QWidget& window, const QRect& other) {
    const QRect console = nativeRectOf(*find<QWidget>(window, names::consoleArea));
    QRect cells = nativeRectOf(*find<QWidget>(window, names::memoryAndConsole));
    cells.setBottom(console.top() - 1);
    for (const QRect& part : {nativeRectOf(*find<QWidget>(window, names::listing)), cells,
                              nativeRectOf(*find<QWidget>(window, names::taskStrip)),
                              nativeRectOf(*find<QWidget>(window, names::buttonStrip))})
        if (part.adjusted(1, 1, -1, -1).intersects(other)) return false;
    const QRect area = nativeAvailable(window);
    return area.contains(other) && area.contains(nativeFrame(window));
}

}  // namespace

class ProjectorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepareApplication();
        setBeepHandler(&countBeep);
        // The desktop's own scale, before the program has touched the screen.
        desktop = QGuiApplication::primaryScreen()->devicePixelRatio();
        const QStringList zooms = qEnvironmentVariable("PROJECTOR_ZOOMS").split(' ');
        QCOMPARE(zooms.size(), 2);
        home = zooms[0].toInt();
        largest = zooms[1].toInt();
    }

    void init() {
        QVERIFY((window = testkit::openMainWindow()));
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        beeps = 0;
    }
    void cleanup() {
        // The factor belongs to the screen, which outlives the window.
        window.reset();
        // Closed, the program gives the screen its desktop scale back.
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), desktop);
    }

    // The window starts at its home step: 100 %, or the largest step that fits below it where the
    // desktop's own scale makes the 100 % window too large for the screen.
    void startUp() {
        QCOMPARE(window->projector().zoom(), home);
        verifyZoom(home);
    }

    void zoomKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("zoom");
        const auto capped = [this](int zoom) { return std::max(home, std::min(zoom, largest)); };
        // One step down, as the steps are written out here, but not below home.
        const auto down = [this](int zoom) {
            const int steps[] = {50, 67, 75, 90, 100, 125, 150, 175, 200, 250, 300};
            int below = steps[0];
            for (const int step : steps)
                if (step < zoom) below = step;
            return std::max(home, below);
        };
        QTest::newRow("nothing pressed") << "" << home;
        QTest::newRow("Ctrl+Plus") << "Ctrl+Plus" << capped(125);
        QTest::newRow("Ctrl+=") << "Ctrl+=" << capped(125);
        QTest::newRow("keypad plus") << "Ctrl+KeypadPlus" << capped(125);
        QTest::newRow("twice") << "Ctrl+Plus Ctrl+=" << capped(150);
        QTest::newRow("up to the cap")
            << QString("Ctrl+Plus ").repeated(12).trimmed() << capped(300);
        QTest::newRow("Ctrl+Minus") << "Ctrl+Plus Ctrl+Plus Ctrl+Minus" << down(capped(150));
        QTest::newRow("not below home") << "Ctrl+Minus Ctrl+Minus" << home;
        QTest::newRow("Ctrl+0") << "Ctrl+Plus Ctrl+Plus Ctrl+0" << home;
        QTest::newRow("Ctrl+wheel")
            << "Ctrl+WheelUp Ctrl+WheelUp Ctrl+WheelDown" << down(capped(150));
        QTest::newRow("Plus alone") << "Plus" << home;
        QTest::newRow("a wheel without Ctrl") << "WheelUp" << home;
    }
    void zoomKeys() {
        QFETCH(QString, keys);
        QFETCH(int, zoom);
        // The keys work wherever the focus is, the screen box included.
        find<QPlainTextEdit>(*window, names::console)->setFocus();
        for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) send(key);
        QCOMPARE(window->projector().zoom(), zoom);
        verifyZoom(zoom);
    }

    // Zoomed in and back out, the window is exactly where it was; near the screen's top left
    // corner, the zoomed frame stays on the screen, title bar included.
    void zoomReturnsWhereItWas_data() {
        QTest::addColumn<QPoint>("at");  // the frame's offset from the available area's corner
        QTest::newRow("centred") << QPoint(-1, -1);
        QTest::newRow("near the top left") << QPoint(3, 2);
        QTest::newRow("near the bottom right") << QPoint(-3, -2);
    }
    void zoomReturnsWhereItWas() {
        QFETCH(QPoint, at);
        if (largest == home) QSKIP("no larger step fits this screen");
        const QRect area = nativeAvailable(*window);
        if (at != QPoint(-1, -1)) {
            // Moved as the learner would, by its frame.
            const QRect frame = nativeFrame(*window);
            const QPoint corner =
                at.x() >= 0 ? area.topLeft() + at
                            : area.bottomRight() + at - QPoint(frame.width(), frame.height());
            window->move((QPointF(corner) / window->devicePixelRatioF()).toPoint());
            settle();
        }
        const QRect before = nativeFrame(*window);
        for (int cycle = 0; cycle < 3; ++cycle) {
            send("Ctrl+Plus");
            send("Ctrl+Plus");
            QVERIFY(area.contains(nativeFrame(*window)));
            send("Ctrl+Minus");
            send("Ctrl+Minus");
            QCOMPARE(nativeFrame(*window), before);
        }
    }
    // Every size of the layout is the zoom times its own, drawn at the zoomed resolution.
    void layoutAtZoom_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {125, 200, 300})
            QTest::newRow(qPrintable(QString::number(zoom))) << zoom;
    }
    void layoutAtZoom() {
        QFETCH(int, zoom);
        window->projector().zoomTo(zoom);
        const double z = desktop * zoom / 100.0;
        QVERIFY(std::abs(window->devicePixelRatioF() - z) < 1e-4);
        const QImage picture = window->grab().toImage();
        QCOMPARE(picture.size(), QSize(std::lround(882 * z), std::lround(541 * z)));
        const struct {
            const char* name;
            QRect at100;
        } areas[] = {
            {names::taskStrip, {4, 27, 874, 27}},
            {names::listing, {4, 54, 448, 444}},
            {names::memoryAndConsole, {452, 54, 426, 444}},
            {names::buttonStrip, {4, 498, 874, 42}},
        };
        for (const auto& area : areas) {
            auto* widget = find<QWidget>(*window, area.name);
            const QRect inWindow(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
            QCOMPARE(inWindow.size(), area.at100.size());
            // Device pixels: z times the window's own, rounded, so neighbours meet exactly.
            const QRectF device(QPointF(inWindow.topLeft()) * z, QSizeF(inWindow.size()) * z);
            QVERIFY(std::abs(device.width() - area.at100.width() * z) <= 1);
            QVERIFY(std::abs(device.height() - area.at100.height() * z) <= 1);
        }
        for (const Button button : allButtons) {
            const QPushButton* widget = testkit::button(*window, button);
            QCOMPARE(widget->icon().pixmap(QSize(24, 24), widget->devicePixelRatioF()).size(),
                     QSize(std::lround(24 * z), std::lround(24 * z)));
        }
        const QWidget* cell = find<QWidget>(*window, names::cell(X));
        QVERIFY(std::abs(cell->font().pixelSize() * cell->devicePixelRatioF() - 40 * z) < 1e-3);
        // The listing's white column and the memory panel's bevel touch: no background between.
        const int y = std::lround(200 * z);
        const QPoint joint =
            find<QWidget>(*window, names::memoryAndConsole)->mapTo(window.get(), QPoint(0, 0));
        const QColor left = picture.pixelColor(std::lround(joint.x() * z) - 1 - std::lround(z), y);
        QCOMPARE(left, rgb(0xFFFFFF));
    }

    void fullScreen_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("F11 again") << "F11";
        QTest::newRow("Escape") << "Escape";
    }
    void fullScreen() {
        QFETCH(QString, leave);
        if (largest > home) send("Ctrl+Plus");
        const int zoom = window->projector().zoom();
        const QRect frame = nativeFrame(*window);
        send("F11");
        QVERIFY(window->projector().isFullScreen());
        const QPlatformScreen* screen = window->screen()->handle();
        const double factor =
            std::min(screen->geometry().width() / 882.0, screen->geometry().height() / 541.0) *
            screen->devicePixelRatio();
        QVERIFY(std::abs(window->devicePixelRatioF() - factor) < 1e-4);
        QTRY_COMPARE(window->isFullScreen(), true);
        auto* body = find<QWidget>(*window, names::body);
        QCOMPARE(body->size(), QSize(882, 541));
        QVERIFY(std::abs(body->x() * 2 + 882 - window->width()) <= 1);
        QVERIFY(std::abs(body->y() * 2 + 541 - window->height()) <= 1);
        // The zoom keys do nothing in full screen, now or later.
        send("Ctrl+Plus");
        send("Ctrl+Minus");
        send("Ctrl+0");
        QVERIFY(std::abs(window->devicePixelRatioF() - factor) < 1e-4);
        send(leave);
        QVERIFY(!window->projector().isFullScreen());
        QTRY_COMPARE(window->isFullScreen(), false);
        QCOMPARE(window->projector().zoom(), zoom);
        QVERIFY(std::abs(window->devicePixelRatioF() - desktop * zoom / 100.0) < 1e-4);
        // The window manager gives the window its size back in its own time on a loaded machine.
        QTRY_COMPARE(window->size(), QSize(882, 541));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(body->pos(), QPoint(0, 0));
        QTRY_COMPARE(nativeFrame(*window), frame);
        send("Escape");  // outside full screen, nothing
        QVERIFY(!window->projector().isFullScreen());
    }

    // The trace table in its own window, at home and at the largest step: it and the window,
    // frames included, wholly on the screen; clear of the window but for the console, whose lines
    // it repeats, so that the listing and the cells stay in sight; its newest row in sight. The
    // window neither moves nor changes size for it, and the table follows a zoom. In full screen
    // it goes over the console.
    void tableInSight_data() {
        QTest::addColumn<bool>("atLargest");
        QTest::newRow("home") << false;
        QTest::newRow("largest") << true;
    }
    void tableInSight() {
        QFETCH(bool, atLargest);
        if (atLargest) window->projector().zoomTo(largest);
        const QRect frame = nativeFrame(*window);
        testkit::DialogAnswerer learner(*window, "5", "7");
        window->traceWindow().setOpen(true);
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) QVERIFY(testkit::press(*window, Button::Next));
        auto* tableWindow = find<QWidget>(*window, names::traceWindow);
        const auto table = [&] { return nativeFrame(*tableWindow); };
        const auto inSight = [&] { return clearOfWindow(*window, table()); };
        QTRY_VERIFY_WITH_TIMEOUT(tableWindow->isVisible() && inSight(), 20000);
        QCOMPARE(nativeFrame(*window), frame);
        auto* view = find<QTableView>(*tableWindow, names::traceTable);
        QCOMPARE(view->model()->rowCount(), 6);
        QTRY_VERIFY(view->viewport()->rect().contains(
            view->visualRect(view->model()->index(5, 1)).adjusted(0, 0, -1, -1)));

        // A program of five cells moves the console down: the table follows it, clear of the
        // second row of cells.
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(3);
        emit chooser->activated(3);
        QCOMPARE(window->demonstration().program().cellCount(), 5u);
        QTRY_VERIFY_WITH_TIMEOUT(inSight(), 20000);

        // Zoomed while open: the table follows, and closing leaves the window as the zoom put it.
        const int other = atLargest ? home : largest;
        window->projector().zoomTo(other);
        QTRY_VERIFY_WITH_TIMEOUT(inSight(), 20000);
        const QRect zoomed = nativeFrame(*window);
        window->traceWindow().setOpen(false);
        QCOMPARE(nativeFrame(*window), zoomed);

        send("F11");
        QTRY_COMPARE(window->isFullScreen(), true);
        window->traceWindow().setOpen(true);
        QTRY_VERIFY_WITH_TIMEOUT(
            tableWindow->isVisible() &&
                nativeRectOf(*find<QWidget>(*window, names::consoleArea))
                    .adjusted(-1, -1, window->screen()->handle()->geometry().width(), 1)
                    .contains(table()),
            20000);
        send("Escape");
        QTRY_COMPARE(window->isFullScreen(), false);
        QTRY_VERIFY_WITH_TIMEOUT(inSight(), 20000);
        const QRect back = nativeFrame(*window);
        window->traceWindow().setOpen(false);
        QCOMPARE(nativeFrame(*window), back);
    }

    // The trace table and the flowchart open together after the bubble sort: each clear of every
    // part of the window but the console, and of each other where the screen has room beside the
    // window (on a small screen both go over the console); the chart whole where the screen has
    // room for it, else whole once fitted to its window by F. Moved and resized by the teacher,
    // the chart's window opens there again at that size.
    void sideWindowsArranged() {
        QVERIFY(window->programSource().open(SWAPDEMO_SOURCE_EXAMPLES "/bubble-sort.pas"));
        window->traceWindow().setOpen(true);
        window->flowchartWindow().setOpen(true);
        auto* table = find<QWidget>(*window, names::traceWindow);
        auto* chart = find<QWidget>(*window, names::flowchartWindow);
        // Under a window manager, once it has framed them: their frames are theirs, not guesses.
        const auto framed = [&] {
            return QGuiApplication::platformName() != "xcb" ||
                   (!table->windowHandle()->frameMargins().isNull() &&
                    !chart->windowHandle()->frameMargins().isNull());
        };
        QTRY_VERIFY_WITH_TIMEOUT(framed(), 20000);
        const auto arranged = [&] {
            const QRect tableFrame = nativeFrame(*table), chartFrame = nativeFrame(*chart);
            const bool besides = !tableFrame.intersects(nativeFrame(*window));
            return table->isVisible() && chart->isVisible() &&
                   (!besides || !tableFrame.adjusted(1, 1, -1, -1).intersects(chartFrame)) &&
                   clearOfWindow(*window, tableFrame) && clearOfWindow(*window, chartFrame);
        };
        QTRY_VERIFY_WITH_TIMEOUT(arranged(), 20000);
        const FlowchartView& view = *window->flowchartWindow().view();
        auto* scroll = find<QScrollArea>(*chart, names::flowchartScroll);
        const QSize whole = (QSizeF(view.chartSize()) * chart->devicePixelRatioF()).toSize();
        const QSize area = nativeAvailable(*window).size();
        if (whole.height() + 120 < area.height() / 2 && whole.width() + 40 < area.width() / 3)
            QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible() &&
                        !scroll->horizontalScrollBar()->isVisible());
        const auto fits = [&] {
            return scroll->viewport()->rect().contains(view.geometry()) &&
                   !scroll->verticalScrollBar()->isVisible() &&
                   !scroll->horizontalScrollBar()->isVisible();
        };
        QTest::keyClick(chart, Qt::Key_F);
        QVERIFY(window->flowchartWindow().isFitted());
        QTRY_VERIFY(fits());
        QVERIFY(view.scale() <= 1.0);
        QTest::keyClick(chart, Qt::Key_F);
        QCOMPARE(view.scale(), 1.0);

        // The teacher's hand: the window made active, the pointer on its title bar, then
        // shorter.
        chart->activateWindow();
        QTRY_VERIFY(chart->isActiveWindow());
        QCursor::setPos(chart->screen(), chart->frameGeometry().topLeft() + QPoint(40, 4));
        const QRect before = chart->geometry();
        const QRect smaller(before.topLeft(), before.size() - QSize(0, 40));
        chart->windowHandle()->setGeometry(smaller);
        QTRY_VERIFY(std::abs(chart->height() - smaller.height()) <= 1);
        QTRY_VERIFY(QSettings("swapdemo", "swapdemo").contains("sideWindows/flowchart"));
        window->flowchartWindow().setOpen(false);
        window->flowchartWindow().setOpen(true);
        QTRY_VERIFY(chart->isVisible());
        const auto near = [](const QRect& a, const QRect& b) {
            return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 &&
                   std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
        };
        QTRY_VERIFY(near(chart->geometry(), smaller));
        QTRY_VERIFY(arranged());
        window->flowchartWindow().setOpen(false);
        window->traceWindow().setOpen(false);
        QSettings("swapdemo", "swapdemo").remove("sideWindows");
    }

    // Programs far longer than the listing, at home and at the largest zoom: every row as tall as
    // the swap's, and at every step the current line in sight with the rows around it, and the
    // statement under way whole, the listing scrolled sideways to it where it stands beyond the
    // right edge.
    void longProgramsInSight_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("atLargest");
        for (const int lines : {40, 200})
            for (const bool atLargest : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 lines%2").arg(lines).arg(atLargest ? ", largest zoom" : "")))
                    << lines << atLargest;
    }
    void longProgramsInSight() {
        QFETCH(int, lines);
        QFETCH(bool, atLargest);
        auto* view = find<QListView>(*window, names::listingLines);
        const int swapRow = view->visualRect(view->model()->index(0, 0)).height();
        if (atLargest) window->projector().zoomTo(largest);
        settle();
        QVERIFY(window->programSource().open(longProgram(lines)));
        QCOMPARE(view->model()->rowCount(), lines);
        for (int row = 0; row < lines; ++row)
            QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), swapRow);
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        // Three-digit numbers whole in their column.
        if (lines >= 100)
            QVERIFY(find<QWidget>(*window, names::numberColumn)->width() >=
                    view->fontMetrics().horizontalAdvance(QString::number(lines)));
        int steps = 0, sideways = 0;
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) {
            verifyCurrentInSight(*window);
            if (QTest::currentTestFailed()) return;
            sideways += view->horizontalScrollBar()->value() > 0 ? 1 : 0;
            QVERIFY(testkit::press(*window, Button::Next));
            ++steps;
        }
        QCOMPARE(steps, lines - 3);
        QCOMPARE(sideways, 1);  // the second statement of the long line only
    }

    // In detail mode, the expressions of a long program taken apart under their lines, in sight
    // with their operations, a long one scrolled sideways to those at its right, at home and at
    // the largest zoom.
    void expressionsInSight_data() {
        QTest::addColumn<bool>("atLargest");
        QTest::newRow("home") << false;
        QTest::newRow("largest zoom") << true;
    }
    void expressionsInSight() {
        QFETCH(bool, atLargest);
        if (atLargest) window->projector().zoomTo(largest);
        settle();
        QByteArray text = "program sums;\nvar a, b: integer;\nbegin\n  a := 472;\n";
        for (int line = 5; line < 35; ++line) text += "  b := (a + 1) * 2 - a div 3;\n";
        text += "  b := a + (a + (a + (a + (a + (a + (a + (a + a * 9)))))));\n";
        text += "  writeln(a + b, ' ', a mod 7)\nend.\n";
        QFile file(folder.filePath(QStringLiteral("sums.pas")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
        file.close();
        QVERIFY(window->programSource().open(file.fileName()));
        auto* view = find<QListView>(*window, names::listingLines);
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(window->demonstration().state().isDetailed());
        int subSteps = 0, sideways = 0;
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) {
            verifyCurrentInSight(*window);
            if (QTest::currentTestFailed()) return;
            if (window->demonstration().state().shownExpression()) {
                ++subSteps;
                QCOMPARE(view->model()->rowCount(), 38);
                sideways += view->horizontalScrollBar()->value() > 0 ? 1 : 0;
            }
            QVERIFY(testkit::press(*window, Button::Next));
        }
        // Four operations on each of 30 lines, nine on the long one, two in the writeln.
        QCOMPARE(subSteps, 30 * 4 + 9 + 2);
        QVERIFY(sideways > 0);
        QCOMPARE(view->model()->rowCount(), 37);
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(!window->demonstration().state().isDetailed());
    }

    // A laptop and a projector side by side as one desktop: moved onto the projector, the window
    // takes the projector's own desktop scale, zooms there and stays there; the laptop's screen
    // goes back to its own scale.
    void secondScreen() {
        const QList<QScreen*> screens = QGuiApplication::screens();
        if (screens.size() < 2) QSKIP("one screen");
        QScreen* projector = screens[1];
        const double projectorScale = projector->devicePixelRatio();
        const QRect area = projector->handle()->availableGeometry();
        window->move(projector->availableGeometry().topLeft() + QPoint(100, 100));
        QTRY_COMPARE(window->screen(), projector);
        QVERIFY(std::abs(window->devicePixelRatioF() - projectorScale) < 1e-4);
        send("Ctrl+Plus");
        QCOMPARE(window->screen(), projector);
        QCOMPARE(window->projector().zoom(), 125);
        QVERIFY(std::abs(window->devicePixelRatioF() - projectorScale * 1.25) < 1e-4);
        QVERIFY(area.contains(nativeFrame(*window)));
        QCOMPARE(screens[0]->devicePixelRatio(), desktop);
        send("Ctrl+Minus");
        QCOMPARE(window->screen(), projector);
        QVERIFY(area.contains(nativeFrame(*window)));
    }

    // Under a window manager the window offers its close box only: no minimise, maximise or
    // resize among the functions it asks for, and none of maximise or resize among those the
    // manager allows. (Openbox keeps minimise for every window by design, whatever it is asked.)
    void windowManagerOffersCloseOnly() {
        if (QGuiApplication::platformName() != "xcb") QSKIP("only under an X window manager");
        const auto property = [](const QWidget& window, const char* name) {
            QProcess xprop;
            xprop.start("xprop", {"-id", QString::number(window.winId()), name});
            xprop.waitForFinished();
            return QString::fromLatin1(xprop.readAllStandardOutput());
        };
        testkit::DialogAnswerer learner(*window, [&](InputDialog& dialog) {
            for (const QWidget* shown : {static_cast<const QWidget*>(window.get()),
                                         static_cast<const QWidget*>(&dialog)}) {
                const QString motif = property(*shown, "_MOTIF_WM_HINTS");
                const QStringList fields = motif.section('=', 1).split(',');
                QVERIFY2(fields.size() >= 2, qPrintable(motif));
                const int functions = fields[1].trimmed().toInt(nullptr, 16);
                // Minimise 8 and maximise 16 are not asked for; close 32 and move 4 are. (Qt asks
                // for resize, 2, with every set of functions: the fixed size refuses it.)
                QCOMPARE(functions & (8 | 16), 0);
                QCOMPARE(functions & (4 | 32), 4 | 32);
                const QString allowed = property(*shown, "_NET_WM_ALLOWED_ACTIONS");
                QVERIFY2(allowed.contains("_NET_WM_ACTION_CLOSE"), qPrintable(allowed));
                QVERIFY2(!allowed.contains("MAXIMIZE") && !allowed.contains("RESIZE"),
                         qPrintable(allowed));
            }
            testkit::typeAndConfirm(dialog, {"5", "7"});
        });
        send("PageDown");
        send("PageDown");
        QCOMPARE(learner.answered(), 1);
    }

    void pageDown_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("nextStep");
        QTest::addColumn<bool>("isAuto");
        QTest::newRow("idle: Start") << "" << 1 << false;
        QTest::newRow("by hand: Next") << "Start" << 2 << false;
        QTest::newRow("running by itself: nothing") << "Auto" << 1 << true;
        QTest::newRow("after Pause: Next") << "Auto Pause" << 2 << false;
        QTest::newRow("Page Up at the first statement: nothing") << "Start PageUp" << 1 << false;
        QTest::newRow("Page Up: Back") << "Start PageDown PageDown PageUp" << 2 << false;
    }
    void pageDown() {
        QFETCH(QString, before);
        QFETCH(int, nextStep);
        QFETCH(bool, isAuto);
        testkit::DialogAnswerer learner(*window, "5", "7");
        for (const QString& step : before.split(' ', Qt::SkipEmptyParts)) {
            if (step.startsWith("Page")) {
                send(step);
                continue;
            }
            QVERIFY(testkit::press(*window, step == "Start"  ? Button::Start
                                            : step == "Auto" ? Button::Auto
                                                             : Button::Pause));
        }
        if (!before.contains("PageUp")) send("PageDown");
        QCOMPARE(int(window->demonstration().nextStep()), nextStep);
        QCOMPARE(window->demonstration().isAuto(), isAuto);
    }

    // A whole demonstration, twice, with Page Down and the two numbers alone.
    void pageDownCarriesWholeRuns() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        for (int run = 0; run < 2; ++run) {
            for (int statement = 0; statement < 7; ++statement) send("PageDown");
            QCOMPARE(window->demonstration().state().consoleLines().back(),
                     std::string("Программа закончена..."));
        }
        QCOMPARE(learner.answered(), 2);
    }

    // In the dialog, the keys are the dialog's: zoom keys beep, Page Down does not go on.
    void keysInTheDialog() {
        int zoomWhileOpen = 0;
        testkit::DialogAnswerer learner(*window, [&](InputDialog& dialog) {
            QCOMPARE(dialog.devicePixelRatioF(), window->devicePixelRatioF());
            auto* box = find<QLineEdit>(dialog, names::inputBox(0));
            QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_PageDown);
            zoomWhileOpen = window->projector().zoom();
            testkit::typeAndConfirm(dialog, {"5", "7"});
        });
        if (largest > home) send("Ctrl+Plus");
        const int zoom = window->projector().zoom();
        send("PageDown");
        send("PageDown");
        QCOMPARE(learner.answered(), 1);
        QCOMPARE(beeps, 2);
        QCOMPARE(zoomWhileOpen, zoom);
        QCOMPARE(window->demonstration().nextStep(), 2u);
        verifyMirror(*window);
    }

    // Zooming loses nothing of a run, and the next automatic step keeps its time: the zoom does
    // not restart the period, whatever the zoom itself takes on a busy machine. A restarted
    // period would have its whole second left again, more than before the zoom.
    void zoomDuringAnAutomaticRun() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        testkit::button(*window, Button::Auto)->click();
        auto* timer = find<QTimer>(*window, names::autoStepTimer);
        QTest::qWait(300);
        const int before = timer->remainingTime();
        window->projector().zoomTo(largest);
        const int after = timer->remainingTime();
        QVERIFY2(before < timer->interval() && after <= before,
                 qPrintable(QString("%1 ms, then %2 ms").arg(before).arg(after)));
        QVERIFY(timer->isActive());
        verifyMirror(*window);
        // The deadlines below only bound a hang.
        QTRY_COMPARE_WITH_TIMEOUT(window->demonstration().nextStep(), 2u, 20000);
        window->projector().zoomTo(home);
        verifyMirror(*window);
    }

private:
    void send(const QString& key) {
        // To the window's own focus: offscreen, no window manager gives the focus back to it
        // when the dialog closes.
        QWidget* target = window->focusWidget() ? window->focusWidget() : window.get();
        const Qt::KeyboardModifiers ctrl =
            key.startsWith("Ctrl+") ? Qt::ControlModifier : Qt::NoModifier;
        const QString name = key.mid(ctrl ? 5 : 0);
        if (name.startsWith("Wheel")) {
            const QPoint at = window->rect().center();
            QWheelEvent wheel(at, window->mapToGlobal(at), {}, {0, name == "WheelUp" ? 120 : -120},
                              Qt::NoButton, ctrl, Qt::NoScrollPhase, false);
            QApplication::sendEvent(window->childAt(at), &wheel);
            return;
        }
        const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {"Plus", {Qt::Key_Plus, {}}},
            {"=", {Qt::Key_Equal, {}}},
            {"KeypadPlus", {Qt::Key_Plus, Qt::KeypadModifier}},
            {"Minus", {Qt::Key_Minus, {}}},
            {"0", {Qt::Key_0, {}}},
            {"F11", {Qt::Key_F11, {}}},
            {"Escape", {Qt::Key_Escape, {}}},
            {"PageDown", {Qt::Key_PageDown, {}}},
            {"PageUp", {Qt::Key_PageUp, {}}},
        };
        QVERIFY2(keys.contains(name), qPrintable(key));
        QTest::keyClick(target, keys[name].first, ctrl | keys[name].second);
        settle();
    }

    // A program of that many lines: assignments one a line, and near its end a line whose second
    // statement lies beyond the listing's right edge.
    QString longProgram(int lines) {
        QByteArray text = "program long;\nvar a: integer;\nbegin\n  a := 0;\n";
        for (int line = 4; line < lines - 3; ++line) text += "  a := a + 1;\n";
        text += "  writeln('Строка длиннее колонки листинга, намного длиннее'); a := a + 1;\n";
        text += "  writeln(a);\nend.\n";
        QFile file(folder.filePath(QStringLiteral("long%1.pas").arg(lines)));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return {};
        return file.fileName();
    }

    // A dialog the key opened answered; under a window manager, lets it answer what the window
    // asked for.
    void settle() {
        QVERIFY(testkit::settle(*window));
        if (QGuiApplication::platformName() != "offscreen") QTest::qWait(150);
    }

    // The window at a zoom: its own size in its own pixels, the desktop's scale times the zoom on
    // the screen, and its frame inside the screen's available area.
    void verifyZoom(int zoom) {
        const double scale = desktop * zoom / 100.0;
        QVERIFY2(std::abs(window->devicePixelRatioF() - scale) < 1e-4,
                 qPrintable(QString::number(window->devicePixelRatioF())));
        QCOMPARE(window->size(), QSize(882, 541));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QTRY_VERIFY(std::abs(deviceSize(*window).width() - 882 * scale) <= 1);
        QVERIFY(std::abs(deviceSize(*window).height() - 541 * scale) <= 1);
        QVERIFY(nativeAvailable(*window).contains(nativeFrame(*window)));
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->font().pixelSize(), 27);
    }

    double desktop = 1;
    QTemporaryDir folder;
    int home = 100;
    int largest = 100;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(ProjectorTest)
#include "ProjectorTest.moc"
