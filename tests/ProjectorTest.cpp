// The projector's keys on a screen the test chooses (offscreen, from a screen description file):
// zoom, full screen and the presenter's Page Down.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>

#include "Application.h"
#include "Beep.h"
#include "InputDialog.h"
#include "WindowChecks.h"

using namespace swapdemo;
using testkit::find;

namespace {

int beeps = 0;
void countBeep() { ++beeps; }

// The window's client area in device pixels.
QSize deviceSize(const QWidget& window) {
    return (QSizeF(window.size()) * window.devicePixelRatioF()).toSize();
}

}  // namespace

class ProjectorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepareApplication();
        setBeepHandler(&countBeep);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // The largest zoom step whose window fits, worked out by hand for each screen.
        largest = screen == QSize(1920, 1080) ? 175 : screen == QSize(1024, 768) ? 100 : 300;
    }

    void init() {
        QVERIFY((window = testkit::openMainWindow()));
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        beeps = 0;
    }
    void cleanup() {
        // The factor belongs to the screen, which outlives the window.
        window->setPresenting(false);
        window->zoomTo(100);
        window.reset();
    }

    void zoomKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("zoom");
        const auto capped = [this](int zoom) { return std::min(zoom, largest); };
        QTest::newRow("nothing pressed") << "" << 100;
        QTest::newRow("Ctrl+Plus") << "Ctrl+Plus" << capped(125);
        QTest::newRow("Ctrl+=") << "Ctrl+=" << capped(125);
        QTest::newRow("keypad plus") << "Ctrl+KeypadPlus" << capped(125);
        QTest::newRow("twice") << "Ctrl+Plus Ctrl+=" << capped(150);
        QTest::newRow("up to the cap")
            << QString("Ctrl+Plus ").repeated(8).trimmed() << capped(300);
        QTest::newRow("Ctrl+Minus") << "Ctrl+Plus Ctrl+Plus Ctrl+Minus" << capped(125);
        QTest::newRow("not below 100") << "Ctrl+Minus Ctrl+Minus" << 100;
        QTest::newRow("Ctrl+0") << "Ctrl+Plus Ctrl+Plus Ctrl+0" << 100;
        QTest::newRow("Ctrl+wheel") << "Ctrl+WheelUp Ctrl+WheelUp Ctrl+WheelDown" << capped(125);
        QTest::newRow("Plus alone") << "Plus" << 100;
        QTest::newRow("a wheel without Ctrl") << "WheelUp" << 100;
    }
    void zoomKeys() {
        QFETCH(QString, keys);
        QFETCH(int, zoom);
        const QPoint centre = deviceCentre();
        // The keys work wherever the focus is, the screen box included.
        find<QPlainTextEdit>(*window, names::screen)->setFocus();
        const QStringList pressed = keys.split(' ', Qt::SkipEmptyParts);
        for (const QString& key : pressed) send(key);
        QCOMPARE(window->zoom(), zoom);
        QCOMPARE(window->devicePixelRatioF(), zoom / 100.0);
        QCOMPARE(window->size(), QSize(882, 541));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QTRY_COMPARE(deviceSize(*window),
                     QSize(std::lround(8.82 * zoom), std::lround(5.41 * zoom)));
        // Centred where it was, within a pixel of the window's own a step, and on the screen.
        const int slack = 2 * std::max(1, int(pressed.size())) * int(std::ceil(zoom / 100.0));
        QTRY_VERIFY2((deviceCentre() - centre).manhattanLength() <= slack,
                     qPrintable(QString("centre %1,%2 moved to %3,%4, geometry %5,%6")
                                    .arg(centre.x())
                                    .arg(centre.y())
                                    .arg(deviceCentre().x())
                                    .arg(deviceCentre().y())
                                    .arg(window->x())
                                    .arg(window->y())));
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY(screen.contains(window->geometry()));
        QCOMPARE(find<QPlainTextEdit>(*window, names::screen)->font().pixelSize(), 27);
    }

    // Every size of the layout is the zoom times its own, drawn at the zoomed resolution.
    void layoutAtZoom_data() {
        QTest::addColumn<int>("zoom");
        for (const int zoom : {125, 200, 300})
            QTest::newRow(qPrintable(QString::number(zoom))) << zoom;
    }
    void layoutAtZoom() {
        QFETCH(int, zoom);
        window->zoomTo(zoom);
        const double z = zoom / 100.0;
        QCOMPARE(window->devicePixelRatioF(), z);
        const QImage picture = window->grab().toImage();
        QCOMPARE(picture.size(), QSize(std::lround(882 * z), std::lround(541 * z)));
        const struct {
            const char* name;
            QRect at100;
        } areas[] = {
            {names::taskStrip, {4, 27, 874, 27}},
            {names::listing, {4, 54, 448, 444}},
            {names::memoryAndScreen, {452, 54, 426, 444}},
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
        const QWidget* cell = find<QWidget>(*window, names::cell(Cell::X));
        QCOMPARE(cell->font().pixelSize() * cell->devicePixelRatioF(), 40 * z);
        // The listing's white column and the memory panel's bevel touch: no background between.
        const int y = std::lround(200 * z);
        const QPoint joint =
            find<QWidget>(*window, names::memoryAndScreen)->mapTo(window.get(), QPoint(0, 0));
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
        if (largest > 100) send("Ctrl+Plus");
        const int zoom = window->zoom();
        send("F11");
        QVERIFY(window->isPresenting());
        const QSize screen = window->screen()->size() * window->devicePixelRatioF();
        const double factor = std::min(screen.width() / 882.0, screen.height() / 541.0);
        QVERIFY(std::abs(window->devicePixelRatioF() - factor) < 1e-4);
        QTRY_COMPARE(window->isFullScreen(), true);
        auto* tabs = find<QTabWidget>(*window, names::tabs);
        QCOMPARE(tabs->size(), QSize(882, 541));
        QVERIFY(std::abs(tabs->x() * 2 + 882 - window->width()) <= 1);
        QVERIFY(std::abs(tabs->y() * 2 + 541 - window->height()) <= 1);
        send(leave);
        QVERIFY(!window->isPresenting());
        QTRY_COMPARE(window->isFullScreen(), false);
        QCOMPARE(window->zoom(), zoom);
        QCOMPARE(window->devicePixelRatioF(), zoom / 100.0);
        QCOMPARE(window->size(), QSize(882, 541));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(tabs->pos(), QPoint(0, 0));
        send("Escape");  // outside full screen, nothing
        QVERIFY(!window->isPresenting());
    }

    void pageDown_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("nextStep");
        QTest::addColumn<bool>("isAuto");
        QTest::newRow("idle: Start") << "" << 1 << false;
        QTest::newRow("by hand: Next") << "Start" << 10 << false;
        QTest::newRow("running by itself: nothing") << "Auto" << 1 << true;
        QTest::newRow("after Pause: Next") << "Auto Pause" << 10 << false;
        QTest::newRow("Page Up: nothing") << "Start PageUp" << 1 << false;
    }
    void pageDown() {
        QFETCH(QString, before);
        QFETCH(int, nextStep);
        QFETCH(bool, isAuto);
        testkit::DialogAnswerer learner(*window, "5", "7");
        for (const QString& step : before.split(' ', Qt::SkipEmptyParts)) {
            if (step == "PageUp") {
                send("PageUp");
                continue;
            }
            testkit::button(*window, step == "Start"  ? Button::Start
                                     : step == "Auto" ? Button::Auto
                                                      : Button::Pause)
                ->click();
        }
        if (!before.contains("PageUp")) send("PageDown");
        QCOMPARE(window->demonstration().nextStep(), nextStep);
        QCOMPARE(window->demonstration().isAuto(), isAuto);
    }

    // A whole demonstration, twice, with Page Down and the two numbers alone.
    void pageDownCarriesWholeRuns() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        for (int run = 0; run < 2; ++run) {
            for (int statement = 0; statement < 7; ++statement) send("PageDown");
            QCOMPARE(window->demonstration().state().screenLines().back(),
                     std::string("Программа закончена..."));
        }
        QCOMPARE(learner.answered(), 2);
    }

    // In the dialog, the keys are the dialog's: zoom keys beep, Page Down does not go on.
    void keysInTheDialog() {
        int zoomWhileOpen = 0;
        testkit::DialogAnswerer learner(*window, [&](InputDialog& dialog) {
            QCOMPARE(dialog.devicePixelRatioF(), window->devicePixelRatioF());
            auto* box = find<QLineEdit>(dialog, names::xBox);
            QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_0, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_PageDown);
            zoomWhileOpen = window->zoom();
            testkit::typeAndConfirm(dialog, "5", "7");
        });
        if (largest > 100) send("Ctrl+Plus");
        const int zoom = window->zoom();
        send("PageDown");
        send("PageDown");
        QCOMPARE(learner.answered(), 1);
        QCOMPARE(beeps, 2);
        QCOMPARE(zoomWhileOpen, zoom);
        QCOMPARE(window->demonstration().nextStep(), 10);
        verifyMirror(*window);
    }

    // Zooming loses nothing of a run, and the next automatic step keeps its time.
    void zoomDuringAnAutomaticRun() {
        testkit::DialogAnswerer learner(*window, "5", "7");
        testkit::button(*window, Button::Auto)->click();
        auto* timer = find<QTimer>(*window, names::autoStepTimer);
        QTest::qWait(300);
        const int before = timer->remainingTime();
        window->zoomTo(200);
        const int after = timer->remainingTime();
        QVERIFY2(std::abs(before - after) < 50,
                 qPrintable(QString("%1 ms, then %2 ms").arg(before).arg(after)));
        QVERIFY(timer->isActive());
        verifyMirror(*window);
        QTRY_COMPARE_WITH_TIMEOUT(window->demonstration().nextStep(), 10, 2000);
        window->zoomTo(100);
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
    }

    QPoint deviceCentre() const {
        const QPointF origin = window->screen()->geometry().topLeft();
        return (origin +
                (QRectF(window->geometry()).center() - origin) * window->devicePixelRatioF())
            .toPoint();
    }

    int largest = 100;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(ProjectorTest)
#include "ProjectorTest.moc"
