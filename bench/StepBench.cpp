// Step timing and step latency through the real window. Runs on whatever QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-steps [AUTOMATIC_RUNS_PER_PACE] [LATENCY_RUNS]
//
// Zoom: from a change of zoom to the end of the repaint at the new size, once the window system
// has the window at its new size.
//
// Timing: the interval between consecutive automatic steps, from the end of one step (where the
// timer is armed again, after the input dialog has closed) to the next tick, at each pace the
// list "Темп" offers, chosen there as a teacher chooses it.
// Latency: from a click on Start or Next to the end of the repaint that the click causes; in
// detail mode, for the sum of the digits of 472, each sub-step's too.
// First use: what the first frame does not show is built when first needed; how long that takes
// the first time.
// Many cells: a program of 30 variables, each step with the trace table open.
// An array: each step of a bubble sort of 1,000 elements, on the row of cells and as bars.

#include <qpa/qplatformwindow.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Commands.h"
#include "FlowchartWindow.h"
#include "InputDialog.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "ProgramSource.h"
#include "QuestionDialog.h"
#include "Timing.h"
#include "TraceWindow.h"
#include "run/Demonstration.h"

using namespace swapdemo;

namespace {

// Records when each timer tick arrives, and when the step it starts has ended: the first moment
// the event loop runs again with no dialog open.
class TickClock : public QObject {
public:
    explicit TickClock(QTimer* timer) { timer->installEventFilter(this); }
    std::vector<double> ticks;
    std::vector<double> stepEnds;

    void noteStepEnd() {
        if (QApplication::activeModalWidget() != nullptr) {
            QTimer::singleShot(0, this, [this] { noteStepEnd(); });
            return;
        }
        stepEnds.push_back(nowMs());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ticks.push_back(nowMs());
            QTimer::singleShot(0, this, [this] { noteStepEnd(); });
        }
        return false;
    }
};

// Counts the paint events that widgets receive.
class PaintCounter : public QObject {
public:
    PaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void stepTiming(MainWindow& window, int runs, int pace) {
    auto* paces = testkit::find<QComboBox>(window, names::paceChooser);
    paces->setCurrentIndex(paces->findData(pace));
    TickClock clock(testkit::find<QTimer>(window, names::autoStepTimer));
    std::vector<double> intervals;
    for (int run = 0; run < runs; ++run) {
        clock.ticks.clear();
        clock.stepEnds.clear();
        testkit::button(window, Button::Auto)->click();
        clock.stepEnds.push_back(nowMs());  // the first statement ran inside the click
        while (window.demonstration().isAuto()) QTest::qWait(1);
        // Six ticks; the last one ends the run, so no wait follows it.
        for (size_t i = 0; i < clock.ticks.size(); ++i)
            intervals.push_back(clock.ticks[i] - clock.stepEnds[i]);
    }
    double worst = 0;
    for (const double interval : intervals) worst = std::max(worst, std::abs(interval - pace));
    std::printf("step timing at %d ms, %d automatic runs, %zu intervals\n", pace, runs,
                intervals.size());
    std::printf("  median %.2f ms, largest deviation from %d ms %.2f ms (goal <= 3)\n",
                median(intervals), pace, worst);
}

// Clicks Start or Next, whichever is enabled, and waits for the repaint the click asked for, a
// read's dialog answered: how long, in ms.
double clickStep(MainWindow& window) {
    QPushButton* start = testkit::button(window, Button::Start);
    QPushButton* button = start->isEnabled() ? start : testkit::button(window, Button::Next);
    const double before = nowMs();
    button->click();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    testkit::settle(window);
    return nowMs() - before;
}

void stepLatency(MainWindow& window, int runs, const char* table) {
    std::map<std::size_t, std::vector<double>> latency;  // by the statement's position
    std::map<std::size_t, int> paints;
    PaintCounter counter;
    for (int run = 0; run < runs; ++run) {
        do {
            const std::size_t statement = window.demonstration().nextStep();
            const int paintsBefore = counter.paints;
            latency[statement].push_back(clickStep(window));
            paints[statement] += counter.paints - paintsBefore;
        } while (window.demonstration().nextStep() != 0);
    }
    std::printf(
        "step latency, click to end of repaint, trace table %s, %d runs (median / largest, "
        "ms)\n",
        table, runs);
    for (const auto& [statement, values] : latency) {
        std::printf("  statement %zu: %6.2f / %6.2f, %3d widgets repainted%s\n", statement,
                    median(values), *std::max_element(values.begin(), values.end()),
                    paints[statement] / runs,
                    statement == 1 ? "  (includes showing and closing the dialog)" : "");
    }
}

// The digits lesson with 472 in detail mode: each click on Start or Next a sub-step where a
// statement has operations.
void subStepLatency(MainWindow& window, int runs, const char* table) {
    auto* chooser = testkit::find<QComboBox>(window, names::programChooser);
    chooser->setCurrentIndex(3);
    emit chooser->activated(3);
    if (!window.demonstration().state().isDetailed())
        window.commands().action(Command::Detailed)->trigger();
    testkit::DialogAnswerer learner(window, QStringList{"472"});
    std::vector<double> subSteps, statements;
    for (int run = 0; run < runs; ++run) {
        do {
            const double latency = clickStep(window);
            (window.demonstration().subStep() ? subSteps : statements).push_back(latency);
        } while (window.demonstration().nextStep() != 0 || window.demonstration().subStep());
    }
    std::printf("sub-step latency in detail mode, trace table %s, %d runs of the digits of 472\n",
                table, runs);
    std::printf("  sub-step:  median %6.2f ms, largest %6.2f ms (%zu)\n", median(subSteps),
                *std::max_element(subSteps.begin(), subSteps.end()), subSteps.size());
    std::printf("  statement: median %6.2f ms, largest %6.2f ms (%zu)\n", median(statements),
                *std::max_element(statements.begin(), statements.end()), statements.size());
}

// A program of 30 variables, on the grid of smaller cells, with the trace table open: each click
// on Start or Next to the end of its repaint, the grid scrolled to the step's cells.
void manyCellsLatency(MainWindow& window, int runs) {
    QTemporaryDir folder;
    QFile file(folder.filePath("many.pas"));
    QString text = "var\n";
    for (int i = 1; i <= 26; ++i) text += QString("  v%1: integer;\n").arg(i);
    text += "  r: real; s: string; c: char; ok: boolean;\nbegin\n";
    for (int i = 1; i <= 26; ++i) text += QString("  v%1 := %1;\n").arg(i);
    text +=
        "  s := ''; c := 'a'; r := 0; ok := false;\n"
        "  for v1 := 1 to 10 do\n  begin\n    v26 := v26 + v1; r := r + v1 / 3;\n"
        "    s := s + c; c := succ(c); ok := not ok; v2 := v26 - v3\n  end;\n"
        "  writeln(v26, ' ', r:0:2, ' ', s)\nend.\n";
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) return;
    file.close();
    if (!window.programSource().open(file.fileName())) return;
    window.traceWindow().setOpen(true);
    QTest::qWait(100);
    std::vector<double> latency;
    for (int run = 0; run < runs; ++run) {
        do latency.push_back(clickStep(window));
        while (window.demonstration().nextStep() != 0);
    }
    window.traceWindow().setOpen(false);
    std::printf(
        "step latency with 30 variables on the grid, trace table open, %d runs of %zu "
        "steps\n",
        runs, latency.size() / std::size_t(runs));
    std::printf("  median %.2f ms, largest %.2f ms (goal < 5)\n", median(latency),
                *std::max_element(latency.begin(), latency.end()));
}

// A bubble sort of 1,000 elements drawn by random, run to its comparison: each click on Next to
// the end of its repaint, the row of cells scrolled to the elements compared or swapped; on the
// cells, then as bars, then as bars with the trace table and the flowchart open beside.
void arrayLatency(MainWindow& window, int runs) {
    QTemporaryDir folder;
    QFile file(folder.filePath("sort.pas"));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write("const n = 1000;\nvar a: array[1..n] of integer; i, j, t: integer;\nbegin\n"
                   "  for i := 1 to n do a[i] := random(10000);\n"
                   "  for i := 1 to n - 1 do\n    for j := 1 to n - i do\n"
                   "      if a[j] > a[j + 1] then\n"
                   "        begin t := a[j]; a[j] := a[j + 1]; a[j + 1] := t end;\n"
                   "  writeln(a[1], ' ', a[n])\nend.\n") < 0)
        return;
    file.close();
    if (!window.programSource().open(file.fileName())) return;
    window.demonstration().runOn(7);
    while (window.demonstration().runState() != RunState::ByHand) QCoreApplication::processEvents();
    auto* bars = window.findChild<QCheckBox*>(QStringLiteral("arrayBars_a"));
    for (const std::string shown : {"cells", "bars", "bars, the trace table and the flowchart"}) {
        if (bars != nullptr && bars->isChecked() != (shown != "cells")) bars->click();
        const bool beside = shown != "cells" && shown != "bars";
        window.traceWindow().setOpen(beside);
        window.flowchartWindow().setOpen(beside);
        QTest::qWait(100);
        testkit::settle(window);
        std::vector<double> latency;
        for (int step = 0; step < runs; ++step) latency.push_back(clickStep(window));
        std::printf("step latency of a bubble sort of 1,000 elements as %s, %d steps\n",
                    shown.c_str(), runs);
        std::printf("  median %.2f ms, largest %.2f ms (goal < 5)\n", median(latency),
                    *std::max_element(latency.begin(), latency.end()));
    }
    window.traceWindow().setOpen(false);
    window.flowchartWindow().setOpen(false);
}

}  // namespace

// From a zoom to the end of the repaint at the new size: the window has taken its new size in
// device pixels and every widget that repaints has painted.
void zoomLatency(MainWindow& window, int runs) {
    std::printf("zoom, from the zoom key's change to the end of the repaint, %d runs\n", runs);
    for (const auto& [from, to] : {std::pair{100, 200}, std::pair{200, 300}}) {
        std::vector<double> latency;
        for (int run = 0; run < runs; ++run) {
            window.projector().zoomTo(from);
            QTest::qWait(100);
            PaintCounter counter;
            const QSize target = QSize(882, 541) * to / 100;
            const double before = nowMs();
            window.projector().zoomTo(to);
            // The window system's own record of the window's size, in device pixels.
            const QPlatformWindow* native = window.windowHandle()->handle();
            while (counter.paints == 0 || native->geometry().size() != target) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
                if (nowMs() - before > 2000) break;
            }
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            latency.push_back(nowMs() - before);
        }
        std::printf("  %d -> %d %%: median %.2f ms, largest %.2f ms (goal < 30)\n", from, to,
                    median(latency), *std::max_element(latency.begin(), latency.end()));
    }
    window.projector().zoomTo(100);
}

// The first use of each part built when first needed, to the end of its first repaint.
void firstUse(MainWindow& window) {
    const auto timed = [](const std::function<void()>& use) {
        const double before = nowMs();
        use();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return nowMs() - before;
    };
    std::printf("first use, built and shown\n");
    std::printf("  input dialog:    %6.2f ms\n", timed([&] {
                    InputDialog& dialog = window.inputDialog();
                    dialog.show();
                    dialog.repaint();
                    dialog.hide();
                }));
    std::printf("  question dialog: %6.2f ms\n", timed([&] {
                    QuestionDialog& dialog = window.questionDialog();
                    dialog.show();
                    dialog.repaint();
                    dialog.hide();
                }));
    std::printf("  trace table:     %6.2f ms\n",
                timed([&] { window.traceWindow().setOpen(true); }));
    window.traceWindow().setOpen(false);
    auto* tabs = testkit::find<QTabWidget>(window, names::tabs);
    std::printf("  copy tab:        %6.2f ms\n", timed([&] {
                    tabs->setCurrentIndex(1);
                    tabs->repaint();
                }));
    tabs->setCurrentIndex(0);
    for (const char* name : {names::programChooser, names::paceChooser}) {
        auto* chooser = testkit::find<QComboBox>(window, name);
        std::printf("  %s popup: %6.2f ms\n",
                    name == names::programChooser ? "program list" : "pace list   ",
                    timed([&] { chooser->showPopup(); }));
        chooser->hidePopup();
    }
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    prepareApplication();
    const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    if (!window) return 1;
    firstUse(*window);
    auto learner = std::make_unique<testkit::DialogAnswerer>(*window, "5", "7");
    const int latencyRuns = argc > 2 ? std::atoi(argv[2]) : 50;
    stepLatency(*window, latencyRuns, "closed");
    window->traceWindow().setOpen(true);
    QTest::qWait(100);
    stepLatency(*window, latencyRuns, "open");
    window->traceWindow().setOpen(false);
    if (const int runs = argc > 1 ? std::atoi(argv[1]) : 2; runs > 0)
        for (const int pace : paces) stepTiming(*window, runs, pace);
    zoomLatency(*window, 20);
    learner.reset();
    subStepLatency(*window, latencyRuns, "closed");
    window->traceWindow().setOpen(true);
    QTest::qWait(100);
    subStepLatency(*window, latencyRuns, "open");
    window->traceWindow().setOpen(false);
    manyCellsLatency(*window, std::max(latencyRuns / 5, 1));
    arrayLatency(*window, latencyRuns * 2);
    return 0;
}
