#include <qpa/qwindowsysteminterface.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsEffect>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#include "Application.h"
#include "Colors.h"
#include "Commands.h"
#include "ElidedLabel.h"
#include "InputDialog.h"
#include "ListingView.h"
#include "ProgramSource.h"
#include "TraceWindow.h"
#include "WindowChecks.h"
#include "lessons/Lessons.h"

using namespace swapdemo;
using testkit::find;

namespace {

// A teacher's file of the text, in the folder, opened in the window.
bool openFile(MainWindow& window, const QTemporaryDir& folder, const QString& name,
              const QString& text) {
    // Opened without the Text flag, so the newlines reach the disk as they stand in the string,
    // and written as UTF-8, which the Russian strings in the test programs need. A failed open or
    // a negative count from write makes the helper return false, which the callers check with
    // QVERIFY.
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return false;
    // The file is closed before the window opens it by path: written data may still sit in the
    // QFile's buffer, and the window would then read a shorter program.
    file.close();
    return window.programSource().open(file.fileName());
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, after QTEST_MAIN has built the application object and before the first init opens
    // a window.
    void initTestCase() { prepareApplication(); }

    // The inner parentheses hold an assignment whose result is then tested. If no window comes
    // back, init fails and Qt Test skips the test function instead of letting it dereference null.
    void init() { QVERIFY((window = testkit::openMainWindow())); }
    // Destroying the window here, not by the next init's assignment, keeps two main windows from
    // being alive together: the assignment would build the new one before it deleted the old.
    void cleanup() { window.reset(); }

    // Pins the look of a window just opened, with the default program of three variables. Nothing
    // is run here, so the cells still show "?!".
    void layout() {
        QCOMPARE(window->size(), QSize(882, 541));
        // Equal limits are what fix the window's size; the two flag checks below go with it.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->windowHandle()->title(),
                 QString("Линейный алгоритм. Перемена местами двух значений."));
        QCOMPARE(window->font().family(), QString("Tahoma"));
        QCOMPARE(window->font().pixelSize(), 11);
        QCOMPARE(QApplication::applicationVersion(), QString(SWAPDEMO_VERSION));
        QVERIFY(!QApplication::windowIcon().isNull());

        auto* tabs = find<QTabWidget>(*window, names::tabs);
        QCOMPARE(tabs->geometry(), window->rect());
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("Демонстрация"));
        QCOMPARE(tabs->tabText(1), QString("Скопировать текст программы"));
        QCOMPARE(tabs->currentIndex(), 0);
        // The tab widget fills the window, and its frame and tab bar take the rest: 882 - 874 = 8
        // px across and 541 - 513 = 28 px down.
        QCOMPARE(find<QWidget>(*window, names::demonstrationPage)->size(), QSize(874, 513));

        // Positions are relative to the named parent, which the loop checks too. They add up: 27 +
        // 444 + 42 = 513, the page's height, and 448 + 426 = 874, its width. The task label's
        // middle is 253 + 368 / 2 = 437, half of 874. In the button strip an 18 px gap parts the
        // groups, as between Stop, ending at 231, and Auto, starting at 249.
        const struct {
            QString name;
            const char* parent;
            QRect geometry;
            QString text;
        } controls[] = {
            {names::taskStrip, names::demonstrationPage, {0, 0, 874, 27}, {}},
            // The task between the two lists, centred on the whole strip.
            {names::taskLabel,
             names::taskStrip,
             {253, 1, 368, 25},
             "Задание: обменять значения двух переменных."},
            {names::buttonStrip, names::demonstrationPage, {0, 471, 874, 42}, {}},
            {names::button(Button::Start), names::buttonStrip, {0, 1, 81, 40}, "Start"},
            {names::button(Button::Next), names::buttonStrip, {81, 1, 75, 40}, "Next"},
            {names::button(Button::Stop), names::buttonStrip, {156, 1, 75, 40}, "Stop"},
            {names::button(Button::Auto), names::buttonStrip, {249, 1, 81, 40}, "Auto"},
            {names::button(Button::Pause), names::buttonStrip, {330, 1, 81, 40}, "Pause"},
            {names::button(Button::Back), names::buttonStrip, {429, 1, 81, 40}, "Back"},
            {names::tableButton, names::buttonStrip, {510, 1, 81, 40}, "Table"},
            {names::button(Button::Quiz), names::buttonStrip, {591, 1, 81, 40}, "Quiz"},
            {names::hintLabel, names::buttonStrip, {691, 25, 180, 13}, {}},
            {names::listing, names::demonstrationPage, {0, 27, 448, 444}, {}},
            {names::numberColumn, names::listing, {1, 1, 30, 442}, {}},
            {names::gapColumn, names::listing, {31, 1, 15, 442}, {}},
            {names::codeColumn, names::listing, {46, 1, 401, 442}, {}},
            {names::memoryAndConsole, names::demonstrationPage, {448, 27, 426, 444}, {}},
            {names::cell(X), names::memoryAndConsole, {6, 71, 134, 81}, "?!"},
            {names::cell(Y), names::memoryAndConsole, {146, 71, 134, 81}, "?!"},
            {names::cell(T), names::memoryAndConsole, {286, 72, 134, 81}, "?!"},
            {names::consoleArea, names::memoryAndConsole, {1, 177, 424, 266}, {}},
        };
        // One table serves widgets of several types: the lookup is by plain QWidget, and the casts
        // below pick the further checks that fit the type found.
        for (const auto& control : controls) {
            auto* widget = find<QWidget>(*window, control.name);
            QCOMPARE(widget->parentWidget()->objectName(), QString(control.parent));
            QCOMPARE(widget->geometry(), control.geometry);
            // A text given as {} is a null QString and means that the table leaves the text open.
            // An empty literal would not be null and would be compared. Buttons have no such way
            // out: their text is compared in any case.
            if (auto* label = qobject_cast<QLabel*>(widget); label && !control.text.isNull())
                QCOMPARE(label->text(), control.text);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(button->text(), control.text);
                QCOMPARE(button->iconSize(), QSize(24, 24));
                // Drawn at the screen's own resolution, so sharp at any scale.
                const qreal ratio = button->devicePixelRatioF();
                // At a ratio of 2 the pixmap has to be 48 by 48 pixels; one of 24 by 24 would have
                // to be stretched on the screen.
                QCOMPARE(button->icon().pixmap(QSize(24, 24), ratio).size(),
                         (QSizeF(24, 24) * ratio).toSize());
                // The tooltip says what the button does, then the keys that press it.
                const QStringList toolTip = button->toolTip().split(" — ");
                // The split has to give two parts, so the spaced dash may stand only once in a
                // button's tooltip, between the description and the keys.
                QCOMPARE(toolTip.size(), 2);
                QVERIFY(toolTip[0].size() > 10);
                QVERIFY(toolTip[1].contains("Пробел") && toolTip[1].contains("Enter"));
                // Compares two booleans, so it works both ways: Page Down must be named on Start
                // and Next and must be absent from the other buttons.
                QCOMPARE(toolTip[1].contains("Page Down"),
                         control.text == "Start" || control.text == "Next");
            }
            if (auto* panel = qobject_cast<Panel*>(widget); panel && !control.text.isNull())
                QCOMPARE(panel->caption(), control.text);
        }

        // Sizes are in pixels, not points, so the expected numbers don't depend on the screen's
        // resolution setting.
        const struct {
            QString name;
            QString family;
            int pixelSize;
            bool bold;
        } fonts[] = {
            {names::taskLabel, "Tahoma", 11, false},
            {names::hintLabel, "Tahoma", 11, false},
            {names::memoryCaption, "Tahoma", 19, false},
            {names::consoleCaption, "Tahoma", 19, false},
            {names::cellCaption(0), "Tahoma", 24, true},
            {names::cellCaption(1), "Tahoma", 24, true},
            {names::cellCaption(2), "Tahoma", 24, true},
            {names::cell(X), "Tahoma", 40, true},
            {names::cell(Y), "Tahoma", 40, true},
            {names::cell(T), "Tahoma", 40, true},
            {names::console, "Courier New", 27, true},
            {names::programTextBox, "Tahoma", 24, false},
            {names::listingLines, "Tahoma", 24, true},
            {names::numberColumn, "Tahoma", 24, true},
        };
        // The table names the copy tab's text box, which does not exist until its tab has been
        // shown. Without this call the loop would have no such widget to find.
        copyBox();
        for (const auto& f : fonts) {
            auto* widget = find<QWidget>(*window, f.name);
            QCOMPARE(widget->font().family(), f.family);
            QCOMPARE(widget->font().pixelSize(), f.pixelSize);
            QCOMPARE(widget->font().bold(), f.bold);
        }
        // font() gives back the family that was asked for, even where the system lacks it.
        // QFontInfo tells which family was really matched, so this line notices a substitute that
        // the loop above would let through.
        QCOMPARE(QFontInfo(find<QWidget>(*window, names::cell(X))->font()).family(),
                 QString("Tahoma"));

        // Only positions are listed, because the size of a caption depends on its text and font.
        const struct {
            QString name;
            const char* parent;
            QPoint at;
        } captions[] = {
            {names::memoryCaption, names::memoryAndConsole, {4, 2}},
            {names::cellCaption(0), names::memoryAndConsole, {6, 37}},
            {names::cellCaption(1), names::memoryAndConsole, {146, 37}},
            {names::cellCaption(2), names::memoryAndConsole, {286, 37}},
            {names::consoleCaption, names::consoleArea, {3, 1}},
        };
        for (const auto& caption : captions) {
            auto* label = find<QLabel>(*window, caption.name);
            QVERIFY2(!label->isEnabled(), qPrintable(caption.name));
            QCOMPARE(label->parentWidget()->objectName(), QString(caption.parent));
            QCOMPARE(label->pos(), caption.at);
        }
        QCOMPARE(find<QLabel>(*window, names::memoryCaption)->text(), QString("Память:"));
        QCOMPARE(find<QLabel>(*window, names::consoleCaption)->text(), QString("Экран:"));

        for (const char* name : {names::numberColumn, names::gapColumn, names::codeColumn})
            QCOMPARE(find<Panel>(*window, name)->color(), std::optional<QColor>(Qt::white));
        for (const Cell cell : {X, Y, T})
            QCOMPARE(find<Panel>(*window, names::cell(cell))->captionColor(), rgb(0x800000));
        // Silver while enabled; disabled, as they are, drawn in the same colours as the cells'
        // captions: the darkest colour on the screen is the same for both.
        const auto darkest = [&](const QString& name) {
            // The darkest pixel stands for the text colour: the blended pixels at the edges of the
            // glyphs lie between the text and its lighter background. Starting from white means
            // that an empty image gives white.
            const QImage image = find<QLabel>(*window, name)->grab().toImage();
            QColor found = Qt::white;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).lightness() < found.lightness())
                        found = image.pixelColor(x, y);
            return found;
        };
        for (const char* name : {names::memoryCaption, names::consoleCaption}) {
            const QPalette& palette = find<QLabel>(*window, name)->palette();
            // A palette keeps separate colours for an active and an inactive window, so both are
            // checked; otherwise the caption could change when the window loses the focus.
            QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), rgb(0xC0C0C0));
            QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), rgb(0xC0C0C0));
            QCOMPARE(darkest(name), darkest(names::cellCaption(0)));
        }

        auto* screen = find<QPlainTextEdit>(*window, names::console);
        const QRect caption = find<QLabel>(*window, names::consoleCaption)->geometry();
        // QRect::bottom() is the last row inside the rectangle, so bottom + 2 leaves one free row
        // under the caption. With a caption from 1 to 23, say, the screen would start at 25 and be
        // 241 high, ending at 266, the height of the console area.
        QCOMPARE(screen->geometry(),
                 QRect(0, caption.bottom() + 2, 424, 266 - caption.bottom() - 2));
        QVERIFY(screen->isReadOnly());
        QVERIFY(screen->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(screen->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(screen->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(screen->palette().color(QPalette::Base), rgb(0xFFFBF0));
    }

    // The marks travel as int, which QTest knows as a column type without any registration of the
    // enum; the test casts them back.
    void markColors_data() {
        QTest::addColumn<int>("mark");
        QTest::addColumn<QColor>("color");
        QTest::newRow("read") << int(Mark::Read) << rgb(0xFFC280);
        QTest::newRow("normal") << int(Mark::Normal) << rgb(0xFFFFE1);
        QTest::newRow("written") << int(Mark::Written) << rgb(0xFFFF00);
    }
    void markColors() {
        QFETCH(int, mark);
        QFETCH(QColor, color);
        QPalette palette;
        // The palette is made here with a set tooltip colour, so the desktop's theme has no say in
        // what the normal mark should be.
        palette.setColor(QPalette::ToolTipBase, rgb(0xFFFFE1));
        QCOMPARE(colors::markColor(Mark(mark), palette), color);
        QCOMPARE(colors::lineColor(true), rgb(0xFFFF00));
        QCOMPARE(colors::lineColor(false), rgb(0xFFFFFF));
    }

    // The lists' popups, built when first opened, in the lists' own font.
    void popupsBuiltWhenOpened() {
        for (const char* name : {names::paceChooser, names::programChooser}) {
            auto* chooser = find<QComboBox>(*window, name);
            // The search goes through the children because QComboBox::view() would itself build
            // the popup and so spoil the check.
            QVERIFY(!chooser->findChild<QAbstractItemView*>());
            chooser->showPopup();
            QAbstractItemView* popup = chooser->findChild<QAbstractItemView*>();
            QVERIFY(popup != nullptr && popup->isVisible());
            QCOMPARE(popup->font(), chooser->font());
            QCOMPARE(popup->font().pixelSize(), 11);
            // The popup is closed before the second list is opened, since an open popup takes the
            // mouse and the keyboard for itself.
            chooser->hidePopup();
        }
    }

    // The order matters: the lookups for widgets that must not exist yet come first, because later
    // steps, copyBox among them, build some of them.
    void startUpState() {
        // What the first frame does not show is built when first needed.
        QVERIFY(!window->findChild<QDialog*>(names::inputDialog));
        QVERIFY(!window->findChild<QDialog*>(names::questionDialog));
        QVERIFY(!window->findChild<QDialog*>(names::refusalBox));
        QVERIFY(!window->findChild<QWidget*>(names::traceWindow));
        QVERIFY(!window->findChild<QPlainTextEdit*>(names::programTextBox));
        // Nor the lists' popups, unless the desktop's style builds them as it polishes a list, as
        // Adwaita does.
        if (QApplication::style()->name() == "fusion")
            QCOMPARE(window->findChildren<QAbstractItemView*>(),
                     QList<QAbstractItemView*>{find<QListView>(*window, names::listingLines)});
        const QStringList lines = programLines();
        QCOMPARE(shownListing(*window), lines);
        // One text line a row, line 1 at the top, nothing to scroll.
        auto* view = find<QListView>(*window, names::listingLines);
        // Row r has to start at r times the font's height: row 0 at 0, row 1 one text line lower
        // and so on. Any spacing between rows would show up as a growing difference.
        for (int row = 0; row < 11; ++row)
            QCOMPARE(view->visualRect(view->model()->index(row, 0)).top(),
                     row * view->fontMetrics().height());
        QVERIFY(!view->verticalScrollBar()->isVisible());
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QCOMPARE(shownCurrentLine(*window), 0);
        verifyMirror(*window);
        // verifyMirror only shows that buttons and state agree, and both could be wrong in the
        // same way; these literals settle which buttons an idle window enables. The array is
        // indexed by the Button value, so its entries follow the enum's order.
        const bool enabled[] = {true, false, false, true, false, false, true};
        for (const Button button : allButtons)
            QCOMPARE(testkit::button(*window, button)->isEnabled(), enabled[size_t(button)]);
        auto* timer = find<QTimer>(*window, names::autoStepTimer);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 1000);

        auto* text = copyBox();
        QCOMPARE(text->toPlainText(), lines.join('\n'));
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // The box has to be on the visible tab to take the focus, and the typing below has to
        // reach it, or the text would stay the same for the wrong reason.
        find<QTabWidget>(*window, names::tabs)->setCurrentIndex(1);
        text->setFocus();
        QTest::keyClicks(text, "abc");
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), lines.join('\n'));
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        // Sizes are compared and not texts: QTextCursor::selectedText() gives line breaks as
        // U+2029 where the joined lines have '\n'. Each is one character, so the sizes still match
        // when everything is selected.
        QCOMPARE(text->textCursor().selectedText().size(), lines.join('\n').size());
    }

    // A whole automatic run on the real timer, the real dialog answered by a learner.
    void automaticRun() {
        // The answerer has to exist before the run starts, because the dialog opens in the middle
        // of the run while the test is only waiting.
        testkit::DialogAnswerer learner(*window, "5", "7");
        const Demonstration& core = window->demonstration();
        QVERIFY(testkit::press(*window, Button::Auto));
        verifyMirror(*window);
        // Pressing Auto already carries out the first statement, so the count stands at 1 and the
        // loop waits for changes from there.
        QCOMPARE(core.nextStep(), 1u);
        std::size_t lastStep = 1;
        // Each pass waits for nextStep to leave the value last seen. It goes 2, 3, 4, 5, 6 and,
        // when the program ends, back to 0, which closes the loop. The body has to run before the
        // test because lastStep starts at 1, not at a value the timer has produced.
        do {
            // The deadline only bounds a hang.
            QTRY_VERIFY_WITH_TIMEOUT(core.nextStep() != lastStep, 20000);
            // Read again after the wait, so that the next pass waits for a step beyond this one.
            lastStep = core.nextStep();
            verifyMirror(*window);
            // nextStep is 6 once the sixth statement, the writeln, has run. Its line is then the
            // last on the screen; one step later the closing message stands there instead.
            if (lastStep == 6)
                QCOMPARE(core.state().consoleLines().back(), std::string("Новые x и y: 7 5"));
        } while (lastStep != 0);
        QCOMPARE(learner.answered(), 1);
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->toPlainText(),
                 QString("Введите x и y: 5 7\nНовые x и y: 7 5\nПрограмма закончена..."));
        QVERIFY(!find<QTimer>(*window, names::autoStepTimer)->isActive());
    }

    // Takes one run through the changes between stepping by hand and running by itself, then
    // breaks it off halfway.
    void pauseAndStop() {
        testkit::DialogAnswerer learner(*window, "-3", "12");
        const Demonstration& core = window->demonstration();
        // The button is checked before it is pressed, so a disabled one is reported by name. The
        // QVERIFYs return from the lambda only, and the test goes on after a failure in it.
        const auto click = [&](Button which) {
            QPushButton* button = testkit::button(*window, which);
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
            QVERIFY(testkit::press(*window, which));
            verifyMirror(*window);
        };
        QPushButton* pause = testkit::button(*window, Button::Pause);
        // Reads the checked state from the accessibility interface, which is what a screen reader
        // gets; isChecked() alone would not show that it is passed on.
        const auto pressedForReader = [pause] {
            return QAccessible::queryAccessibleInterface(pause)->state().checked;
        };
        click(Button::Start);
        QVERIFY(pause->isChecked() && pressedForReader());  // by hand: Pause is down
        click(Button::Next);
        QCOMPARE(learner.answered(), 1);
        click(Button::Pause);  // to running by itself: the next step follows a second later
        QVERIFY(!pause->isChecked() && !pressedForReader());
        QCOMPARE(pause->text(), QString("Pause"));
        QVERIFY(!testkit::button(*window, Button::Next)->isEnabled());
        // Steps 1 and 2 were taken by hand, so reaching 3 without a press shows that the timer has
        // taken over.
        QTRY_COMPARE_WITH_TIMEOUT(core.nextStep(), 3u, 20000);
        verifyMirror(*window);
        click(Button::Pause);  // back to stepping by hand
        QVERIFY(pause->isChecked() && pressedForReader());
        // The wait is longer than the 1000 ms period, so a timer that was still running would have
        // taken a step by the end of it.
        QTest::qWait(1300);
        QCOMPARE(core.nextStep(), 3u);
        click(Button::Next);  // x := y, line 8
        QCOMPARE(core.state().highlightedLine(), 8);
        click(Button::Stop);
        QVERIFY(!pause->isChecked());
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->toPlainText(),
                 QString("Введите x и y: -3 12\nПрограмма закончена..."));
        // Stopping early leaves the texts on the screen, closes them with the end message and
        // empties the cells: X held 12 by now and has to show "?!" again.
        QCOMPARE(find<Panel>(*window, names::cell(X))->caption(), QString("?!"));
    }

    // The keyboard alone: keys go to whatever has the focus, as a learner's keyboard does.
    void keyboard_data() {
        // Keys are separated by single spaces and sent one after another, starting from the tab
        // bar. The word tick is no key: it stands for one timeout of the automatic timer. The
        // focus column is the object name of the widget that has to hold the focus at the end.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("nextStep");
        const QString start = names::button(Button::Start), next = names::button(Button::Next),
                      pause = names::button(Button::Pause),
                      autoButton = names::button(Button::Auto), stop = names::button(Button::Stop),
                      back = names::button(Button::Back);
        QTest::newRow("Tab from the tabs to the program's choice")
            << "Tab" << QString(names::programChooser) << 0;
        QTest::newRow("then to Start") << "Tab Tab" << start << 0;
        // The third Tab goes from Start to Auto, passing over Next and Stop, which are disabled
        // while nothing runs.
        QTest::newRow("Tab skips what is disabled") << "Tab Tab Tab" << autoButton << 0;
        QTest::newRow("Tab on to the table's button")
            << "Tab Tab Tab Tab" << QString(names::tableButton) << 0;
        QTest::newRow("Tab on to Quiz")
            << "Tab Tab Tab Tab Tab" << QString(names::button(Button::Quiz)) << 0;
        QTest::newRow("Tab on to the screen")
            << "Tab Tab Tab Tab Tab Tab" << QString(names::console) << 0;
        QTest::newRow("back from Start to the tabs")
            << "Tab Tab Backtab Backtab" << QString("qt_tabwidget_tabbar") << 0;
        QTest::newRow("Start hands on to Next") << "Tab Tab Space" << next << 1;
        QTest::newRow("Enter presses too") << "Tab Tab Enter" << next << 1;
        QTest::newRow("Next at readln keeps the focus") << "Tab Tab Space Space" << next << 2;
        // Seven Spaces make the run: the first presses Start and gives 1, five more on Next give 2
        // to 6, and the last ends the program and gives 0. The focus has then gone back to Start,
        // so the row after this one can begin a new run with an eighth Space.
        QTest::newRow("a whole run by hand, Space alone")
            << "Tab Tab Space Space Space Space Space Space Space" << start << 0;
        QTest::newRow("and the next run begins")
            << "Tab Tab Space Space Space Space Space Space Space Space" << next << 1;
        // After Start the focus is on Next. Two Tabs lead over Stop to Pause, because Auto, which
        // stands between them on the strip, is passed over during a run.
        QTest::newRow("in screen order while stepping") << "Tab Tab Space Tab Tab" << pause << 1;
        QTest::newRow("Stop hands on to Start") << "Tab Tab Space Tab Space" << start << 0;
        QTest::newRow("Auto hands on to Pause") << "Tab Tab Tab Space" << pause << 1;
        QTest::newRow("Pause to stepping hands on to Next")
            << "Tab Tab Tab Space Space" << next << 1;
        QTest::newRow("then Next steps") << "Tab Tab Tab Space Space Space" << next << 2;
        QTest::newRow("Pause from stepping keeps it")
            << "Tab Tab Space Tab Tab Space" << pause << 1;
        // Three Spaces bring the count to 3, three Tabs lead from Next over Stop and Pause to
        // Back, and the last Space takes it back to 2. Back is still enabled there and keeps the
        // focus.
        QTest::newRow("Back keeps the focus")
            << "Tab Tab Space Space Space Tab Tab Tab Space" << back << 2;
        // One step further back the count is 1 and Back is disabled, so the focus has to move on;
        // left on a disabled button, it would swallow the next key.
        QTest::newRow("Back to the first statement hands on to Next")
            << "Tab Tab Space Space Space Tab Tab Tab Space Space" << next << 1;
        // Space on Auto gives 1, five ticks give 2 to 6, and the sixth ends the run and gives 0.
        QTest::newRow("the end of an automatic run hands on to Start")
            << "Tab Tab Tab Space tick tick tick tick tick tick" << start << 0;
    }
    void keyboard() {
        QFETCH(QString, keys);
        QFETCH(QString, focus);
        QFETCH(int, nextStep);
        // Key focus belongs to the active window, so the keys make sense only once the window
        // system has activated this one.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Gives the rows a common starting point: the Tabs in them are counted from the tab bar.
        find<QTabWidget>(*window, names::tabs)->findChild<QTabBar*>()->setFocus();
        const auto typeInto = [](const QString& text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
        };
        // The dialog is filled in by keys sent to the focused widget, not to boxes looked up by
        // name, so the way from box to box by Tab and the confirming Return are tested as well.
        testkit::DialogAnswerer learner(*window, [&](InputDialog& dialog) {
            // Offscreen, no window manager activates the windows as they come and go.
            QApplication::setActiveWindow(&dialog);
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            typeInto("5");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            typeInto("7");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Posted with a zero delay because the dialog is still handling the Return at this
            // moment. The main window is made active again from the event loop, so that the keys
            // left in the row find a focus there.
            QTimer::singleShot(0, [&] { QApplication::setActiveWindow(window.get()); });
        });
        auto* timer = find<QTimer>(*window, names::autoStepTimer);
        const QHash<QString, Qt::Key> named{{"Tab", Qt::Key_Tab},
                                            {"Backtab", Qt::Key_Backtab},
                                            {"Space", Qt::Key_Space},
                                            {"Enter", Qt::Key_Return}};
        for (const QString& key : keys.split(' ')) {
            // A tick on a stopped timer would prove nothing, so the timer has to be active first.
            // The timeout event is then sent to it directly with its own id, which takes the step
            // at once instead of after a second, and processEvents lets queued follow-ups run
            // before the next key.
            if (key == "tick") {
                QVERIFY(timer->isActive());
                QTimerEvent timeout(timer->timerId());
                QCoreApplication::sendEvent(timer, &timeout);
                QCoreApplication::processEvents();
                continue;
            }
            // The target is remembered to tell afterwards whether the key moved the focus. If it
            // did not, the key may have pressed a button whose click is still to come, and the
            // loop waits 200 ms for it.
            QWidget* target = QApplication::focusWidget();
            QVERIFY2(target, qPrintable("no focus before " + key));
            QTest::keyClick(target, named[key]);
            // A button pressed by key clicks a moment later.
            QTest::qWait(QApplication::focusWidget() == target ? 200 : 0);
        }
        // Checked on its own before the name is read, since focusWidget() gives null when no
        // widget has the focus.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QCOMPARE(int(window->demonstration().nextStep()), nextStep);
        verifyMirror(*window);
    }

    // Where the window fixes a background, the text on it reads whatever the desktop's theme;
    // run under a dark theme too (QT_STYLE_OVERRIDE=adwaita-dark).
    void readableOnFixedBackgrounds() {
        // When the dark theme is asked for, it must really be in effect. Without this check a
        // missing style would leave a light window, and the contrasts below would pass without
        // having met a dark one.
        if (qEnvironmentVariable("QT_STYLE_OVERRIDE") == "adwaita-dark")
            QVERIFY(window->palette().color(QPalette::Window).lightnessF() < 0.5);
        // The listing's text: its darkest pixel against its white.
        const QImage listing =
            find<QListView>(*window, names::listingLines)->viewport()->grab().toImage();
        QColor darkest = Qt::white;
        for (int y = 0; y < listing.height(); ++y)
            for (int x = 0; x < listing.width(); ++x)
                if (listing.pixelColor(x, y).lightness() < darkest.lightness())
                    darkest = listing.pixelColor(x, y);
        // The top right pixel, beyond the end of the short first line, has to be white, since the
        // next line measures the contrast against white and not against a background it has read.
        QCOMPARE(listing.pixelColor(listing.width() - 1, 0), QColor(Qt::white));
        QVERIFY(contrast(darkest, Qt::white) >= 7);
        const QPalette& screen = find<QPlainTextEdit>(*window, names::console)->palette();
        QVERIFY(contrast(screen.color(QPalette::Text), screen.color(QPalette::Base)) >= 7);
        // Nothing has run in this window, so the three cells are measured in the colour of the
        // normal mark.
        for (const Cell cell : {X, Y, T}) {
            auto* panel = find<Panel>(*window, names::cell(cell));
            QVERIFY(contrast(panel->captionColor(), *panel->color()) >= 7);
        }
    }

    // Every 32-bit value shows whole and centred in its cell: in the cell's own 40 px font while
    // it fits, else smaller, never cut.
    void longNumbersFit_data() {
        // The rows meet on both sides of the limit: 12345 still fits at full size, while a minus
        // before it or a sixth digit makes it too wide. The last two are the ends of the 32-bit
        // range.
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("fullSize");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("-1") << "-1" << true;
        QTest::newRow("12345") << "12345" << true;
        QTest::newRow("-12345") << "-12345" << false;
        QTest::newRow("123456") << "123456" << false;
        QTest::newRow("2147483647") << "2147483647" << false;
        QTest::newRow("-2147483648") << "-2147483648" << false;
    }
    void longNumbersFit() {
        QFETCH(QString, value);
        QFETCH(bool, fullSize);
        testkit::DialogAnswerer learner(*window, value, value);
        QVERIFY(testkit::press(*window, Button::Start));
        // Start runs the write and Next the readln, whose dialog gets the same value for x and y.
        // The cell of x is filled from then on.
        QVERIFY(testkit::press(*window, Button::Next));
        auto* cell = find<Panel>(*window, names::cell(X));
        QCOMPARE(cell->caption(), value);
        // Compares two booleans, so a font shrunk without need fails just as one that was not
        // shrunk when it had to be.
        QCOMPARE(cell->captionFont().pixelSize() == 40, fullSize);
        // The ink of the maroon digits, in the cell's device pixels.
        const QImage image = cell->grab().toImage();
        // Grows from an empty rectangle by uniting it with each matching pixel, so it ends as the
        // bounding box of the digits. If nothing matches it stays empty, which is checked before
        // the margins are worked out.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The digits are 0x800000, so red 0x80 passes the lower bound and green and blue
                // are 0. The yellow of a written cell has green 0xFF and is left out, as are the
                // paler blends at the edges of the glyphs.
                if (c.red() > 0x60 && c.green() < 0x50 && c.blue() < 0x50) ink |= QRect(x, y, 1, 1);
            }
        // The grabbed image counts device pixels and clientRect() logical ones, so the rectangle
        // is scaled before the two are compared.
        const double ratio = cell->devicePixelRatioF();
        const QRect client(QPointF(cell->clientRect().topLeft() * ratio).toPoint(),
                           (QSizeF(cell->clientRect().size()) * ratio).toSize());
        QVERIFY(!ink.isEmpty());
        // A negative margin would mean that ink lies outside the client area.
        const int left = ink.left() - client.left(), right = client.right() - ink.right();
        QVERIFY2(
            left >= 2 * ratio && right >= 2 * ratio,
            qPrintable(
                QString("ink %1 px from the left, %2 px from the right").arg(left).arg(right)));
        // Some difference is allowed because the ink is measured and not the width of the text: a
        // glyph has its own blank space on either side, and it need not be the same at the first
        // and the last character.
        QVERIFY2(std::abs(left - right) <= 6 * ratio,
                 qPrintable(QString("not centred: %1 and %2").arg(left).arg(right)));
    }

    // Keys that arrive before the program has reacted to the previous one, as from quick hands
    // or a remote's double press: one statement at a time, and nothing behind the dialog.
    void keysThatRaceTheDialog_data() {
        // The rows give the button that has the focus, the keys, and how often the dialog was
        // answered, the step and the screen once all is quiet.
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("nextStep");
        QTest::addColumn<QString>("screen");
        // Start has taken step 1, so one key leads to the readln and step 2. A second key that got
        // past the dialog would take t := x as well and give 3.
        QTest::newRow("Enter and Page Down on Next")
            << int(Button::Next) << "Return PageDown" << 1 << 2 << "Введите x и y: 5 7";
        QTest::newRow("Space, Space on Next")
            << int(Button::Next) << "Space Space" << 1 << 2 << "Введите x и y: 5 7";
        QTest::newRow("Page Down twice")
            << int(Button::Next) << "PageDown PageDown" << 1 << 2 << "Введите x и y: 5 7";
        // Stop ends the first run before its readln, so no dialog is answered. Page Down then
        // starts a new run, which has carried out only the write: step 1, and a screen with the
        // prompt alone and no end message.
        QTest::newRow("Enter on Stop, then Page Down starts anew")
            << int(Button::Stop) << "Return PageDown" << 0 << 1 << "Введите x и y: ";
    }
    void keysThatRaceTheDialog() {
        QFETCH(int, focus);
        QFETCH(QString, keys);
        QFETCH(int, answered);
        QFETCH(int, nextStep);
        QFETCH(QString, screen);
        testkit::DialogAnswerer learner(*window, "5", "7");
        QVERIFY(testkit::press(*window, Button::Start));
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The focus is set by hand because the rows differ in it, and only after the window is
        // active, so that the activation can't move it.
        testkit::button(*window, Button(focus))->setFocus();
        const QHash<QString, Qt::Key> named{
            {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}, {"PageDown", Qt::Key_PageDown}};
        // Queued as the window system queues them: all before the first is handled.
        for (const QString& key : keys.split(' '))
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QWindowSystemInterface::handleKeyEvent<
                    QWindowSystemInterface::AsynchronousDelivery>(
                    window->windowHandle(), type, named[key], Qt::NoModifier,
                    key == "Space" ? QStringLiteral(" ") : QString());
        // Every queued key delivered, however slow the machine; then a moment for stragglers, which
        // may only do what the test is there to catch.
        QTRY_COMPARE_WITH_TIMEOUT(int(window->demonstration().nextStep()), nextStep, 20000);
        // The wait above ends as soon as the right step is reached, so a step too many would come
        // after it. The pause gives such a step its time, and the step is then compared once more.
        QTest::qWait(300);
        QCOMPARE(learner.answered(), answered);
        QCOMPARE(int(window->demonstration().nextStep()), nextStep);
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->toPlainText(), screen);
        // The expected buttons are those of stepping by hand, except that Back depends on the
        // step: at step 1 there is nothing before to return to, at step 2 there is.
        ButtonStates byHand = byHandButtons;
        byHand[size_t(Button::Back)] = nextStep > 1;
        QCOMPARE(window->demonstration().state().buttons(), byHand);
        verifyMirror(*window);
    }

    // A run is always in sight: a key on the copy tab, or the read reached in a minimised window,
    // shows the demonstration first.
    void stepsInSight() {
        // Has two halves: a key on the copy tab that starts a run, then an automatic run that
        // reaches its read while the window is minimised.
        auto* tabs = find<QTabWidget>(*window, names::tabs);
        tabs->setCurrentIndex(1);
        // The key goes to the text box, where Page Down would otherwise scroll. Showing the tab on
        // the line before has also built the box this lookup needs.
        QTest::keyClick(find<QPlainTextEdit>(*window, names::programTextBox), Qt::Key_PageDown);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(window->demonstration().nextStep(), 1u);

        // Set from inside the dialog's callback, because only then can it be seen whether the
        // window was in sight while the dialog was asking. By the time the test goes on, the
        // dialog is gone.
        bool inSight = false;
        testkit::DialogAnswerer learner(*window, [&](InputDialog& dialog) {
            inSight = !window->isMinimized() && tabs->currentIndex() == 0;
            testkit::typeAndConfirm(dialog, {"5", "7"});
        });
        tabs->setCurrentIndex(1);
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        // The run stands at step 1, stepping by hand, so this press sets it going by itself. The
        // next statement is the readln, reached by the timer while the window is minimised.
        QVERIFY(testkit::press(*window, Button::Pause));
        QTRY_COMPARE_WITH_TIMEOUT(learner.answered(), 1, 20000);
        QVERIFY(inSight);
    }

    // A screen reader names every box: the dialog's by their captions, the copy box by its tab;
    // the boxes' menus, Qt's own texts, are in Russian.
    void boxesNamedAndMenusInRussian() {
        const auto name = [](QWidget* widget) {
            return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
        };
        // The dialog is taken from the test kit without a run, since only its names are looked at.
        InputDialog* dialog = testkit::inputDialog(*window);
        QCOMPARE(name(find<QLineEdit>(*dialog, names::inputBox(0))), QString("X:"));
        QCOMPARE(name(find<QLineEdit>(*dialog, names::inputBox(1))), QString("Y:"));
        QCOMPARE(name(copyBox()), QString("Скопировать текст программы"));
        // createStandardContextMenu() hands the menu over to the caller, so the pointer deletes it
        // at the end of the test, also when a check returns early.
        const std::unique_ptr<QMenu> menu(
            find<QLineEdit>(*dialog, names::inputBox(0))->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator()) texts << action->text();
        // The count is checked first, because a menu with no entries would pass the loop below
        // without a single comparison. Separators have no text and are left out.
        QCOMPARE(texts.size(), 7);
        // One Cyrillic letter is enough, since entries may carry Latin key names such as Ctrl+C
        // beside the Russian words.
        for (const QString& text : texts)
            QVERIFY2(text.contains(QRegularExpression("[а-яА-Я]")), qPrintable(text));
    }

    // The program is chosen from a list in the free right end of the task strip, while idle;
    // the listing, the copy tab, the cells and the bottom line follow it.
    void choosingAProgram_data() {
        // The swap column holds just the lines that differ between the programs; the test puts the
        // common lines around them. The third column tells whether the program declares t.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("swap");  // the listing's lines between readln and writeln
        QTest::addColumn<bool>("third");
        QTest::newRow("two assignments")
            << 1 << "Обмен двумя присваиваниями" << QStringList{"  x := y;", "  y := x;"} << false;
        QTest::newRow("without a third variable")
            << 2 << "Обмен без третьей переменной"
            << QStringList{"  x := x + y;", "  y := x - y;", "  x := x - y;"} << false;
        QTest::newRow("back to the default")
            << 0 << "Обмен через третью переменную"
            << QStringList{"  t := x;", "  x := y;", "  y := t;"} << true;
    }
    void choosingAProgram() {
        QFETCH(int, index);
        QFETCH(QString, description);
        QFETCH(QStringList, swap);
        QFETCH(bool, third);
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        QCOMPARE(chooser->parentWidget()->objectName(), QString(names::taskStrip));
        QCOMPARE(chooser->geometry(), QRect(621, 3, 250, 21));
        // The lessons, "Изменить программу…", "Новая программа…" and "Открыть файл…".
        QCOMPARE(chooser->count(), int(lessonCount()) + 3);
        // The window opens on the first lesson, which the keys further down are counted from.
        QCOMPARE(chooser->currentIndex(), 0);
        // Named "Программа" by the label a screen reader takes its name from.
        const auto labels =
            QAccessible::queryAccessibleInterface(chooser)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QString("Программа"));
        QVERIFY(!find<QLabel>(*window, names::programChooserLabel)->isVisible());
        // The task text stays centred where it was, clear of the list.
        auto* task = find<QLabel>(*window, names::taskLabel);
        QVERIFY(task->x() +
                    (task->width() + task->fontMetrics().horizontalAdvance(task->text())) / 2 <
                chooser->x());

        // By keyboard: from the tabs, Tab to the list, then a key to choose.
        if (index == 0) chooser->setCurrentIndex(2);
        // From entry 0, one Down leads to 1 and a second to 2. For the row that goes back to the
        // default, the list has just been moved to 2, so that Home has something to change.
        chooser->setFocus();
        QTest::keyClick(chooser, index == 0 ? Qt::Key_Home : Qt::Key_Down);
        if (index == 2) QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), index);
        const Program& program = window->demonstration().program();
        QCOMPARE(QString::fromStdString(program.description), description);
        // The title names the program shown: the swap's own title, the others by their name.
        QCOMPARE(window->windowHandle()->title(),
                 "Линейный алгоритм. " +
                     (index == 0 ? QString("Перемена местами двух значений.") : description + "."));

        // The head of the program differs only in whether t is declared; with the swap lines and
        // the two last lines added, the full text has 10 lines for the two assignments and 11 for
        // the other two programs.
        QStringList listing{"program lab;",
                            "var ",
                            third ? "  x, y, t: integer;" : "  x, y: integer;",
                            "begin",
                            "  write('Введите x и y: ');",
                            "  readln(x, y);"};
        listing << swap << "  writeln('Новые x и y: ',x,' ',y);"
                << "end.";
        QCOMPARE(shownListing(*window), listing);
        QCOMPARE(copyBox()->toPlainText(), listing.join('\n'));
        QCOMPARE(find<QLabel>(*window, names::hintLabel)->text(), description);
        // A program without t has no cell T and no caption for it.
        auto* t = find<Panel>(*window, names::cell(T));
        // The panel is found even when the program has no t: it is hidden and not removed, so the
        // test asks whether it is visible.
        QCOMPARE(t->isVisible(), third);
        QCOMPARE(find<QLabel>(*window, names::cellCaption(2))->isVisible(), third);
        if (third)
            QCOMPARE(QAccessible::queryAccessibleInterface(t)->text(QAccessible::Name),
                     QString("T: значение не определено"));
        verifyMirror(*window);

        // A run by hand to its end; the list is closed to choice meanwhile.
        testkit::DialogAnswerer learner(*window, "5", "7");
        QVERIFY(testkit::press(*window, Button::Start));
        QVERIFY(!chooser->isEnabled());
        // Runs until the demonstration is idle again and not for a set number of presses, because
        // the programs differ in length.
        while (!window->demonstration().isIdle()) {
            QVERIFY(testkit::press(*window, Button::Next));
            verifyMirror(*window);
        }
        QVERIFY(chooser->isEnabled());
        // With 5 and 7, the two assignments give x = 7 and then y = 7, as the old x is gone: "7
        // 7". Without a third variable x becomes 12, y 12 - 7 = 5 and x 12 - 5 = 7: "7 5", the
        // same as with t.
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->toPlainText(),
                 QString("Введите x и y: 5 7\nНовые x и y: 7 %1\nПрограмма закончена...")
                     .arg(index == 1 ? 7 : 5));
    }

    // A program of five variables: five cells in two rows of three, the screen below them with
    // room for five lines at least, a one-box dialog named after its variable; every value whole
    // in its cell. Choosing the swap again puts everything back where it was.
    void fiveCells() {
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        // setCurrentIndex() alone does not emit activated, which QComboBox keeps for a choice made
        // by the user. The test emits it itself to stand for that choice.
        chooser->setCurrentIndex(3);
        emit chooser->activated(3);
        QCOMPARE(find<QLabel>(*window, names::taskLabel)->text(),
                 QString("Задание: найти сумму цифр трёхзначного числа."));
        QCOMPARE(find<QLabel>(*window, names::hintLabel)->text(),
                 QString("Сумма цифр трёхзначного числа"));
        const QStringList captions{"N:", "A:", "B:", "C:", "S:"};
        // Three cells fill a row: cell 4, the last, has column 1 and row 1, so its panel stands at
        // x = 6 + 140 = 146 and y = 58 + 92 = 150, with its caption at y = 120.
        for (Cell cell = 0; cell < 5; ++cell) {
            auto* panel = find<Panel>(*window, names::cell(cell));
            auto* caption = find<QLabel>(*window, names::cellCaption(cell));
            const int column = int(cell % 3), row = int(cell / 3);
            QCOMPARE(panel->geometry(), QRect(6 + 140 * column, 58 + 92 * row, 134, 58));
            QCOMPARE(caption->pos(), QPoint(6 + 140 * column, 28 + 92 * row));
            QCOMPARE(caption->text(), captions[int(cell)]);
            QVERIFY(caption->geometry().bottom() < panel->y());
            QVERIFY(panel->isVisible() && caption->isVisible());
            QVERIFY(caption->graphicsEffect() == nullptr);
        }
        // A sixth panel may be missing or merely hidden, so the lookup has to allow for null here.
        QVERIFY(!window->findChild<Panel*>(names::cell(5)) ||
                !find<Panel>(*window, names::cell(5))->isVisible());
        auto* area = find<QWidget>(*window, names::consoleArea);
        // The area gives up height to the second row of cells but keeps its lower edge: 212 + 231
        // = 443, just as 177 + 266 = 443 with three variables.
        QCOMPARE(area->geometry(), QRect(1, 212, 424, 231));
        auto* screen = find<QPlainTextEdit>(*window, names::console);
        QVERIFY(screen->viewport()->height() >= 5 * screen->fontMetrics().lineSpacing());

        // Filled in by the callback while the dialog is open and checked after the run. It starts
        // false, so the test also fails if the dialog never appears.
        bool titled = false;
        testkit::DialogAnswerer learner(*window, [&](InputDialog& dialog) {
            titled = dialog.windowTitle() == "Введите n:" &&
                     find<QLabel>(dialog, names::inputLabel(0))->text() == "N:" &&
                     !find<QLineEdit>(dialog, names::inputBox(1))->isVisible() &&
                     dialog.height() == 53;
            testkit::typeAndConfirm(dialog, {"-2147483648"});
        });
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) {
            QVERIFY(testkit::press(*window, Button::Next));
            verifyMirror(*window);
            // Checked after each step, since the values change on the way and the font has to
            // follow them; the long negative numbers are the hardest to fit.
            for (Cell cell = 0; cell < 5; ++cell) {
                auto* panel = find<Panel>(*window, names::cell(cell));
                QVERIFY(QFontMetrics(panel->captionFont()).horizontalAdvance(panel->caption()) <=
                        panel->clientRect().width());
            }
        }
        QVERIFY(titled);
        // Division rounds towards zero, so -2147483648 div 100 is -21474836. Adding the last two
        // digits, -4 and -8, gives -21474848.
        QCOMPARE(screen->toPlainText(),
                 QString("Введите трёхзначное число: -2147483648\nСумма цифр: -21474848\n"
                         "Программа закончена..."));

        // The way back matters as much: the layout for five cells has to be undone in full, down
        // to the size of the font and the height of the screen.
        chooser->setCurrentIndex(0);
        emit chooser->activated(0);
        QCOMPARE(find<Panel>(*window, names::cell(T))->geometry(), QRect(286, 72, 134, 81));
        QCOMPARE(find<QLabel>(*window, names::cellCaption(T))->text(), QString("T:"));
        QCOMPARE(find<Panel>(*window, names::cell(X))->font().pixelSize(), 40);
        QVERIFY(!find<Panel>(*window, names::cell(3))->isVisible());
        QCOMPARE(area->geometry(), QRect(1, 177, 424, 266));
        verifyMirror(*window);
    }

    // "Темп" at the left end of the task strip, clear of the task: one second at start; Ctrl+Down
    // and Ctrl+Up from anywhere; a screen reader hears its name and value; Tab reaches it after
    // the screen. A new pace in a run waits for the next period.
    void pace() {
        auto* pace = find<QComboBox>(*window, names::paceChooser);
        QCOMPARE(pace->parentWidget()->objectName(), QString(names::taskStrip));
        QCOMPARE(pace->geometry(), QRect(8, 3, 120, 21));
        QStringList items;
        for (int i = 0; i < pace->count(); ++i) items << pace->itemText(i);
        QCOMPARE(items, (QStringList{"0,1 с", "0,5 с", "1 с", "2 с", "3 с"}));
        QCOMPARE(pace->currentText(), QString("1 с"));
        QVERIFY(pace->toolTip().contains("Ctrl+Down") && pace->toolTip().contains("Ctrl+Up"));
        auto* task = find<QLabel>(*window, names::taskLabel);
        // Each lesson's task is put into the label in turn. The text is centred, so it begins at
        // the label's x plus half the free width: a text 200 px wide in a label at 253 and 368
        // wide would begin at 337, beyond the right edge of the pace list at 127.
        for (int program = 0; program < int(lessonCount()); ++program) {
            task->setText(QString::fromUtf8(lesson(std::size_t(program)).task));
            QVERIFY(pace->geometry().right() <
                    task->x() +
                        (task->width() - task->fontMetrics().horizontalAdvance(task->text())) / 2);
        }
        // Named by the label a screen reader takes its name from; its value the pace.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pace);
        const auto labels = reader->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->text(QAccessible::Name), QString("Темп"));
        QCOMPARE(reader->text(QAccessible::Value), QString("1 с"));
        auto* screen = find<QPlainTextEdit>(*window, names::console);
        screen->setFocus();
        QTest::keyClick(screen, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pace);

        testkit::DialogAnswerer learner(*window, "5", "7");
        auto* timer = find<QTimer>(*window, names::autoStepTimer);
        QVERIFY(testkit::press(*window, Button::Auto));
        QCOMPARE(timer->interval(), 1000);
        // Sent to the console, which has its own use for arrow keys, to show that the shortcut
        // works wherever the focus is.
        QTest::keyClick(find<QWidget>(*window, names::console), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(pace->currentText(), QString("2 с"));
        QCOMPARE(reader->text(QAccessible::Value), QString("2 с"));
        // The core counts the pace in milliseconds: "2 с" is 2000 and "0,1 с" is 100.
        QCOMPARE(window->demonstration().pace(), 2000);
        QCOMPARE(timer->interval(), 1000);  // the period under way keeps its length
        // The deadline only bounds a hang.
        QTRY_COMPARE_WITH_TIMEOUT(window->demonstration().nextStep(), 2u, 20000);
        // Only now that a step has been taken does the timer have the new period; changing it at
        // once would have started the running one afresh.
        QCOMPARE(timer->interval(), 2000);
        // Three presses lead from 2 s over 1 s and 0.5 s to 0.1 s. The fourth finds no faster
        // entry and has to leave the list at its first one, not wrap round to the slowest.
        for (int i = 0; i < 4; ++i) QTest::keyClick(window.get(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(pace->currentText(), QString("0,1 с"));
        QCOMPARE(window->demonstration().pace(), 100);
        QVERIFY(testkit::press(*window, Button::Stop));
    }

    // No control lies under a sibling: in every strip and panel, the widget under the centre of
    // each control is that control. A click anywhere on the pace opens its list.
    void nothingUnderASibling() {
        QList<QWidget*> parents{find<QWidget>(*window, names::demonstrationPage)};
        for (const char* name : {names::taskStrip, names::buttonStrip, names::listing,
                                 names::memoryAndConsole, names::consoleArea})
            parents << find<QWidget>(*window, name);
        // Counts the controls compared, because hidden ones are skipped: with too few visible the
        // loops would pass without having shown much. The check after them asks for at least 20.
        int controls = 0;
        for (QWidget* parent : parents)
            for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isVisible()) continue;
                // childAt() gives the deepest widget at the point, which may be a part of the
                // control itself, so a descendant counts as the control. A null result fails, and
                // the message then says "nothing".
                QWidget* under = parent->childAt(child->geometry().center());
                QVERIFY2(under == child || child->isAncestorOf(under),
                         qPrintable(child->objectName() + " lies under " +
                                    (under != nullptr ? under->objectName() : QString("nothing"))));
                ++controls;
            }
        QVERIFY(controls >= 20);

        auto* pace = find<QComboBox>(*window, names::paceChooser);
        // The centre and a point near each end, so that a label or a neighbour lying over just one
        // side of the list is noticed too.
        for (const QPoint at : {pace->rect().center(), QPoint(3, pace->height() / 2),
                                QPoint(pace->width() - 6, pace->height() / 2)}) {
            QWidget* under = window->childAt(pace->mapTo(window.get(), at));
            QCOMPARE(under, pace);
            QTest::mouseClick(under, Qt::LeftButton, Qt::NoModifier, at);
            QTRY_VERIFY(pace->view() != nullptr && pace->view()->isVisible());
            // The list is closed again, or the click of the next round would meet the open popup
            // instead of the control.
            pace->hidePopup();
        }
    }

    // A task longer than its room ends in "…" and shows whole in its tooltip and to a screen
    // reader; the commands' keys make the tooltips.
    void longTaskAndToolTips() {
        auto* task = find<ElidedLabel>(*window, names::taskLabel);
        // The lesson's own task fits, so there is no tooltip; it appears only when something is
        // cut off.
        QVERIFY(!task->isElided());
        QVERIFY(task->toolTip().isEmpty());
        // The phrase is repeated six times so that the text is far wider than the label's 368 px
        // in its 11 px font.
        const QString longTask = "Задание: " + QString("очень длинное задание ").repeated(6);
        task->setText(longTask);
        QVERIFY(task->isElided());
        QCOMPARE(task->toolTip(), longTask);
        QCOMPARE(QAccessible::queryAccessibleInterface(task)->text(QAccessible::Name), longTask);

        // The texts are written out in full because they are put together from a description and
        // the keys of the commands: a change to a key shows up here.
        QCOMPARE(testkit::button(*window, Button::Back)->toolTip(),
                 QString("Вернуться на оператор назад — Пробел, Enter, Page Up или Backspace"));
        QCOMPARE(testkit::button(*window, Button::Auto)->toolTip(),
                 QString("Выполнять программу самостоятельно, в выбранном темпе — Пробел или "
                         "Enter"));
        QCOMPARE(find<QPushButton>(*window, names::tableButton)->toolTip(),
                 QString("Показать или скрыть таблицу трассировки — Пробел, Enter или Ctrl+T; "
                         "F6: в таблицу и обратно; Ctrl+B: показать или скрыть блок-схему "
                         "программы"));
        QCOMPARE(find<QComboBox>(*window, names::paceChooser)->toolTip(),
                 QString("Темп автоматического выполнения: время между операторами — Ctrl+Down "
                         "медленнее, Ctrl+Up быстрее"));
        QCOMPARE(find<QComboBox>(*window, names::programChooser)->toolTip(),
                 QString("Какую программу показать — до начала выполнения; Ctrl+O открывает "
                         "файл"));
    }

    // Detail mode by its box and by Ctrl+D, off at start-up; F7 steps into a statement, starting
    // a run when idle, F8 takes a statement whole, and neither works while the run goes by
    // itself.
    void stepIntoAndDetailMode() {
        auto* box = find<QCheckBox>(*window, names::detailBox);
        QVERIFY(!box->isChecked() && !window->demonstration().state().isDetailed());
        QCOMPARE(box->text(), QString("Подробно"));
        QCOMPARE(box->toolTip(),
                 QString("Подробно: разбирать выражения по операциям при каждом шаге — Пробел или "
                         "Ctrl+D"));
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(box->isChecked() && window->demonstration().state().isDetailed());
        // Switched on by key and off by mouse, so both ways are seen to change the box and the
        // core together.
        box->click();
        QVERIFY(!box->isChecked() && !window->demonstration().state().isDetailed());

        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(3);
        emit chooser->activated(3);
        testkit::DialogAnswerer learner(*window, QStringList{"472"});
        // Sends a key to the window and lets the step settle before the test looks at the result;
        // a read, for one, has to wait for its dialog.
        const auto key = [&](Qt::Key pressed) {
            QTest::keyClick(window.get(), pressed);
            QVERIFY(testkit::settle(*window));
        };
        key(Qt::Key_F7);  // the write has no operation: whole
        QCOMPARE(window->demonstration().state().highlightedLine(), 5);
        // Takes the readln whole: the answerer puts 472 into n.
        key(Qt::Key_F8);
        key(Qt::Key_F7);
        QCOMPARE(shownListing(*window).at(7), QString("472 div 100"));
        QCOMPARE(shownCurrentLine(*window), 7);
        verifyCurrentInSight(*window);
        // F8 finishes the statement that F7 took apart, and the extra row goes: the listing is as
        // long as the program again. Variable 1 then holds 472 div 100 = 4.
        key(Qt::Key_F8);
        QCOMPARE(shownListing(*window).size(),
                 qsizetype(window->demonstration().program().listing.size()));
        QCOMPARE(window->demonstration().value(1), 4);
        QVERIFY(testkit::press(*window, Button::Pause));
        QVERIFY(window->demonstration().isAuto());
        QVERIFY(!window->commands().action(Command::StepInto)->isEnabled());
        // Both keys are sent while the run goes by itself. The first three statements are done, so
        // the count has to stay at 3; the check comes well within the one-second period, before
        // the timer takes a step of its own.
        key(Qt::Key_F7);
        key(Qt::Key_F8);
        QCOMPARE(window->demonstration().nextStep(), std::size_t(3));
    }

    // Shift+F8 runs on out of the call F7 went into, back in the caller where F8 over the call
    // stands; F8 is still Next, Shift or not in the key. The reader hears the call and the return.
    void stepOutKey() {
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "twice.pas",
                         QString("var x: integer;\nprocedure twice(var a: integer);\n"
                                 "begin\n  a := a * 2;\n  a := a + 1\nend;\n"
                                 "begin\n  x := 5;\n  twice(x);\n  writeln(x)\nend.\n")));
        const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window.get(), pressed, modifiers);
            QTRY_VERIFY(window->demonstration().runState() == RunState::ByHand);
        };
        key(Qt::Key_F8);
        key(Qt::Key_F7);
        // A screen reader hears what the call did and how deep the run is.
        QVERIFY2(window->lastAnnouncement().endsWith("Вызов twice: a — это x, глубина 1."),
                 qPrintable(window->lastAnnouncement()));
        key(Qt::Key_F7);
        QCOMPARE(window->demonstration().calls().depth(), std::size_t(1));
        QCOMPARE(window->demonstration().state().highlightedLine(), 4);
        key(Qt::Key_F8, Qt::ShiftModifier);
        QVERIFY2(window->lastAnnouncement().endsWith("Выход из twice, глубина 0."),
                 qPrintable(window->lastAnnouncement()));
        QCOMPARE(window->demonstration().calls().depth(), std::size_t(0));
        QCOMPARE(window->demonstration().state().highlightedLine(), 9);
        QCOMPARE(window->demonstration().value(0), Value(11));
        key(Qt::Key_F8);
        QCOMPARE(window->demonstration().state().highlightedLine(), 10);
        QVERIFY(testkit::press(*window, Button::Stop));
    }

    // Each call under way has its frame below the globals, the current call's first; a write
    // through a var parameter lights the caller's variable; a deep recursion's older calls fold
    // into a line that opens when clicked; a finished call's frame goes.
    void callFrames() {
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "frames.pas",
                         QString("var x: integer;\nprocedure twice(var a: integer);\n"
                                 "begin\n  a := a * 2\nend;\n"
                                 "function f(n: integer): integer;\nbegin\n"
                                 "  if n = 0 then f := 0 else f := f(n - 1) + 1\nend;\n"
                                 "begin\n  x := 5;\n  twice(x);\n  x := f(6)\nend.\n")));
        const auto key = [&](Qt::Key pressed) {
            QTest::keyClick(window.get(), pressed);
            QTRY_VERIFY(window->demonstration().runState() == RunState::ByHand);
        };
        const DemonstrationState& state = window->demonstration().state();
        key(Qt::Key_F8);
        verifyMirror(*window);
        // Into the call by the listing's menu, which offers the steps into and over a call.
        QListView* lines = find<ListingView>(*window, names::listing)->lines();
        emit lines->customContextMenuRequested(QPoint(5, 5));
        auto* menu = lines->findChild<QMenu*>();
        QVERIFY(menu != nullptr);
        QStringList offered;
        for (const QAction* action : menu->actions()) offered << action->text().section('\t', 0, 0);
        QCOMPARE(offered.mid(0, 2),
                 (QStringList{"Шаг с заходом в подпрограмму", "Шаг в обход подпрограммы"}));
        menu->actions().front()->trigger();
        menu->close();
        QTRY_VERIFY(window->demonstration().runState() == RunState::ByHand);
        QCOMPARE(find<QLabel>(*window, "callTitle1")->text(), QString("twice(x)"));
        QCOMPARE(find<QLabel>(*window, "frameCellCaption1_1")->text(), QString("a = x:"));
        verifyMirror(*window);
        key(Qt::Key_F8);  // a := a * 2
        QCOMPARE(state.cell(0), (CellState{Value(10), Mark::Written}));
        QVERIFY(find<Panel>(*window, "frameCell1_1")->accessibleName().startsWith("a = x"));
        verifyMirror(*window);
        key(Qt::Key_F8);
        QVERIFY(state.shownCalls().frames.empty());
        verifyMirror(*window);
        while (window->demonstration().calls().depth() < 5) key(Qt::Key_F7);
        // The fifth call's argument worked out, the call made.
        while (window->demonstration().subStep()) key(Qt::Key_F7);
        QCOMPARE(QString::fromStdString(state.shownCalls().foldedText), QString("ещё 3 вызова f"));
        verifyMirror(*window);
        auto* current = find<QWidget>(*window, "callFrame5");
        QVERIFY(current->visibleRegion().boundingRect().height() >= 60);
        find<QPushButton>(*window, "openCalls")->click();
        QCOMPARE(state.shownCalls().frames.size(), std::size_t(5));
        verifyMirror(*window);
        QVERIFY(testkit::press(*window, Button::Stop));
        verifyMirror(*window);
    }

    // A program without variables: no cells, a line that says so, and its run as any other.
    void noVariables() {
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "hello.pas",
                         QString("begin\n  writeln('Привет, мир!')\nend.\n")));
        QVERIFY(find<QLabel>(*window, names::noVariables)->isVisible());
        // The panel still exists from the default program and only has to be hidden.
        QVERIFY(!find<QWidget>(*window, names::cell(0))->isVisible());
        // The program has a single statement: Start carries it out and Next reaches the end, which
        // adds the closing line.
        QVERIFY(testkit::press(*window, Button::Start));
        QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(find<QPlainTextEdit>(*window, names::console)->toPlainText(),
                 QString("Привет, мир!\nПрограмма закончена..."));
    }

    // Thirty variables of every type: a grid of smaller cells with their types, which scrolls
    // to keep the cells each statement reads or writes in sight; the console keeps its room.
    void manyCells() {
        QString text = "var\n";
        QStringList names;
        for (int i = 1; i <= 25; ++i) names << QString("v%1").arg(i);
        text += "  " + names.join(", ") +
                ": integer;\n  r: real; s, t: string; c: char; "
                "ok: boolean;\nbegin\n";
        for (int i = 1; i <= 25; ++i) text += QString("  v%1 := %1;\n").arg(i);
        text +=
            "  r := v25 / 3; s := 'Привет, мир! Как дела?'; t := ''; c := ' ';\n"
            "  ok := v1 < v25;\n  v1 := v25 + v2;\n  writeln(v1, s)\nend.\n";
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "many.pas", text));
        auto* grid = find<QScrollArea>(*window, "cellGrid");
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->geometry(), QRect(6, 28, 414, 180));
        QCOMPARE(find<QWidget>(*window, names::consoleArea)->geometry(), QRect(1, 212, 424, 231));
        QCOMPARE(find<QLabel>(*window, "cellType26")->text(), QString("real"));
        QCOMPARE(find<Panel>(*window, names::cell(26))->width(), 196);  // a string's: two units
        QVERIFY(testkit::press(*window, Button::Start));
        while (!window->demonstration().isIdle()) {
            QVERIFY(testkit::press(*window, Button::Next));
            verifyMirror(*window);
            // Every marked cell where they fit together, else every written one.
            const DemonstrationState& state = window->demonstration().state();
            const auto inSight = [&](Mark wanted) {
                QRect marked;
                bool shown = true;
                for (Cell cell = 0; cell < 30; ++cell) {
                    const Mark mark = state.cell(cell).mark;
                    if (mark == Mark::Normal || (wanted == Mark::Written && mark != wanted))
                        continue;
                    auto* panel = find<Panel>(*window, names::cell(cell));
                    const QRect place(panel->mapTo(grid->viewport(), QPoint(0, 0)), panel->size());
                    marked |= place;
                    shown = shown && grid->viewport()->rect().contains(place);
                }
                return marked.height() > grid->viewport()->height() ? std::optional<bool>() : shown;
            };
            QVERIFY(inSight(Mark::Read).value_or(inSight(Mark::Written).value_or(true)));
            // Scrolled to a row's top, its names above its values.
            QCOMPARE(grid->verticalScrollBar()->value() % 50, 0);
            if (!state.cell(28).value) continue;
            // A long string cut short in its cell, whole in its tooltip and to a screen
            // reader; an empty string and a blank that can be seen.
            auto* string = find<Panel>(*window, names::cell(26));
            QCOMPARE(string->caption(), QString("'Привет, мир…'"));
            QCOMPARE(string->toolTip(), QString("'Привет, мир! Как дела?'"));
            QVERIFY(string->accessibleName().startsWith("S (string): 'Привет, мир! Как дела?'"));
            QCOMPARE(find<Panel>(*window, names::cell(27))->caption(), QString("''"));
            QCOMPARE(find<Panel>(*window, names::cell(28))->caption(), QString("' '"));
        }
        // The wheel stops at rows' tops too, the last included; the file opened again begins at
        // the top.
        QScrollBar* bar = grid->verticalScrollBar();
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value() % 50, 0);
        bar->setValue(73);
        QCOMPARE(bar->value(), 50);
        QVERIFY(openFile(*window, folder, "many.pas", text));
        QCOMPARE(bar->value(), 0);
    }

    // An array: a row of its elements below the variables, the element written and the
    // element read in their colours and in sight, what a screen reader hears of them, and the
    // row as bars.
    void anArray() {
        QString text =
            "const n = 300;\nvar a: array[1..n] of integer; i, s: integer;\nbegin\n"
            "  for i := 1 to n do a[i] := n - i;\n  s := a[n] + a[1]\nend.\n";
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "array.pas", text));
        auto* row = find<QWidget>(*window, "array_a");
        auto* elements = find<QScrollArea>(*window, "arrayElements_a");
        QVERIFY(row->isVisible());
        QVERIFY(testkit::press(*window, Button::Start));
        // A reference to the live state and not a copy, so the loop below and the checks after
        // each Back see the step just taken.
        const DemonstrationState& state = window->demonstration().state();
        const Program& program = window->demonstration().program();
        while (state.highlightedLine() != 5) {
            QVERIFY(testkit::press(*window, Button::Next));
            verifyMirror(*window);
            // A failed comparison in verifyMirror returns from verifyMirror only. Without this
            // line the loop would go on through hundreds of steps and repeat the failure at each.
            if (QTest::currentTestFailed()) return;
        }
        // s := a[300] + a[1]: both read; the last element scrolled into sight.
        QCOMPARE(state.cell(program.array(0)->first + 299).mark, Mark::Read);
        // array(0) is a, and first is the cell of a[1], so first + 299 is the cell of a[300].
        QCOMPARE(state.cell(program.array(0)->first).mark, Mark::Read);
        // One of the two elements read has to be in sight: either the row is scrolled away from
        // its start, or the description begins with a[1].
        QVERIFY(elements->horizontalScrollBar()->value() > 0 ||
                elements->accessibleDescription().startsWith("a[1] "));
        QVERIFY(elements->accessibleDescription().contains("читается"));
        find<QCheckBox>(*window, "arrayBars_a")->click();
        // Gives the event loop time to paint the row as bars before the run goes on, so the steps
        // back are taken with the bars drawn.
        QTest::qWait(20);
        QVERIFY(testkit::press(*window, Button::Back));  // to the loop's last decision
        // Going back over s := a[n] + a[1] takes away the mark of the read, but the element keeps
        // the 0 it was given in the loop.
        QCOMPARE(state.cell(program.array(0)->first + 299).value, std::optional<Value>(0));
        QCOMPARE(state.cell(program.array(0)->first + 299).mark, Mark::Normal);
        QVERIFY(testkit::press(*window, Button::Back));  // i := i + 1
        // Two more steps back lead to the last assignment, so a[300] is marked as written and the
        // description has to begin with it.
        QVERIFY(testkit::press(*window, Button::Back));  // a[300] := 0
        QCOMPARE(state.cell(program.array(0)->first + 299).mark, Mark::Written);
        QVERIFY(elements->accessibleDescription().startsWith("a[300] равно 0, записан"));
        verifyMirror(*window);
    }

    // A matrix: a grid of its elements, a row of the matrix a row of the grid, its marked element
    // in sight and told by both its indices; a large one scrolls both ways.
    void aMatrix() {
        QTemporaryDir folder;
        QVERIFY(
            openFile(*window, folder, "matrix.pas",
                     "var m: array[1..30, 1..40] of integer; i, j: integer;\nbegin\n"
                     "  for i := 1 to 30 do\n    for j := 1 to 40 do m[i, j] := i * j\nend.\n"));
        auto* elements = find<QScrollArea>(*window, "arrayElements_m");
        QVERIFY(elements->isVisible());
        QVERIFY(elements->widget()->width() > elements->viewport()->width());
        QVERIFY(elements->widget()->height() > elements->viewport()->height());
        QVERIFY(testkit::press(*window, Button::Start));
        const DemonstrationState& state = window->demonstration().state();
        const Cell last = window->demonstration().program().array(0)->first + 1199;
        while (state.cell(last).value != std::optional<Value>(1200)) {
            QVERIFY(testkit::press(*window, Button::Next));
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(testkit::settle(*window));
        QVERIFY(elements->accessibleDescription().startsWith("m[30, 40] равно 1200, записан"));
        QVERIFY(elements->horizontalScrollBar()->value() > 0);
        QVERIFY(elements->verticalScrollBar()->value() > 0);
        verifyMirror(*window);
    }

    // A program that reads input.txt and writes output.txt beside it: F8 reads from the file,
    // no dialog asks; Back takes the read back; Ctrl+F9 runs to the end and the file is there.
    void aProgramWithFiles() {
        QTemporaryDir folder;
        QFile input(folder.filePath("input.txt"));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.write("4 5\n");
        input.close();
        QVERIFY(openFile(*window, folder, "sum.pas",
                         "var a, b: integer;\nbegin\n  assign(input, 'input.txt'); reset(input);\n"
                         "  assign(output, 'output.txt'); rewrite(output);\n  readln(a, b);\n"
                         "  writeln(a + b)\nend.\n"));
        QVERIFY(testkit::press(*window, Button::Start));
        const DemonstrationState& state = window->demonstration().state();
        while (!state.cell(1).value) {
            QVERIFY(testkit::press(*window, Button::Next));
            QVERIFY(window->demonstration().runState() != RunState::WaitingForInput);
            if (QTest::currentTestFailed()) return;
        }
        QCOMPARE(state.cell(0).value, std::optional<Value>(4));
        QCOMPARE(state.cell(1).value, std::optional<Value>(5));
        // The files' window: the input read to its end, the output still empty.
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        auto* files = find<QWidget>(*window, names::filesWindow);
        QTRY_VERIFY(files->isVisible());
        auto* tabs = find<QTabWidget>(*window, names::filesTabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("input"));
        QCOMPARE(find<QPlainTextEdit>(*window, "fileText_input")->toPlainText(), QString("4 5\n"));
        QCOMPARE(find<QLabel>(*window, names::filesTold)->text(),
                 QString("input — файл «input.txt», чтение: прочитан до конца"));
        QVERIFY(testkit::press(*window, Button::Back));
        QCOMPARE(state.cell(0).value, std::optional<Value>());
        QTRY_COMPARE(find<QLabel>(*window, names::filesTold)->text(),
                     QString("input — файл «input.txt», чтение: читается строка 1"));
        QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(!files->isVisible());
        QTest::keyClick(window.get(), Qt::Key_F9, Qt::ControlModifier);
        QTRY_VERIFY(window->demonstration().runState() == RunState::Ended);
        QFile output(folder.filePath("output.txt"));
        QVERIFY(output.open(QIODevice::ReadOnly));
        QCOMPARE(output.readAll(), QByteArray("9\n"));
        // The sum went to the file, not to the screen.
        for (const std::string& line : state.consoleLines()) QVERIFY(line != "9");
    }

    // A record is a row of its fields under their names, an array of records a table; the
    // reader names the field as written.
    void aRecord() {
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "record.pas",
                         "type T = record name: string; mark: integer end;\n"
                         "var best: T; c: array[1..3] of T; i: integer;\nbegin\n"
                         "  for i := 1 to 3 do c[i].mark := i * 2;\n  best := c[2]\nend.\n"));
        QCOMPARE(find<QLabel>(*window, "arrayCaption_best")->text(), QString("best: T"));
        QCOMPARE(find<QLabel>(*window, "arrayCaption_c")->text(), QString("c: array of T"));
        auto* record = find<QScrollArea>(*window, "arrayElements_best");
        auto* table = find<QScrollArea>(*window, "arrayElements_c");
        QCOMPARE(record->accessibleName(), QString("Запись best"));
        QVERIFY(testkit::press(*window, Button::Start));
        const Program& program = window->demonstration().program();
        const DemonstrationState& state = window->demonstration().state();
        while (state.cell(program.array(1)->first + 5).value != std::optional<Value>(6)) {
            QVERIFY(testkit::press(*window, Button::Next));
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(testkit::settle(*window));
        QVERIFY(table->accessibleDescription().startsWith("c[3].mark равно 6, записан"));
        while (state.cell(program.array(0)->first + 1).value != std::optional<Value>(4)) {
            QVERIFY(testkit::press(*window, Button::Next));
            if (QTest::currentTestFailed()) return;
        }
        QVERIFY(testkit::settle(*window));
        QVERIFY(record->accessibleDescription().startsWith("best.mark равно 4, записан"));
        verifyMirror(*window);
    }

    // The bars are drawn against the largest value each time one changes: as a[i] := i fills
    // the array, the first bar shrinks to a fifth of the last, a quarter of the fourth.
    void barsScaledAsValuesChange() {
        QTemporaryDir folder;
        QVERIFY(openFile(*window, folder, "bars.pas",
                         "var a: array[1..5] of integer; i: integer;\nbegin\n"
                         "  for i := 1 to 5 do a[i] := i\nend.\n"));
        find<QCheckBox>(*window, "arrayBars_a")->click();
        auto* elements = find<QScrollArea>(*window, "arrayElements_a");
        QVERIFY(testkit::press(*window, Button::Start));
        while (window->demonstration()
                   .state()
                   .cell(window->demonstration().program().array(0)->first + 4)
                   .value != std::optional<Value>(5))
            QVERIFY(testkit::press(*window, Button::Next));
        QVERIFY(testkit::settle(*window));
        // What the screen holds, not a fresh drawing: a bar left as it was drawn shows there.
        QWidget* drawn = elements->widget();
        const QPoint at = drawn->mapTo(window.get(), QPoint(0, 0));
        const QImage strip =
            window->windowHandle()
                ->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), drawn->width(), drawn->height())
                .toImage();
        // The bars' heights down the middle of a[1] and a[4] (a[5], just written, has the
        // written colour).
        const auto barHeight = [&](int element) {
            int height = 0;
            for (int y = 0; y < strip.height(); ++y)
                height += strip.pixelColor(element * 48 + 24, y) == QColor(0x4682B4) ? 1 : 0;
            return height;
        };
        QVERIFY2(barHeight(3) > 30, qPrintable(QString::number(barHeight(3))));
        QVERIFY2(std::abs(barHeight(0) * 4 - barHeight(3)) <= 8,
                 qPrintable(QString("%1 %2").arg(barHeight(0)).arg(barHeight(3))));
    }

    // A loop lesson: F4 runs to the line a click chose, a pass at a time, the pass beside the
    // header; Ctrl+F9 to the end; a double click on a trace row goes back to it; a loop that
    // never ends stops by itself and a box says so, while the window goes on answering.
    void loopsAndLongRuns() {
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(8);
        emit chooser->activated(8);
        QCOMPARE(window->windowHandle()->title(),
                 QString("Циклический алгоритм. Сумма чисел от 1 до n."));
        testkit::DialogAnswerer learner(*window, QStringList{"3"});
        auto* lines = find<QListView>(*window, names::listingLines);
        // Takes the line as numbered on the screen and clicks the row one below that number, since
        // the model counts from 0.
        const auto click = [&](int line, Qt::MouseButton button = Qt::LeftButton) {
            QTest::mouseClick(lines->viewport(), button, {},
                              lines->visualRect(lines->model()->index(line - 1, 0)).center());
        };
        // F4 and Ctrl+F9 set off a run that goes on in the event loop after the key has been
        // handled, so the helper waits for it to stop before it lets things settle.
        const auto key = [&](Qt::Key pressed, Qt::KeyboardModifiers modifiers = {}) {
            QTest::keyClick(window.get(), pressed, modifiers);
            QTRY_VERIFY(window->demonstration().runState() != RunState::ByItself);
            QVERIFY(testkit::settle(*window));
        };
        click(9);
        QVERIFY(lines->model()
                    ->index(8, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .contains("выбрана"));
        key(Qt::Key_F4);  // the read asks on the way
        key(Qt::Key_F4);
        QCOMPARE(shownCurrentLine(*window), 9);
        QCOMPARE(shownListing(*window).at(7), QString("  for i := 1 to n do — проход 1"));
        // The line lies inside the loop, so another F4 goes once round and stops at the same line,
        // with the pass beside the header one higher.
        key(Qt::Key_F4);
        QCOMPARE(shownListing(*window).at(7), QString("  for i := 1 to n do — проход 2"));
        QVERIFY(window->lastAnnouncement().startsWith("Строка 9: s := s + i."));
        click(9);  // let go
        QCOMPARE(lines->model()->index(8, 0).data(Qt::AccessibleTextRole).toString(),
                 QString("9: s := s + i;"));
        // The keyboard's way to a line: its number.
        QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
        // The lookup stands inside the repeated condition, since the dialog may not exist yet when
        // the key has been handled. The pointer is then good for the lines after it.
        QInputDialog* asked = nullptr;
        QTRY_VERIFY((asked = window->findChild<QInputDialog*>(names::lineDialog)) != nullptr &&
                    asked->isVisible());
        asked->setIntValue(9);
        asked->accept();
        QVERIFY(lines->model()
                    ->index(8, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .contains("выбрана"));
        key(Qt::Key_F4);
        QCOMPARE(shownListing(*window).at(7), QString("  for i := 1 to n do — проход 3"));
        click(9);  // let go: F4 goes to the end
        key(Qt::Key_F4);
        QVERIFY(window->demonstration().isIdle());
        // The answer was 3, so the loop adds 1 + 2 + 3 = 6.
        QVERIFY(find<QPlainTextEdit>(*window, names::console)->toPlainText().contains("Сумма: 6"));

        window->traceWindow().setOpen(true);
        auto* table = find<QTableView>(*window, names::traceTable);
        // The pass is the last column, after those whose number depends on the program's
        // variables.
        const int passColumn = table->model()->columnCount() - 1;
        QCOMPARE(table->model()->headerData(passColumn, Qt::Horizontal).toString(),
                 QString("Проход"));
        QCOMPARE(table->model()->index(4, passColumn).data().toString(), QString("1"));
        QTRY_VERIFY(table->isVisible());
        // The row is scrolled into sight before its rectangle is taken, or the click could land
        // outside the viewport.
        table->scrollTo(table->model()->index(4, 1));
        const QRect row = table->visualRect(table->model()->index(4, 1));
        // A double click as the mouse gives it: a click, then the second press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row.center());
        // Row 4 is the fifth step, and going back to it keeps the steps up to and including it:
        // five in the history and five rows in the table. Row 2 leaves three in the same way.
        QCOMPARE(window->demonstration().history().steps().size(), std::size_t(5));
        QCOMPARE(table->model()->rowCount(), 5);
        // The run had already ended; going back into it makes it a run by hand again, which can be
        // carried on.
        QCOMPARE(window->demonstration().runState(), RunState::ByHand);
        table->setCurrentIndex(table->model()->index(2, 0));  // and Enter on a row
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(window->demonstration().history().steps().size(), std::size_t(3));
        key(Qt::Key_F9, Qt::ControlModifier);
        QVERIFY(window->demonstration().isIdle());
        window->traceWindow().setOpen(false);

        QTemporaryDir folder;
        // n starts at 0 and only grows, so n < 0 does not come true within the steps allowed
        // below.
        QVERIFY(openFile(
            *window, folder, "endless.pas",
            QString("var n: integer;\nbegin\n  n := 0;\n  repeat n := n + 1 until n < 0\nend.\n")));
        // Set before the run starts. The limit is also the number the message box has to show.
        window->demonstration().setStepLimit(100000);
        QTest::keyClick(window.get(), Qt::Key_F9, Qt::ControlModifier);
        bool answered = false;
        // A timer of zero delay fires only when the event loop gets its turn. That it does while
        // the run goes on shows that the run is carried out in portions and does not hold up the
        // window.
        QTimer::singleShot(0, window.get(), [&] { answered = true; });
        QTRY_VERIFY(answered);  // the window answers while the run goes on
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QMessageBox*>(names::stepLimitBox) != nullptr,
                                 60000);
        auto* box = window->findChild<QMessageBox*>(names::stepLimitBox);
        QCOMPARE(box->text(), QString("Программа выполнила 100 000 шагов и остановлена: возможно, "
                                      "цикл не заканчивается"));
        // The limit halts the run but does not end it: it stays as a run by hand, which is why
        // Stop can still be pressed at the end.
        QCOMPARE(window->demonstration().runState(), RunState::ByHand);
        box->close();
        QVERIFY(testkit::press(*window, Button::Stop));
    }

    // Closes the window between two steps of an automatic run, just before the readln that would
    // open the dialog.
    void closingMidRunEndsQuietly() {
        testkit::DialogAnswerer learner(*window, "1", "2");
        QVERIFY(testkit::press(*window, Button::Auto));
        QVERIFY(window->close());
        QVERIFY(!window->demonstration().isAuto());
        verifyMirror(*window);
        // Longer than the one-second period, so a timer that was still active would have reached
        // the readln and opened the dialog by then.
        QTest::qWait(1500);
        QCOMPARE(learner.answered(), 0);
        QCOMPARE(window->demonstration().nextStep(), 1u);
        // Asks whether the dialog is visible and not whether it exists, since this call may itself
        // be the one that builds it.
        QVERIFY(!testkit::inputDialog(*window)->isVisible());
    }

private:
    // The copy tab's box, built when the tab is first shown; the tab shown before stays.
    QPlainTextEdit* copyBox() {
        auto* tabs = find<QTabWidget>(*window, names::tabs);
        // The tab is remembered and set again in the same call, with no return to the event loop
        // in between, so a test that looks at the current tab is not disturbed. If the copy tab is
        // already shown, both changes do nothing.
        const int shown = tabs->currentIndex();
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(shown);
        return find<QPlainTextEdit>(*window, names::programTextBox);
    }

    // The default program, written out here as the independent check.
    static QStringList programLines() {
        // Compared character by character, so the blank after var counts. A change to the default
        // lesson's text has to be repeated here.
        return {"program lab;",
                "var ",
                "  x, y, t: integer;",
                "begin",
                "  write('Введите x и y: ');",
                "  readln(x, y);",
                "  t := x;",
                "  x := y;",
                "  y := t;",
                "  writeln('Новые x и y: ',x,' ',y);",
                "end."};
    }

    // Filled by init and emptied by cleanup, so a test can rely on it, but no pointer into the
    // window may be kept from one test to the next.
    std::unique_ptr<MainWindow> window;
};

// Supplies main() with a QApplication and runs the slots of the class. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
