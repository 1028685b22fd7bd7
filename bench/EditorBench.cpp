// The editor: each key typed into a 200-line program, from the key press to the end of its
// repaint, first with the check after typing stops left out, then with the text checked after
// every key (the worst a typist can bring about). Runs on whatever QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-editor [KEYS]

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Application.h"
#include "CodeEditor.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "ProgramSource.h"
#include "Timing.h"

using namespace swapdemo;

namespace {

// 200 lines: branches, strings, numbers and comments, as a lesson has them.
QByteArray longProgram() {
    std::string text =
        "{ Задание: много строк. }\nvar a, b, c: integer;\n  r: real;\n  s: string;\nbegin\n"
        "  readln(a, b);\n  c := 0;\n  r := 0;\n  s := '';\n";
    for (int line = 9; line + 3 < 200; line += 3)
        text += "  if (a > b) and not odd(c) then { ветвь " + std::to_string(line) +
                " }\n    r := r + " + std::to_string(line) +
                " * 2.5e0\n  else s := 'строка ' + s;\n";
    while (std::count(text.begin(), text.end(), '\n') < 198) text += "  c := c - 1;\n";
    return QByteArray::fromStdString(text + "  writeln(c, r, s)\nend.\n");
}

// Types keys one by one in the middle of the text, each timed to the end of its repaint, in ms.
std::vector<double> typeKeys(CodeEditor& editor, int keys) {
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(100)));
    const QString typed = QStringLiteral("  c := (c + 12) div 3; { ещё }");
    std::vector<double> ms;
    for (int key = 0; key < keys; ++key) {
        const QChar c = typed[key % typed.size()];
        const double before = nowMs();
        QTest::keyClick(&editor, c.toLatin1() != 0 ? c.toLatin1() : 'x');
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ms.push_back(nowMs() - before);
    }
    return ms;
}

void report(const char* name, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf(
        "  %s: median %.2f ms, 95th percentile %.2f ms, largest %.2f ms (%zu keys; goal < 16)\n",
        name, median(ms), ms[ms.size() * 95 / 100], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    const int keys = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    QApplication application(argc, argv);
    prepareApplication();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.pas"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(longProgram()) < 0) return 1;
    file.close();

    std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    if (!window || !window->programSource().open(path)) return 1;
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    auto* editor = window->findChild<CodeEditor*>(names::codeEditor);
    auto* check = window->findChild<QTimer*>(names::editorCheckTimer);
    if (editor == nullptr || check == nullptr) return 1;
    std::printf("Typing into a %zu-line program on %s:\n",
                window->demonstration().program().listing.size(),
                qPrintable(QGuiApplication::platformName()));

    check->setInterval(60 * 60 * 1000);
    report("a key, the check after a pause left out", typeKeys(*editor, keys));
    check->setInterval(0);
    report("a key and the check of the whole text", typeKeys(*editor, keys));
    return 0;
}
