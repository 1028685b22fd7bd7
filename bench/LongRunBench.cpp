// Long runs, through the real window and through the core alone. The window runs on whatever
// QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-long-runs [STEP_RUNS]
//
// To the end: a program of 99,991 statements run by Ctrl+F9, from the key to the closing line,
// with the trace table closed and open, and the longest the window's event loop waited
// meanwhile: the window answers between two ticks of a run without pauses.
// A bubble sort of 1,000 elements by Ctrl+F9, table closed and open, and a recursive Fibonacci of
// 25 and of 20 with the table closed: their time and the resident memory after them.
// A call at a depth of 50: F7 into it, Shift+F8 out of it and F8 over it, each from the key to
// the end of the repaint.
// A step's repaint: Next on a loop that never ends, stopped by itself after 1,000,000 statements,
// with the table open and its rows the history keeps, from the click to the end of the repaint.
// Memory: the core alone runs a loop that never ends, writing a line at each pass, by itself
// for 1,000,000 statements: the heap in use and the resident memory as the run goes on.

#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Application.h"
#include "Commands.h"
#include "FilesWindow.h"
#include "Learner.h"
#include "MainWindow.h"
#include "ObjectNames.h"
#include "ProgramSource.h"
#include "Timing.h"
#include "TraceWindow.h"
#include "language/Parser.h"
#include "run/Demonstration.h"

using namespace swapdemo;

namespace {

// 2 + 3 x 33,329 + 1 + 1 statements.
constexpr const char* longRun =
    "var i, s: integer;\nbegin\n  s := 0;\n  for i := 1 to 33329 do s := s + i;\n"
    "  writeln(s)\nend.\n";
// A matrix of 1,000 by 1,000 filled and summed, and the same with its elements in one dimension.
constexpr const char* matrix = R"(program big;
const n = 1000;
var a: array[1..n, 1..n] of integer;
    i, j, s: integer;
begin
  for i := 1 to n do
    for j := 1 to n do
      a[i, j] := (i * j) mod 7;
  s := 0;
  for i := 1 to n do
    for j := 1 to n do
      s := s + a[i, j];
  writeln(s)
end.
)";
constexpr const char* flatMatrix = R"(program flat;
const n = 1000;
var a: array[1..1000000] of integer;
    i, j, s: integer;
begin
  for i := 1 to n do
    for j := 1 to n do
      a[(i - 1) * n + j] := (i * j) mod 7;
  s := 0;
  for i := 1 to n do
    for j := 1 to n do
      s := s + a[(i - 1) * n + j];
  writeln(s)
end.
)";
// A text file of 10,000 lines read a line at a time, and copied into another.
constexpr const char* fileLines = R"(program lines;
var f, g: text; s: string; k: integer;
begin
  assign(f, 'big.txt'); reset(f);
  assign(g, 'copy.txt'); rewrite(g);
  k := 0;
  while not eof(f) do
  begin
    readln(f, s);
    writeln(g, s);
    k := k + 1
  end;
  close(f); close(g)
end.
)";

// A matrix of 100 by 100 on the panel, its elements written one by one by hand.
constexpr const char* smallMatrix = R"(program steps;
var a: array[1..100, 1..100] of integer;
    i, j: integer;
begin
  for i := 1 to 100 do
    for j := 1 to 100 do
      a[i, j] := i + j
end.
)";

constexpr const char* bubbleSort =
    "const n = 1000;\nvar a: array[1..n] of integer; i, j, t: integer;\nbegin\n"
    "  for i := 1 to n do a[i] := random(10000);\n"
    "  for i := 1 to n - 1 do\n    for j := 1 to n - i do\n"
    "      if a[j] > a[j + 1] then begin t := a[j]; a[j] := a[j + 1]; a[j + 1] := t end;\n"
    "  writeln(a[1], ' ', a[n])\nend.\n";
constexpr const char* fibonacci =
    "function fib(n: integer): integer;\nbegin\n"
    "  if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2)\nend;\n"
    "begin\n  writeln(fib(25))\nend.\n";
constexpr const char* fibonacci20 =
    "function fib(n: integer): integer;\nbegin\n"
    "  if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2)\nend;\n"
    "begin\n  writeln(fib(20))\nend.\n";
// Down 51 calls, to line 10, then a function's call on line 11.
constexpr const char* deepCall =
    "function f(k: integer): integer;\nbegin\n  f := k + 1\nend;\n"
    "procedure down(n: integer);\nbegin\n  if n > 0 then\n    down(n - 1)\n"
    "  else begin\n    n := n;\n    writeln(f(n))\n  end\nend;\n"
    "begin\n  down(50)\nend.\n";
constexpr const char* endless =
    "var n: integer;\nbegin\n  n := 0;\n  while true do begin\n    n := n + 1;\n"
    "    writeln(n)\n  end\nend.\n";

bool openProgram(MainWindow& window, const QTemporaryDir& folder, const char* name,
                 const char* text) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0) return false;
    file.close();
    return window.programSource().open(path);
}

// The processor time this process has had: a wait far longer than it was spent elsewhere, in
// the machine under us rather than in the program.
double cpuMs() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1000 + double(time.tv_nsec) / 1e6;
}

// Ctrl+F9 until the run stops: the time, and the longest gap between two turns of the event loop.
void runToTheEnd(MainWindow& window, const char* table) {
    double longestGap = 0;
    double longestGapOnCpu = 0;
    double last = nowMs();
    double lastOnCpu = cpuMs();
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const double now = nowMs();
        const double onCpu = cpuMs();
        if (now - last > longestGap) {
            longestGap = now - last;
            longestGapOnCpu = onCpu - lastOnCpu;
        }
        last = now;
        lastOnCpu = onCpu;
    });
    probe.start();
    const double before = nowMs();
    window.commands().action(Command::RunToEnd)->trigger();
    while (!window.demonstration().isIdle() &&
           window.demonstration().runState() != RunState::ByHand)
        QCoreApplication::processEvents();
    const double took = nowMs() - before;
    probe.stop();
    std::printf(
        "  trace table %s: %zu statements in %.0f ms (%.2f us each), the event loop "
        "waited %.1f ms at most (%.1f ms of it on the processor)\n",
        table,
        window.demonstration().history().dropped() +
            window.demonstration().history().steps().size(),
        took,
        took * 1000 /
            double(window.demonstration().history().dropped() +
                   window.demonstration().history().steps().size()),
        longestGap, longestGapOnCpu);
}

void stepRepaint(MainWindow& window, int runs) {
    QPushButton* next = testkit::button(window, Button::Next);
    std::vector<double> latency;
    for (int run = 0; run < runs; ++run) {
        const double before = nowMs();
        next->click();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        latency.push_back(nowMs() - before);
    }
    std::printf(
        "  Next with %zu rows in the open table, click to end of repaint, %d runs: "
        "%.2f / %.2f ms (median / largest)\n",
        window.demonstration().history().steps().size(), runs, median(latency),
        *std::max_element(latency.begin(), latency.end()));
}

// Until the run goes on by hand again, and its last changes are painted.
void settleByHand(MainWindow& window) {
    while (window.demonstration().isRunningOn() ||
           window.demonstration().runState() != RunState::ByHand)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void callSteps(MainWindow& window, int runs) {
    Demonstration& demonstration = window.demonstration();
    demonstration.press(Button::Start);
    demonstration.runOn(10);
    settleByHand(window);
    // Before the call: each step comes back here by Back.
    const std::size_t kept = demonstration.history().steps().size();
    const auto backToTheCall = [&] {
        while (demonstration.history().steps().size() > kept) demonstration.press(Button::Back);
        settleByHand(window);
    };
    std::vector<double> into, out, over;
    const auto timed = [&](std::vector<double>& times, Command command) {
        const double before = nowMs();
        window.commands().action(command)->trigger();
        settleByHand(window);
        times.push_back(nowMs() - before);
    };
    const std::size_t depth = demonstration.calls().depth();
    for (int run = 0; run < runs; ++run) {
        timed(into, Command::StepInto);
        timed(out, Command::StepOut);
        backToTheCall();
        timed(over, Command::Next);
        backToTheCall();
    }
    std::printf(
        "a call at a depth of %zu, key to the end of the repaint, %d runs, median / largest\n",
        depth + 1, runs);
    for (const auto& [name, times] :
         {std::pair{"into (F7)", &into}, std::pair{"out (Shift+F8)", &out},
          std::pair{"over (F8)", &over}})
        std::printf("  %-15s %.2f / %.2f ms\n", name, median(*times),
                    *std::max_element(times->begin(), times->end()));
    demonstration.press(Button::Stop);
}

class NoTimer : public Timer {
public:
    void enable() override { enabled_ = true; }
    void disable() override { enabled_ = false; }
    bool isEnabled() const override { return enabled_; }
    void setPeriod(int) override {}

private:
    bool enabled_ = false;
};

// The heap in use, the blocks of their own that large allocations map included.
double heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

void historyMemory() {
    std::printf("memory of an automatic run of a loop that never ends, a line written each pass\n");
    const double heapBefore = heapInUse();
    {
        NoTimer timer;
        Demonstration demonstration(
            timer, [](const InputPrompt&) {}, std::get<Program>(pascal::parse(endless)));
        demonstration.press(Button::Auto);
        const double start = nowMs();
        for (int step = 1; step <= 1000000; ++step) {
            demonstration.tick();
            if (step == 10000 || step == 100000 || step == 300000 || step == 1000000)
                std::printf(
                    "  after %7d statements: heap in use %6.1f MiB, resident %6.1f MiB, "
                    "%zu steps kept, %zu screen lines kept\n",
                    step, (heapInUse() - heapBefore) / 1048576, double(residentKiB()) / 1024,
                    demonstration.history().steps().size(),
                    demonstration.state().consoleLines().size());
        }
        std::printf("  1,000,000 statements in %.0f ms\n", nowMs() - start);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    historyMemory();

    QApplication app(argc, argv);
    prepareApplication();
    const std::unique_ptr<MainWindow> window = testkit::openMainWindow();
    QTemporaryDir folder;
    if (!window || !folder.isValid() || !openProgram(*window, folder, "long.pas", longRun))
        return 1;
    std::printf("a run to the end by Ctrl+F9\n");
    runToTheEnd(*window, "closed");
    window->traceWindow().setOpen(true);
    QTest::qWait(100);
    runToTheEnd(*window, "open");

    if (!openProgram(*window, folder, "sort.pas", bubbleSort)) return 1;
    std::printf("a bubble sort of 1,000 elements drawn by random, by Ctrl+F9\n");
    window->traceWindow().setOpen(false);
    QTest::qWait(100);
    runToTheEnd(*window, "closed");
    std::printf("  resident memory after it: %.1f MiB\n", double(residentKiB()) / 1024);
    window->traceWindow().setOpen(true);
    QTest::qWait(100);
    runToTheEnd(*window, "open");
    std::printf("  resident memory after it: %.1f MiB\n", double(residentKiB()) / 1024);

    // The first large run after the trace table's pays for the memory those leave: the one
    // dimension runs before the matrix and after it, and the matrix is set against both.
    window->traceWindow().setOpen(false);
    QTest::qWait(100);
    for (const char* when : {"", ", again"}) {
        if (!openProgram(*window, folder, "flat.pas", flatMatrix)) return 1;
        std::printf(
            "a matrix of 1,000 by 1,000 in one dimension, a[(i - 1) * n + j], by "
            "Ctrl+F9%s\n",
            when);
        runToTheEnd(*window, "closed");
        if (*when != '\0') break;
        if (!openProgram(*window, folder, "matrix.pas", matrix)) return 1;
        std::printf("a matrix of 1,000 by 1,000 filled and summed, by Ctrl+F9\n");
        runToTheEnd(*window, "closed");
        std::printf("  resident memory after it: %.1f MiB\n", double(residentKiB()) / 1024);
    }
    if (!openProgram(*window, folder, "small.pas", smallMatrix)) return 1;
    std::printf("a matrix of 100 by 100 on the panel, written by Next\n");
    testkit::button(*window, Button::Start)->click();
    stepRepaint(*window, argc > 1 ? std::atoi(argv[1]) : 30);

    window->demonstration().press(Button::Stop);
    {
        QFile big(folder.filePath("big.txt"));
        if (!big.open(QIODevice::WriteOnly)) return 1;
        for (int line = 1; line <= 10000; ++line)
            big.write(
                QStringLiteral("строка %1: мороз и солнце, день чудесный\n").arg(line).toUtf8());
    }
    if (!openProgram(*window, folder, "lines.pas", fileLines)) return 1;
    std::printf("the files' window with a file of 10,000 lines, half read and copied, by Next\n");
    window->traceWindow().setOpen(false);
    window->demonstration().press(Button::Start);
    // Four statements a line: to the middle of the file.
    for (int step = 0; step < 20000; ++step) window->demonstration().press(Button::Next);
    settleByHand(*window);
    window->filesWindow().setOpen(true);
    QTest::qWait(100);
    stepRepaint(*window, argc > 1 ? std::atoi(argv[1]) : 30);
    window->filesWindow().setOpen(false);
    window->demonstration().press(Button::Stop);

    if (!openProgram(*window, folder, "fib.pas", fibonacci)) return 1;
    std::printf("recursive Fibonacci of 25, 242,785 calls, by Ctrl+F9\n");
    window->traceWindow().setOpen(false);
    QTest::qWait(100);
    runToTheEnd(*window, "closed");
    std::printf("  resident memory after it: %.1f MiB\n", double(residentKiB()) / 1024);

    if (!openProgram(*window, folder, "fib20.pas", fibonacci20)) return 1;
    std::printf("recursive Fibonacci of 20, 21,891 calls, by Ctrl+F9\n");
    runToTheEnd(*window, "closed");

    if (!openProgram(*window, folder, "deep.pas", deepCall)) return 1;
    callSteps(*window, argc > 1 ? std::atoi(argv[1]) : 30);

    if (!openProgram(*window, folder, "endless.pas", endless)) return 1;
    // The limit set low, so that the table fills without a wait of minutes.
    window->demonstration().setStepLimit(1000000);
    std::printf("a loop that never ends, stopped by itself after 1,000,000 statements\n");
    runToTheEnd(*window, "open");
    if (auto* box = window->findChild<QMessageBox*>(names::stepLimitBox)) box->close();
    stepRepaint(*window, argc > 1 ? std::atoi(argv[1]) : 30);
    return 0;
}
