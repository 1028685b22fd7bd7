// The runs' prepared input in the window: Ctrl+I opens it beside the window, what is typed there
// the next run reads without the dialog, and it is kept beside the program's file, reloaded with
// it and taken away when emptied; a file named on the command line is the input without being
// kept; a lesson's is kept among the settings.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "Application.h"
#include "Commands.h"
#include "InputDialog.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "PreparedInputWindow.h"
#include "ProgramSource.h"

using namespace swapdemo;
using testkit::find;

namespace {

const QByteArray sum =
    "var n, i, x, s: integer;\nbegin\n  readln(n);\n  s := 0;\n"
    "  for i := 1 to n do\n  begin\n    read(x);\n    s := s + x\n  end;\n"
    "  writeln('Сумма: ', s)\nend.\n";

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The run from Start to its end by Next, no dialog answered.
void runToTheEnd(MainWindow& window) {
    QVERIFY(testkit::press(window, Button::Start));
    for (int guard = 0; !window.demonstration().isIdle() && guard < 200; ++guard)
        QVERIFY(testkit::press(window, Button::Next));
    QVERIFY(window.demonstration().isIdle());
}

}  // namespace

class PreparedInputWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    void typedKeptAndRead() {
        QTemporaryDir folder;
        const QString program = folder.filePath("сумма.pas");
        const QString kept = folder.filePath("сумма.input.txt");
        QVERIFY(write(program, sum));
        const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
        QVERIFY(window);
        const QSize size = window->size();
        QVERIFY(window->programSource().open(program));
        QVERIFY(!window->findChild<QWidget*>(names::preparedInputWindow));

        QTest::keyClick(window.get(), Qt::Key_I, Qt::ControlModifier);
        auto* inputWindow = find<QWidget>(*window, names::preparedInputWindow);
        QTRY_VERIFY(inputWindow->isVisible());
        QCOMPARE(inputWindow->windowTitle(), QString("Входные данные"));
        QCOMPARE(window->size(), size);
        auto* box = find<QPlainTextEdit>(*inputWindow, names::preparedInputBox);
        QCOMPARE(box->accessibleName(), QString("Входные данные"));
        // The keyboard goes into the box, to type at once.
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, "3");
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, "10 20 12");
        QTRY_COMPARE(read(kept), QByteArray("3\n10 20 12"));

        runToTheEnd(*window);
        QVERIFY(!window->findChild<InputDialog*>());
        const std::vector<std::string>& console = window->demonstration().state().consoleLines();
        QCOMPARE(console.size(), std::size_t(6));
        QCOMPARE(QString::fromStdString(console[4]), QString("Сумма: 42"));

        // Another program has its own input, none here; the file's comes back with it.
        auto* chooser = find<QComboBox>(*window, names::programChooser);
        chooser->setCurrentIndex(0);
        emit chooser->activated(0);
        QCOMPARE(box->toPlainText(), QString());
        QVERIFY(window->programSource().open(program));
        QCOMPARE(box->toPlainText(), QString("3\n10 20 12"));

        // Emptied, the text is no longer kept.
        box->clear();
        QTRY_VERIFY(!QFile::exists(kept));

        // A file from the command line is the runs' input, not kept beside the program.
        const QString data = folder.filePath("data.txt");
        QVERIFY(write(data, "2\r\n5 6\r\n"));
        QCOMPARE(window->preparedInput().takeFile(data), std::nullopt);
        QCOMPARE(box->toPlainText(), QString("2\n5 6\n"));
        QTest::qWait(600);
        QVERIFY(!QFile::exists(kept));
        QVERIFY(window->preparedInput().takeFile(folder.filePath("нет.txt")).has_value());
        runToTheEnd(*window);
        QCOMPARE(QString::fromStdString(window->demonstration().state().consoleLines()[3]),
                 QString("Сумма: 11"));

        QTest::keyClick(box, Qt::Key_I, Qt::ControlModifier);
        QVERIFY(!inputWindow->isVisible());
    }
};

QTEST_MAIN(PreparedInputWindowTest)
#include "PreparedInputWindowTest.moc"
