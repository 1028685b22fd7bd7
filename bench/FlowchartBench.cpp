// The flowchart: laying out a 200-line program in the listing's font (a straight one, one of
// branches, one of nested loops), and a step's redraw with the flowchart's window open, from the
// click on Next to the end of the repaint. Runs on whatever QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-flowchart [RUNS]

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "Application.h"
#include "Commands.h"
#include "FlowchartPicture.h"
#include "FlowchartWindow.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ProgramSource.h"
#include "Timing.h"
#include "language/Parser.h"
#include "run/Demonstration.h"

using namespace swapdemo;

namespace {

std::string straightProgram() {
    std::string text = "var a, b, c: integer;\nbegin\n  readln(a, b);\n  c := a;\n";
    for (int line = 5; line < 200; ++line)
        text += "  c := (a + b * " + std::to_string(line) + ") div 3 mod 7 - abs(c - a);\n";
    return text + "end.";
}

std::string branchingProgram() {
    std::string text = "var a, b, c: integer;\nbegin\n  readln(a, b);\n  c := 0;\n";
    // Each round adds three lines, so line runs 5, 8, ... 197: 65 rounds, 195 lines between the
    // four of the head and the last.
    for (int line = 5; line + 2 < 200; line += 3)
        text += "  if (a > b) and not odd(c) then\n    c := c + " + std::to_string(line) +
                "\n  else if a = b then c := c - 1 else c := abs(c - a) mod 7;\n";
    return text + "end.";
}

std::string loopingProgram() {
    std::string text = "var i, j, s: integer;\nbegin\n  s := 0;\n";
    // Four lines a round, 48 rounds, for line = 4 to 192. The text is only parsed and laid out,
    // never run, so the loops' bounds cost no time here.
    for (int line = 4; line + 4 < 200; line += 4)
        text += "  for i := 1 to 3 do\n    while s < " + std::to_string(line) +
                " do begin\n      repeat s := s + 1 until odd(s);\n      j := s end;\n";
    return text + "  writeln(s)\nend.";
}

void layout(const char* name, const std::string& text, int runs) {
    // Parsing and the font stay outside the timed part. std::get throws if the parser refused the
    // text, so a mistake in a generated program ends the bench instead of giving a false figure.
    const Program program = std::get<Program>(pascal::parse(text));
    const QFont font = flowchartFont();
    std::vector<double> ms;
    std::size_t blocks = 0;
    for (int run = 0; run < runs; ++run) {
        const double before = nowMs();
        blocks = layOutFlowchart(program, font).blocks.size();
        ms.push_back(nowMs() - before);
    }
    std::printf("  %s: %zu blocks, %.2f ms (median of %d; goal < 50)\n", name, blocks, median(ms),
                runs);
}

// Start, then Next, each from the click to the end of its repaint, in ms.
std::vector<double> stepTimes(MainWindow& window, int runs) {
    // Has to outlive the loop: the program's readln(a, b) asks for its two values while the steps
    // are being pressed.
    testkit::DialogAnswerer learner(window, "5", "7");
    std::vector<double> ms;
    // The demonstration is idle until Start is pressed, hence the exception for step 0. It also
    // means at least one time is returned, which redraw needs to dereference max_element. Start
    // counts towards runs: 50 gives Start and at most 49 presses of Next, fewer if the program
    // ends sooner.
    for (int step = 0; step == 0 || (step < runs && !window.demonstration().isIdle()); ++step) {
        const double before = nowMs();
        testkit::press(window, step == 0 ? Button::Start : Button::Next);
        // Repaints are queued as events, so both calls belong inside the timed part; without them
        // only the click's own handling would be measured.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        ms.push_back(nowMs() - before);
    }
    // The loop may stop halfway through the program, and the next call begins with Start again.
    window.demonstration().press(Button::Stop);
    return ms;
}

void redraw(MainWindow& window, int runs) {
    QTemporaryDir folder;
    QFile file(folder.filePath("branches.pas"));
    if (!file.open(QIODevice::WriteOnly) || file.write(branchingProgram().c_str()) < 0) return;
    // Flushes the buffered text to disk before the program is opened by its path.
    file.close();
    if (!window.programSource().open(file.fileName())) return;
    for (const bool open : {false, true}) {
        window.flowchartWindow().setOpen(open);
        // Lets the events of opening or closing the flowchart's window run out, so that they don't
        // fall into the first step's time.
        QTest::qWait(100);
        const std::vector<double> ms = stepTimes(window, runs);
        std::printf(
            "  a step of 200 lines of branches, flowchart %s, click to end of repaint, %zu "
            "steps: %.2f / %.2f ms (median / largest; goal < 5)\n",
            open ? "open" : "closed", ms.size(), median(ms),
            *std::max_element(ms.begin(), ms.end()));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application object comes first, since layout already needs fonts, though no window is
    // open yet.
    prepareApplication();
    const int runs = argc > 1 ? std::atoi(argv[1]) : 50;
    std::printf("flowchart layout of a 200-line program, in the listing's font\n");
    layout("straight", straightProgram(), runs);
    layout("branches", branchingProgram(), runs);
    layout("nested loops", loopingProgram(), runs);
    // Declared after app and so destroyed before it, as widgets must be.
    const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    if (!window) return 1;
    std::printf("redraw\n");
    redraw(*window, runs);
    return 0;
}
