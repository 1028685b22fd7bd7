// Step timing and step latency through the real window. Runs on whatever QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-steps [AUTOMATIC_RUNS] [LATENCY_RUNS]
//
// Timing: the interval between consecutive automatic steps, from the end of one step (where the
// timer is armed again, after the input dialog has closed) to the next tick.
// Latency: from a click on Start or Next to the end of the repaint that the click causes.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "Application.h"

namespace {

double NowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Answers the input dialog as soon as it shows.
class QuickLearner : public QObject {
public:
    explicit QuickLearner(TFormInputXY& dialog) : dialog_(dialog) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QTimer::singleShot(0, this, [this] {
                dialog_.findChild<QLineEdit*>("Edit1")->setText("5");
                dialog_.findChild<QLineEdit*>("Edit2")->setText("7");
                dialog_.findChild<QPushButton*>("BitBtn1")->click();
            });
        }
        return false;
    }

private:
    TFormInputXY& dialog_;
};

// Records when each timer tick arrives, and when the step it starts has ended: the first moment
// the event loop runs again with no dialog open.
class TickClock : public QObject {
public:
    explicit TickClock(QTimer* timer) { timer->installEventFilter(this); }
    std::vector<double> ticks;
    std::vector<double> stepEnds;

    void NoteStepEnd() {
        if (QApplication::activeModalWidget() != nullptr) {
            QTimer::singleShot(0, this, [this] { NoteStepEnd(); });
            return;
        }
        stepEnds.push_back(NowMs());
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ticks.push_back(NowMs());
            QTimer::singleShot(0, this, [this] { NoteStepEnd(); });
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

void StepTiming(Program& program, int runs) {
    TForm1& form = program.Form1;
    TickClock clock(form.findChild<QTimer*>("Timer1"));
    std::vector<double> intervals;
    for (int run = 0; run < runs; ++run) {
        clock.ticks.clear();
        clock.stepEnds.clear();
        form.findChild<QPushButton*>("bbAuto")->click();
        clock.stepEnds.push_back(NowMs());  // the first statement ran inside the click
        while (form.Core().Auto) QTest::qWait(1);
        // Six ticks; the last one ends the run, so no wait follows it.
        for (size_t i = 0; i < clock.ticks.size(); ++i)
            intervals.push_back(clock.ticks[i] - clock.stepEnds[i]);
    }
    double worst = 0;
    for (const double interval : intervals) worst = std::max(worst, std::abs(interval - 1000));
    std::printf("step timing, %d automatic runs, %zu intervals\n", runs, intervals.size());
    std::printf("  median %.2f ms, largest deviation from 1000 ms %.2f ms (goal <= 3)\n",
                Median(intervals), worst);
}

void StepLatency(Program& program, int runs) {
    TForm1& form = program.Form1;
    auto* start = form.findChild<QPushButton*>("bbStart");
    auto* next = form.findChild<QPushButton*>("bbNext");
    std::map<int, std::vector<double>> latency;  // by step code
    std::map<int, int> paints;
    PaintCounter counter;
    for (int run = 0; run < runs; ++run) {
        do {
            const int code = form.Core().NextStep;
            QPushButton* button = start->isEnabled() ? start : next;
            const int paintsBefore = counter.paints;
            const double before = NowMs();
            button->click();
            QCoreApplication::sendPostedEvents();  // the repaint the click asked for
            QCoreApplication::processEvents();
            latency[code].push_back(NowMs() - before);
            paints[code] += counter.paints - paintsBefore;
        } while (form.Core().NextStep != 0);
    }
    std::printf("step latency, click to end of repaint, %d runs (median / largest, ms)\n", runs);
    for (const auto& [code, values] : latency) {
        std::printf("  code %2d: %6.2f / %6.2f, %3d widgets repainted%s\n", code, Median(values),
                    *std::max_element(values.begin(), values.end()), paints[code] / runs,
                    code == 1 ? "  (includes showing and closing the dialog)" : "");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PrepareApplication();
    Program program;
    program.Form1.show();
    if (!QTest::qWaitForWindowExposed(&program.Form1)) return 1;
    QuickLearner learner(program.FormInputXY);
    StepLatency(program, argc > 2 ? std::atoi(argv[2]) : 50);
    if (const int runs = argc > 1 ? std::atoi(argv[1]) : 3; runs > 0) StepTiming(program, runs);
    return 0;
}
