// The program's screen in the window: a run of a crt program opens it by itself beside the main
// window and it follows each step and step back; Alt+F5 closes and opens it; readkey waits for
// a key pressed in it or in the main window, a function key staying a command, and a screen
// reader hears that it waits and reads the screen's rows.

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "Application.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "ProgramSource.h"
#include "TextScreenView.h"

using namespace swapdemo;
using testkit::find;

namespace {

const QByteArray menu =
    "uses crt;\nvar c: char;\nbegin\n  clrscr;\n  textcolor(yellow);\n  gotoxy(3, 2);\n"
    "  write('1 - ещё, 2 - выход');\n  repeat\n    c := readkey\n  until c = '2';\n"
    "  gotoxy(3, 4);\n  write('пока')\nend.\n";

}  // namespace

class ProgramScreenWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void followsTheRunAndTakesKeys() {
        const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
        QVERIFY(window);
        QTemporaryDir folder;
        QFile file(folder.filePath("menu.pas"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(menu);
        file.close();
        QVERIFY(window->programSource().open(file.fileName()));
        // Not at the start: the window is the demonstration's alone.
        QVERIFY(window->findChild<QWidget*>(names::programScreenWindow) == nullptr);

        QTest::keyClick(window.get(), Qt::Key_F9, Qt::ControlModifier);
        auto* screen = find<QWidget>(*window, names::programScreenWindow);
        QTRY_VERIFY(screen->isVisible());
        QTRY_VERIFY(window->demonstration().waitsForKey());
        auto* view = find<TextScreenView>(*window, names::programScreenView);
        auto* told = find<QLabel>(*window, names::programScreenTold);
        QTRY_COMPARE(view->accessibleDescription(), QString("  1 - ещё, 2 - выход"));
        QVERIFY(told->text().startsWith("Программа ждёт нажатия клавиши (readkey)"));
        QCOMPARE(window->lastAnnouncement(), QString("Программа ждёт нажатия клавиши (readkey)."));

        // A key in the main window, while readkey waits, is the program's; F8 stays Next.
        QTest::keyClick(window.get(), Qt::Key_1);
        QTRY_VERIFY(!window->demonstration().waitsForKey());
        QCOMPARE(window->demonstration().value(0), Value::character(U'1'));
        // A character typed meanwhile is kept for the next readkey, which takes it at once.
        QTest::keyClick(window.get(), Qt::Key_F8);  // the until's condition
        QTest::keyClick(window.get(), Qt::Key_3);
        QTest::keyClick(window.get(), Qt::Key_F8);
        QCOMPARE(window->demonstration().value(0), Value::character(U'3'));
        QTest::keyClick(window.get(), Qt::Key_F8);
        QTest::keyClick(window.get(), Qt::Key_F8);
        QTRY_VERIFY(window->demonstration().waitsForKey());
        // One in the program's screen.
        QTest::keyClick(view, Qt::Key_2);
        QTRY_COMPARE(window->demonstration().value(0), Value::character(U'2'));
        QTest::keyClick(window.get(), Qt::Key_F9, Qt::ControlModifier);
        QTRY_COMPARE(window->demonstration().runState(), RunState::Ended);
        QTRY_COMPARE(view->accessibleDescription(), QString("  1 - ещё, 2 - выход\n  пока"));
        QCOMPARE(told->text(), QString());

        // Back takes the last write off the screen.
        QVERIFY(testkit::press(*window, Button::Back));
        QVERIFY(testkit::press(*window, Button::Back));
        QTRY_COMPARE(view->accessibleDescription(), QString("  1 - ещё, 2 - выход"));
        QTest::keyClick(window.get(), Qt::Key_F5, Qt::AltModifier);
        QTRY_VERIFY(!screen->isVisible());
        QTest::keyClick(window.get(), Qt::Key_F5, Qt::AltModifier);
        QTRY_VERIFY(screen->isVisible());
    }
};

QTEST_MAIN(ProgramScreenWindowTest)
#include "ProgramScreenWindowTest.moc"
