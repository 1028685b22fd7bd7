// The program's own screen, through the real window, its screen's window open. The window runs
// on whatever QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-screen [STEP_RUNS]
//
// A step that writes to the screen: Next on a write of 80 characters in a loop that fills the
// screen again and again, from the click to the end of the repaint; the screen, full, painted.
// Fills: a program that clears the 80 x 25 screen and fills it with 25 lines of 80 characters,
// 1,000, 10,000, 30,000 and 60,000 times, by Ctrl+F9: the time, and the heap in use and the
// resident memory after each, which the bounds of the history and the console keep from growing
// with the fills.

#include <malloc.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Commands.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "ProgramScreenWindow.h"
#include "ProgramSource.h"
#include "Timing.h"
#include "units/TextScreen.h"

using namespace swapdemo;

namespace {

std::string fills(int times) {
    return "uses crt;\nvar k, i: integer; s: string;\nbegin\n  s := '';\n"
           "  for i := 1 to 80 do s := s + chr(ord('a') + i mod 26);\n"
           "  for k := 1 to " +
           std::to_string(times) +
           " do\n  begin\n    textcolor(k mod 16);\n    clrscr;\n"
           "    for i := 1 to 25 do write(s)\n  end\nend.\n";
}

bool openProgram(MainWindow& window, const QTemporaryDir& folder, const char* name,
                 const std::string& text) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) < 0)
        return false;
    file.close();
    return window.programSource().open(path);
}

// The heap in use, the blocks of their own that large allocations map included.
double heapMiB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1048576;
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    QTemporaryDir folder;
    if (!window || !folder.isValid() || !openProgram(*window, folder, "steps.pas", fills(100000)))
        return 1;
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    window->programScreen().setOpen(true);
    QTest::qWait(100);
    QPushButton* next = testkit::button(*window, Button::Next);
    testkit::button(*window, Button::Start)->click();
    // On until the screen is full: the string made, then a clear and 25 lines.
    for (int step = 0; step < 240; ++step) next->click();
    settle();
    std::vector<double> latency;
    for (int run = 0; run < runs; ++run) {
        const double before = nowMs();
        next->click();
        settle();
        latency.push_back(nowMs() - before);
    }
    std::printf(
        "a step that writes to the program's screen, its window open, click to end of repaint, "
        "%d runs: %.2f / %.2f ms (median / largest)\n",
        runs, median(latency), *std::max_element(latency.begin(), latency.end()));
    // The screen drawn whole, full of characters, as each step's repaint draws it.
    auto* view = window->findChild<QWidget*>(names::programScreenView);
    if (view == nullptr) return 1;
    std::vector<double> painted;
    for (int run = 0; run < runs; ++run) {
        const double before = nowMs();
        view->repaint();
        painted.push_back(nowMs() - before);
    }
    std::printf("  its screen of %d x %d characters painted whole: %.2f / %.2f ms\n", screenColumns,
                screenRows, median(painted), *std::max_element(painted.begin(), painted.end()));
    window->demonstration().press(Button::Stop);

    std::printf("before the fills: heap in use %.1f MiB, resident %.1f MiB\n", heapMiB(),
                double(residentKiB()) / 1024);
    for (const int times : {1000, 10000, 30000, 60000}) {
        if (!openProgram(*window, folder, "fills.pas", fills(times))) return 1;
        const double before = nowMs();
        window->commands().action(Command::RunToEnd)->trigger();
        while (!window->demonstration().isIdle()) QCoreApplication::processEvents();
        const double took = nowMs() - before;
        const std::size_t statements = window->demonstration().history().dropped() +
                                       window->demonstration().history().steps().size();
        std::printf(
            "the 80 x 25 screen cleared and filled %d times by Ctrl+F9: %zu statements in "
            "%.0f ms (%.2f ms a fill); after it heap in use %.1f MiB, resident %.1f MiB\n",
            times, statements, took, took / times, heapMiB(), double(residentKiB()) / 1024);
    }
    return 0;
}
