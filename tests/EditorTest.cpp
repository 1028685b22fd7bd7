// The editor's tab: typed into, checked as one types, shown and stepped; saved back byte for
// byte; changes not saved asked about before anything replaces them.

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>

#include "Application.h"
#include "Beep.h"
#include "CodeEditor.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "Panel.h"
#include "ProgramSource.h"
#include "WindowChecks.h"
#include "lessons/Lessons.h"
#include "run/Demonstration.h"

using namespace swapdemo;
using testkit::find;
using testkit::whenModal;

namespace {

const QByteArray sumInUtf8 =
    "{ Задание: сложить два числа. }\nvar a, b, s: integer;\nbegin\n  readln(a, b);\n"
    "  s := a + b;\n  writeln('Сумма: ', s)\nend.\n";
const QByteArray sumInWindows1251 =
    "{ \xC7\xE0\xE4\xE0\xED\xE8\xE5: \xF1\xEB\xEE\xE6\xE8\xF2\xFC \xE4\xE2\xE0 "
    "\xF7\xE8\xF1\xEB\xE0. }\r\nvar a, b, s: integer;\r\nbegin\r\n  readln(a, b);\r\n"
    "  s := a + b;\r\n  writeln('\xD1\xF3\xEC\xEC\xE0: ', s)\r\nend.\r\n";

int beeps = 0;

// Answers the next question box with one of its buttons, keeping its text.
void answerNextQuestion(QMessageBox::StandardButton answer, QString* text = nullptr) {
    whenModal([answer, text](QWidget& modal) {
        auto& box = static_cast<QMessageBox&>(modal);
        if (text != nullptr) *text = box.text();
        box.button(answer)->click();
    });
}

}  // namespace

class EditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        prepareApplication();
        setBeepHandler([] { ++beeps; });
    }
    void init() { QVERIFY((window = testkit::openMainWindow())); }
    void cleanup() { window.reset(); }

    // Typed into: the mistake named at its line as typing pauses, refused when shown, fixed, shown
    // from the beginning and stepped; the text only reads during the run.
    void typeCheckShowAndStep() {
        auto* tabs = find<QTabWidget>(*window, names::tabs);
        QCOMPARE(tabs->count(), 2);
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->currentWidget(), find<QWidget>(*window, names::editorPage));
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        QVERIFY(editor->hasFocus());
        QCOMPARE(editor->toPlainText(), QString::fromStdString(lesson(0).text));
        const QString correct =
            QStringLiteral("Ошибок нет: «Показать» (Ctrl+Enter) показывает программу с начала.");
        QCOMPARE(message(), correct);

        // Line 9, "  x := y;": its y becomes q, a name not declared. The editing keys are the
        // text's own: Backspace deletes, it does not step back.
        editor->setTextCursor(QTextCursor(editor->document()->findBlockByNumber(8)));
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_Backspace);
        testkit::typeText(editor, "q");
        const QString mistake = QStringLiteral(
            "Ошибка в строке 9, позиция 8: переменная «q» не объявлена в разделе var");
        QTRY_COMPARE(message(), mistake);
        QCOMPARE(find<Panel>(*window, names::editorNotice)->accessibleName(), mistake);
        QCOMPARE(editor->extraSelections().size(), 1);
        QCOMPARE(editor->extraSelections().front().cursor.selectedText(), QString("q"));
        QCOMPARE(editor->extraSelections().front().cursor.block().blockNumber(), 8);
        QVERIFY(window->windowHandle()->title().endsWith(u'*'));

        // Shown with its mistake: a beep, and the program shown stays.
        QTest::keyClick(editor, Qt::Key_Home);
        const int before = beeps;
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(beeps, before + 1);
        QCOMPARE(tabs->currentIndex(), 2);
        QCOMPARE(window->demonstration().program().listing[7], "  x := y;");

        // The cursor waits at the mistake.
        QCOMPARE(editor->textCursor().blockNumber(), 8);
        QCOMPARE(editor->textCursor().positionInBlock(), 7);
        QTest::keyClick(editor, Qt::Key_Delete);
        testkit::typeText(editor, "y + 1");
        QTRY_COMPARE(message(), correct);
        QVERIFY(editor->extraSelections().isEmpty());
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        const Program& shown = window->demonstration().program();
        QCOMPARE(shown.listing[7], "  x := y + 1;");
        QCOMPARE(shown.description, lesson(0).description);
        QCOMPARE(window->windowHandle()->title(),
                 QString("Линейный алгоритм. Перемена местами двух значений.*"));

        // Stepped: x gets y + 1; meanwhile the text only reads, and says why.
        testkit::DialogAnswerer answerer(*window, "2", "5");
        QVERIFY(testkit::press(*window, Button::Start));
        QVERIFY(editor->isReadOnly());
        QVERIFY(message().startsWith("Программа выполняется"));
        for (int step = 0; step < 4; ++step) QVERIFY(testkit::press(*window, Button::Next));
        QCOMPARE(window->demonstration().state().cell(0).value->integer(), 6);
        QVERIFY(testkit::press(*window, Button::Stop));
        QVERIFY(!editor->isReadOnly());
        QCOMPARE(message(), correct);

        // Ctrl+E goes back and forth between the tabs.
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 2);
        QTest::keyClick(editor, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // A file's text saved back: unchanged, byte for byte; changed, in the encoding and the line
    // ends it had.
    void savingTheWayTheFileWas_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("UTF-8, LF") << sumInUtf8;
        QTest::newRow("UTF-8 with a byte-order mark, LF") << "\xEF\xBB\xBF" + sumInUtf8;
        QTest::newRow("Windows-1251, CR LF") << sumInWindows1251;
    }
    void savingTheWayTheFileWas() {
        QFETCH(QByteArray, bytes);
        const QString path = write("sum.pas", bytes);
        QVERIFY(window->programSource().open(path));
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        QCOMPARE(editor->toPlainText(), QString::fromUtf8(sumInUtf8));

        // A change typed and undone is no change; saved, the file is as it was.
        testkit::typeText(editor, "x");
        QVERIFY(window->isWindowModified());
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!window->isWindowModified());
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(read(path), bytes);

        editor->setTextCursor(editor->document()->find("+"));
        testkit::typeText(editor, "-");
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QByteArray changed = bytes;
        changed.replace("a + b", "a - b");
        QCOMPARE(read(path), changed);
        QVERIFY(!window->isWindowModified());
        // The program shown stays, and the file's follower takes our own save as seen.
        QTest::qWait(400);
        QCOMPARE(window->demonstration().program().listing[4], "  s := a + b;");
    }

    // A lesson's text asks where to save: in UTF-8, the ending added; the file is then the one
    // followed and a recent one, and the close no longer asks.
    void savingALesson() {
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        editor->setTextCursor(editor->document()->find("t := x;"));
        testkit::typeText(editor, "t := x + 0;");
        QString suggested;
        whenModal([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            QVERIFY(dialog);
            suggested = dialog->selectedFiles().value(0);
            find<QLineEdit>(*dialog, QStringLiteral("fileNameEdit"))
                ->setText(folder.filePath("обмен"));
            QMetaObject::invokeMethod(dialog, &QDialog::accept);
            if (dialog->isVisible()) dialog->reject();
        });
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(QFileInfo(suggested).fileName(), QString("swap.pas"));
        const QString path = folder.filePath("обмен.pas");
        std::string expected = lesson(0).text;
        expected.replace(expected.find("t := x;"), 7, "t := x + 0;");
        QCOMPARE(read(path), QByteArray::fromStdString(expected));
        QCOMPARE(window->programSource().followedFile(), path);
        QCOMPARE(find<QComboBox>(*window, names::programChooser)->currentText(),
                 QString("обмен.pas"));
        QVERIFY(!window->isWindowModified());
        QVERIFY(window->close());
    }

    // A character Windows-1251 has no place for: saved in UTF-8 when the teacher agrees.
    void savingWhatWindows1251Lacks() {
        const QString path = write("sum.pas", sumInWindows1251);
        QVERIFY(window->programSource().open(path));
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        editor->setTextCursor(editor->document()->find("Сумма"));
        testkit::typeText(editor, "Σ");
        QString asked;
        answerNextQuestion(QMessageBox::Yes, &asked);
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked, QString("В строке 6, позиция 12: символа «Σ» нет в кодировке "
                                "Windows-1251, в которой записан файл. Сохранить файл в UTF-8?"));
        QByteArray expected = sumInUtf8;
        expected.replace("\n", "\r\n").replace("Сумма", "Σ");
        QCOMPARE(read(path), expected);
    }

    // Closing, choosing another program, or a new one with changes not saved asks first: Cancel
    // keeps them, Discard lets them go.
    void changesNotSavedAreAsked() {
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        testkit::typeText(editor, "{ мой } ");
        const QString mine = editor->toPlainText();

        QString asked;
        answerNextQuestion(QMessageBox::Cancel, &asked);
        QVERIFY(!window->close());
        QCOMPARE(asked, QString("Изменения программы «swap.pas» не сохранены. Сохранить их?"));
        QVERIFY(window->isVisible());

        auto* chooser = find<QComboBox>(*window, names::programChooser);
        answerNextQuestion(QMessageBox::Cancel);
        chooser->setCurrentIndex(1);
        emit chooser->activated(1);
        QCOMPARE(window->demonstration().program().description, lesson(0).description);
        QCOMPARE(chooser->currentIndex(), 0);
        QCOMPARE(editor->toPlainText(), mine);

        answerNextQuestion(QMessageBox::Cancel);
        QTest::keyClick(editor, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(editor->toPlainText(), mine);

        answerNextQuestion(QMessageBox::Discard);
        chooser->setCurrentIndex(1);
        emit chooser->activated(1);
        QCOMPARE(window->demonstration().program().description, lesson(1).description);
        QCOMPARE(editor->toPlainText(), QString::fromStdString(lesson(1).text));
        QVERIFY(!window->isWindowModified());

        testkit::typeText(editor, "{ мой } ");
        answerNextQuestion(QMessageBox::Discard);
        QVERIFY(window->close());
    }

    // The file changed by another program: taken at once with no changes in the editor; asked
    // about with some.
    void fileChangedOutside() {
        const QString path = write("sum.pas", sumInUtf8);
        QVERIFY(window->programSource().open(path));
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);

        QByteArray product = sumInUtf8;
        product.replace("a + b", "a * b");
        write("sum.pas", product);
        QTRY_COMPARE(editor->toPlainText(), QString::fromUtf8(product));
        QCOMPARE(window->demonstration().program().listing[4], "  s := a * b;");

        testkit::typeText(editor, "{ мой } ");
        const QString mine = editor->toPlainText();
        bool asked = false;
        whenModal([&](QWidget& modal) {
            auto& box = static_cast<QMessageBox&>(modal);
            asked = box.text().startsWith("Файл «sum.pas» изменён другой программой");
            for (QAbstractButton* button : box.buttons())
                if (button->text() == "Текст из редактора") button->click();
        });
        write("sum.pas", sumInUtf8);
        QTRY_VERIFY(asked);
        QCOMPARE(editor->toPlainText(), mine);
        QCOMPARE(window->demonstration().program().listing[4], "  s := a * b;");
    }

    // Every colour of the text, and the line numbers, stand out from the page under the style's
    // palette, light or dark: 4.5 to 1 at least.
    void colorsReadable() {
        QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        const QColor page = editor->palette().color(QPalette::Base);
        QList<QColor> inks;
        for (QTextBlock block = editor->document()->begin(); block.isValid(); block = block.next())
            for (const QTextLayout::FormatRange& range : block.layout()->formats())
                if (!inks.contains(range.format.foreground().color()))
                    inks << range.format.foreground().color();
        QCOMPARE(inks.size(), 3);  // the lesson has reserved words, strings and comments
        for (const QColor& ink : inks)
            QVERIFY2(contrast(ink, page) >= 4.5, qPrintable(ink.name() + " on " + page.name()));
        const QImage numbers = find<QWidget>(*window, names::lineNumbers)->grab().toImage();
        QVERIFY(contrast(editor->lineNumberColor(), numbers.pixelColor(1, 1)) >= 4.5);
    }

    // Ctrl+N: a new program from the template, correct, shown under its own name at once, and
    // marked changed as it is typed.
    void newProgram() {
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        auto* editor = find<CodeEditor>(*window, names::codeEditor);
        QCOMPARE(editor->toPlainText(), QString::fromStdString(newProgramText()));
        QCOMPARE(editor->textCursor().blockNumber(), 5);
        QCOMPARE(window->windowHandle()->title(), QString("Линейный алгоритм. Новая программа."));
        testkit::typeText(editor, "a := 7");
        QCOMPARE(window->windowHandle()->title(), QString("Линейный алгоритм. Новая программа.*"));
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(window->demonstration().program().description, "Новая программа");
        QCOMPARE(window->windowHandle()->title(), QString("Линейный алгоритм. Новая программа.*"));
        QCOMPARE(window->demonstration().program().listing[5], "  a := 7");
    }

private:
    QString message() const { return find<QLabel>(*window, names::editorMessage)->text(); }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

QTEST_MAIN(EditorTest)
#include "EditorTest.moc"
