#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

#include "Application.h"
#include "LoadProgramFile.h"
#include "ProgramSource.h"
#include "RecentFiles.h"
#include "RefusalBox.h"
#include "WindowChecks.h"
#include "lessons/Lessons.h"

using namespace swapdemo;
using testkit::find;
using testkit::whenModal;

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

// The sample programs differ in their third variable, s here and p in product, so a test can tell
// from the variable list which version is shown.
const QByteArray sum =
    "{ Задание: сложить два числа. }\nvar a, b, s: integer;\nbegin\n"
    "  readln(a, b);\n  s := a + b;\n  writeln(s)\nend.\n";
const QByteArray product =
    "{ Задание: перемножить. }\nvar a, b, p: integer;\nbegin\n"
    "  readln(a, b);\n  p := a * b;\n  writeln(p)\nend.\n";
const QByteArray faulty = "var a: integer;\nbegin\n\ta := 1 shl 2\nend.\n";

// What a refusal box said, closing it.
QString readAndClose(QWidget& modal) {
    const QString text = find<QLabel>(modal, names::refusalText)->text();
    // The cast is unchecked, so the caller must pass a QDialog. The text is copied out before the
    // box closes.
    static_cast<QDialog&>(modal).accept();
    return text;
}

// Counts the refusal boxes that open while it lives, reading and closing each.
class RefusalCounter : public QObject {
public:
    // A filter on the application object sees the events of all objects in the main thread, so
    // boxes are caught whoever opens them. The application must therefore exist first; Qt drops
    // the filter when the counter is destroyed.
    RefusalCounter() { qApp->installEventFilter(this); }
    int told = 0;
    QString last;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<RefusalBox*>(watched);
        // A spontaneous show comes from the window system, as when a window is restored, and would
        // count the same box twice. The zero timer puts off reading and closing until the box has
        // finished handling its show event, and with this as context a pending call is dropped if
        // the counter goes first.
        if (box != nullptr && event->type() == QEvent::Show && !event->spontaneous())
            QTimer::singleShot(0, this, [this, box] {
                ++told;
                last = readAndClose(*box);
            });
        // False lets the event go on to its receiver, so the counter only observes.
        return false;
    }
};

}  // namespace

class ProgramSourceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }

    // The window opened first is thrown away: it is the second one, built after the settings are
    // cleared, that starts with no recent files.
    void init() {
        QVERIFY(folder.isValid());
        QVERIFY((window = testkit::openMainWindow()));
        // Each test from an empty recent list, in the tests' own setting.
        QSettings(QStringLiteral("swapdemo"), QStringLiteral("swapdemo")).clear();
        // Destroyed before the next is made, since plain assignment would build the new window
        // while the old one still lived.
        window.reset();
        QVERIFY((window = testkit::openMainWindow()));
        // Points into the window, so it must be looked up again whenever the window is replaced.
        chooser = find<QComboBox>(*window, names::programChooser);
    }
    void cleanup() { window.reset(); }

    // Ctrl+O and Ctrl+N during a run say why they wait, in a box over the window.
    void openAndNewWaitForTheRun() {
        QVERIFY(testkit::press(*window, Button::Start));
        const auto told = [&] {
            auto* box = window->findChild<QMessageBox*>(names::runUnderWayBox);
            if (box == nullptr) return QString();
            const QString text = box->text();
            box->accept();
            return text;
        };
        QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(told(), QString("Программа выполняется: открыть другую программу можно, когда "
                                 "выполнение закончится или будет прервано (Stop)."));
        QTRY_VERIFY(window->findChild<QMessageBox*>(names::runUnderWayBox) == nullptr);
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(told().contains("начать новую программу"));
        QCOMPARE(window->demonstration().program().description, lessonProgram(0).description);
    }

    // While the read's dialog is open, a click on the window (which activates it under some
    // window managers) brings the dialog forward again with its box focused: typing reaches it.
    void dialogKeepsTheKeyboard() {
        QVERIFY(testkit::press(*window, Button::Start));
        QTest::mouseClick(testkit::button(*window, Button::Next), Qt::LeftButton);
        auto* dialog = find<QDialog>(*window, names::inputDialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        window->activateWindow();
        QTRY_VERIFY(dialog->isActiveWindow());
        QTest::qWait(100);
        QVERIFY(dialog->isActiveWindow());
        QTest::keyClicks(QApplication::focusWidget(), "57");
        QCOMPARE(find<QLineEdit>(*dialog, names::inputBox(0))->text(), QString("57"));
    }

    // A file opened as from the command line: its program, task and name shown, and it joins the
    // list after the lessons, before "Открыть файл…".
    void openAFile() {
        const QString path = write("sum.pas", sum);
        QVERIFY(window->programSource().open(path));
        const Program& program = window->demonstration().program();
        QCOMPARE(program.variables, (std::vector<std::string>{"a", "b", "s"}));
        QCOMPARE(find<QLabel>(*window, names::taskLabel)->text(),
                 QString("Задание: сложить два числа."));
        QCOMPARE(find<QLabel>(*window, names::hintLabel)->text(), QString("sum.pas"));
        // One recent entry and the three fixed commands follow the lessons, hence 4. Indices start
        // at 0, so the first recent file stands at lessonCount().
        QCOMPARE(chooser->count(), int(lessonCount()) + 4);
        QCOMPARE(chooser->currentIndex(), int(lessonCount()));
        QCOMPARE(chooser->currentText(), QString("sum.pas"));
        QCOMPARE(chooser->itemText(chooser->count() - 3), QString("Изменить программу…"));
        QCOMPARE(chooser->itemText(chooser->count() - 2), QString("Новая программа…"));
        QCOMPARE(chooser->itemText(chooser->count() - 1), QString("Открыть файл…"));
        verifyMirror(*window);
    }

    // Ctrl+O and the list's last entry: Qt's file dialog, in the examples' folder at first, then
    // in the last file's, with the filters for Pascal programs and for all files.
    void openByDialog_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("Ctrl+O") << true;
        QTest::newRow("the list's last entry") << false;
    }
    void openByDialog() {
        QFETCH(bool, byKey);
        const QString path = write("product.pas", product);
        QString startedIn;
        QStringList filters;
        // Sets the handler first and only then opens the dialog, whose modal loop may not return
        // until it is answered. The file name is captured by value because the handler can outlast
        // this call's parameter.
        const auto answer = [&](const QString& file) {
            whenModal([&, file](QWidget& modal) {
                auto* dialog = qobject_cast<QFileDialog*>(&modal);
                QVERIFY(dialog);
                startedIn = dialog->directory().absolutePath();
                filters = dialog->nameFilters();
                // Typed in full, as a teacher may: the folder's listing need not have arrived.
                find<QLineEdit>(*dialog, QStringLiteral("fileNameEdit"))->setText(file);
                // QFileDialog makes accept protected, but the pointer to QDialog's public virtual
                // still reaches the override.
                QMetaObject::invokeMethod(dialog, &QDialog::accept);
                // If the name was not accepted the dialog stays open; rejecting it ends the modal
                // loop, so the test fails instead of hanging.
                if (dialog->isVisible()) dialog->reject();
            });
            if (byKey) {
                QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
            } else {
                // Setting the index from code does not emit activated, which QComboBox keeps for
                // the user's choice, so the signal is emitted by hand.
                chooser->setCurrentIndex(chooser->count() - 1);
                emit chooser->activated(chooser->count() - 1);
            }
        };
        answer(path);
        QTRY_COMPARE(q(window->demonstration().program().description), QString("product.pas"));
        QCOMPARE(startedIn, QDir(QStringLiteral(SWAPDEMO_SOURCE_EXAMPLES)).absolutePath());
        QCOMPARE(filters,
                 (QStringList{"Программы на Паскале (*.pas *.pp *.txt)", "Все файлы (*)"}));
        answer(write("sum.pas", sum));
        QTRY_COMPARE(q(window->demonstration().program().description), QString("sum.pas"));
        // The first answer opened product.pas from the temporary folder, so the second dialog
        // starts there and no longer in the examples.
        QCOMPARE(startedIn, folder.path());
    }

    // A file dropped from a file manager opens; while a run is under way, a drop is refused.
    void openByDrop() {
        const QString path = write("sum.pas", sum);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        // True only if the window accepted both the entering drag and the drop itself.
        const auto drop = [&] {
            const QPoint at(400, 300);
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &enter);
            QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window.get(), &dropped);
            return enter.isAccepted() && dropped.isAccepted();
        };
        testkit::DialogAnswerer learner(*window, "1", "2");
        QVERIFY(testkit::press(*window, Button::Start));
        // The same data is dropped twice, so the run in progress is all that differs between this
        // refusal and the acceptance after Stop.
        QVERIFY(!drop());
        QVERIFY(testkit::press(*window, Button::Stop));
        QVERIFY(drop());
        QTRY_COMPARE(q(window->demonstration().program().description), QString("sum.pas"));
    }

    // Each kind of refusal through the whole way, from the file to the box: which file, where,
    // what; the line shown with a mark under the column; the program shown before stays.
    void refusals_data() {
        // An empty "line" means that the box shows no source line and no mark, as for refusals of
        // the file as a whole.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("line");
        QTest::newRow("outside the subset")
            << faulty
            << "Файл «bad.pas» не открыт. Строка 3, столбец 16: «shl» — операция, которой в "
               "программе нет: условия соединяют and, or, xor и not."
            << "        a := 1 shl 2";
        // The same message starts with a small letter where the decoder gives it; the box makes it
        // a sentence with a capital and a full stop.
        QTest::newRow("not a text") << QByteArray("var\0", 4)
                                    << "Файл «bad.pas» не открыт. В файле есть нулевые байты: это "
                                       "не текст."
                                    << "";
        QTest::newRow("too large") << QByteArray(65537, ' ')
                                   << "Файл «bad.pas» не открыт. Файл больше 64 КиБ: это не "
                                      "программа для показа."
                                   << "";
        // A null array, as opposed to an empty one, stands for a missing file: the test writes the
        // file and then removes it.
        QTest::newRow("missing") << QByteArray() << "Файл «bad.pas» не открыт. Файл не найден."
                                 << "";
    }
    void refusals() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QFETCH(QString, line);
        const QString path = write("bad.pas", bytes);
        if (bytes.isNull()) QVERIFY(QFile::remove(path));
        QString text, shownLine, title, heard;
        bool marked = false;
        // The title, the mark and the accessible names are read before readAndClose, as a closed
        // box would report its mark as not visible.
        whenModal([&](QWidget& modal) {
            title = modal.windowTitle();
            auto* mark = find<QWidget>(modal, names::refusalLine);
            marked = mark->isVisible();
            shownLine = mark->accessibleName();
            heard = find<QWidget>(modal, names::refusalNotice)->accessibleName();
            text = readAndClose(modal);
        });
        QVERIFY(!window->programSource().open(path));
        QTRY_COMPARE(title, QString("Программа не открыта"));
        QCOMPARE(text, said);
        QCOMPARE(heard, said);
        QCOMPARE(marked, !line.isEmpty());
        if (!line.isEmpty()) QCOMPARE(shownLine, line);
        // The window still shows the lesson it started with, and the refused file has not joined
        // the list: only the three commands follow the lessons.
        QCOMPARE(window->demonstration().program().description, lessonProgram(0).description);
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(chooser->count(), int(lessonCount()) + 3);
    }

    // A folder is told as one.
    void aFolder() {
        QByteArray bytes;
        // Asks the loader directly, without a window, so the message comes bare, with no file name
        // or sentence around it.
        const auto refused = loadProgramFile(QDir::tempPath(), bytes);
        QCOMPARE(std::get<FileRefusal>(refused).message,
                 std::string("это папка, а не файл программы"));
    }

    // Saved while idle, written in place or as a new file renamed over the old one: shown at
    // once. Saved during a run: shown when the run ends. Saved with a fault: told once, and the
    // last good version stays.
    void followsTheFile_data() {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("written in place") << false;
        QTest::newRow("renamed over") << true;
    }
    void followsTheFile() {
        QFETCH(bool, renamed);
        const QString path = write("sum.pas", sum);
        QVERIFY(window->programSource().open(path));
        // Renaming replaces the file itself, not just its contents, and leaves the path empty for
        // a moment; following must survive both. QFile::rename does not overwrite, so the old file
        // is removed first.
        const auto save = [&](const QByteArray& bytes) {
            if (!renamed) {
                write("sum.pas", bytes);
                return;
            }
            const QString fresh = write("sum.pas.new", bytes);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(fresh, path));
        };
        const auto variables = [&] { return window->demonstration().program().variables; };
        save(product);
        QTRY_COMPARE(variables(), (std::vector<std::string>{"a", "b", "p"}));
        QCOMPARE(find<QLabel>(*window, names::taskLabel)->text(), QString("Задание: перемножить."));

        testkit::DialogAnswerer learner(*window, "1", "2");
        QVERIFY(testkit::press(*window, Button::Start));
        save(sum);
        // That nothing happens cannot be polled for, so the test waits a fixed time, which has to
        // be longer than the window takes to notice a save.
        QTest::qWait(600);
        QCOMPARE(variables(), (std::vector<std::string>{"a", "b", "p"}));
        QVERIFY(testkit::press(*window, Button::Stop));
        // Compared without waiting: the version saved during the run must be in place once Stop
        // has been pressed.
        QCOMPARE(variables(), (std::vector<std::string>{"a", "b", "s"}));

        // Created after the good saves, so told counts from the first faulty one.
        RefusalCounter refusals;
        save(faulty);
        QTRY_COMPARE(refusals.told, 1);
        QVERIFY(refusals.last.startsWith(
            "Файл «sum.pas» сохранён с ошибкой, показана его прежняя версия. "
            "Строка 3, столбец 16:"));
        QCOMPARE(variables(), (std::vector<std::string>{"a", "b", "s"}));
        // Touched again with the same fault: not told again.
        save(faulty);
        QTest::qWait(600);
        QCOMPARE(refusals.told, 1);
        // A good version after a faulty one is shown without a box, so the count stays at 1.
        save(product);
        QTRY_COMPARE(variables(), (std::vector<std::string>{"a", "b", "p"}));
        QCOMPARE(refusals.told, 1);
        verifyMirror(*window);
    }

    // The list names a recent file by its name, and where two share a name, by as much of their
    // folders as tells them apart.
    void recentEntryNames_data() {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("different names")
            << QStringList{"/a/x.pas", "/b/y.pas"} << QStringList{"x.pas", "y.pas"};
        // Only clashing names get a folder: sum.pas stays bare though it lies in 7a beside one of
        // the others.
        QTest::newRow("three of a name")
            << QStringList{"/home/t/7a/overflow.pas", "/home/t/7b/overflow.pas",
                           "/tmp/overflow.pas", "/home/t/7a/sum.pas"}
            << QStringList{"overflow.pas (7a)", "overflow.pas (7b)", "overflow.pas (tmp)",
                           "sum.pas"};
        // The last folder is the same for both, so one more level is added: a/lessons against
        // b/lessons.
        QTest::newRow("the same last folder")
            << QStringList{"/a/lessons/x.pas", "/b/lessons/x.pas"}
            << QStringList{"x.pas (a/lessons)", "x.pas (b/lessons)"};
        // A file at the root has no folder to show and keeps its bare name, which still differs
        // from "x.pas (a)".
        QTest::newRow("one at the root")
            << QStringList{"/x.pas", "/a/x.pas"} << QStringList{"x.pas", "x.pas (a)"};
    }
    void recentEntryNames() {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, entries);
        // The rows are written with forward slashes, while entryNames gives the platform's own
        // separators.
        QStringList native;
        for (const QString& entry : entries) native << QDir::toNativeSeparators(entry);
        QCOMPARE(RecentFiles::entryNames(paths), native);
    }

    // A recent file gone since leaves the list as the list opens.
    void goneFilesLeaveTheList() {
        QVERIFY(window->programSource().open(write("a.pas", sum)));
        QVERIFY(window->programSource().open(write("b.pas", sum)));
        // Two recent files and the three commands make 5; after a.pas is dropped the count is 4.
        QCOMPARE(chooser->count(), int(lessonCount()) + 5);
        QVERIFY(QFile::remove(folder.filePath("a.pas")));
        // Opening the popup is what triggers the check for files that are gone.
        chooser->showPopup();
        QCOMPARE(chooser->count(), int(lessonCount()) + 4);
        QCOMPARE(chooser->itemText(int(lessonCount())), QString("b.pas"));
        chooser->hidePopup();
    }

    // The five most recent files, remembered across starts; one gone since is refused when
    // chosen and leaves the list.
    void recentFilesAcrossRestart() {
        // Six files for five places: f1.pas, the oldest, falls out, and the rest are listed newest
        // first.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(window->programSource().open(write(QString("f%1.pas").arg(i), sum)));
        window.reset();
        QVERIFY((window = testkit::openMainWindow()));
        // The old pointer died with the old window.
        chooser = find<QComboBox>(*window, names::programChooser);
        QCOMPARE(chooser->currentIndex(), 0);
        QStringList names;
        // Stops three short of the end to leave out the commands.
        for (int i = int(lessonCount()); i < chooser->count() - 3; ++i)
            names << chooser->itemText(i);
        QCOMPARE(names, (QStringList{"f6.pas", "f5.pas", "f4.pas", "f3.pas", "f2.pas"}));

        QVERIFY(QFile::remove(folder.filePath("f5.pas")));
        QString text;
        whenModal([&](QWidget& modal) { text = readAndClose(modal); });
        // Chosen without opening the popup, so the entry of the removed file is still there to be
        // picked. f5.pas is second in the list, hence + 1.
        chooser->setCurrentIndex(int(lessonCount()) + 1);
        emit chooser->activated(int(lessonCount()) + 1);
        QTRY_VERIFY(text.startsWith("Файл «f5.pas» не открыт. Файл не найден"));
        QCOMPARE(chooser->currentIndex(), 0);
        // Four recent files and three commands are left, and f4.pas has moved up into the place of
        // f5.pas.
        QCOMPARE(chooser->count(), int(lessonCount()) + 7);
        QCOMPARE(chooser->itemText(int(lessonCount()) + 1), QString("f4.pas"));

        chooser->setCurrentIndex(int(lessonCount()) + 1);
        emit chooser->activated(int(lessonCount()) + 1);
        QCOMPARE(q(window->demonstration().program().description), QString("f4.pas"));
        // Opening a recent file moves it to the head of the list.
        QCOMPARE(chooser->itemText(int(lessonCount())), QString("f4.pas"));
        chooser->setCurrentIndex(2);
        emit chooser->activated(2);
        QCOMPARE(window->demonstration().program().description, lessonProgram(2).description);
        // Choosing a lesson ends the following of f4.pas, so later saves of it have no window to
        // change.
        QVERIFY(window->programSource().followedFile().isEmpty());
    }

private:
    // Replaces the contents of a file of that name and returns its full path, or an empty string
    // if it could not be opened or written in full. The file is flushed and closed as the function
    // returns, so the caller can open the path at once.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
        return file.fileName();
    }

    // Members are destroyed in reverse order, so a window still open goes before the folder and
    // its files. Files stay from one test to the next; a test that needs certain contents writes
    // them itself.
    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
    QComboBox* chooser = nullptr;
};

// Creates the application object before the test object, which the windows and RefusalCounter's
// use of qApp depend on.
QTEST_MAIN(ProgramSourceTest)
#include "ProgramSourceTest.moc"
