// Start-up against the floor: starts in turn swapdemo's window, a bare 882 x 541 QWidget and the
// same QWidget with one label of Cyrillic text, each in a process of its own, and measures the time
// from process start to the first frame painted and the process's peak resident memory; then
// swapdemo with an example lesson's file, as named on the command line. Runs on whatever
// QT_QPA_PLATFORM says. Usage: swapdemo-bench-startup [ROUNDS]

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "MainWindow.h"
#include "ProgramSource.h"
#include "Timing.h"

extern char** environ;

namespace {

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Prints the clock once the window's first frame has been painted, then quits.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once the paint that has just begun, and its flush to the screen, are over.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", nowNs());
                std::fflush(stdout);
                QApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

// The three contenders: swapdemo, a bare window that draws no text, and the same window showing
// one line of Cyrillic text in one label, the least any program that shows text must start.
int child(int argc, char** argv, const std::string& kind) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == "swapdemo" || kind == "file") {
        swapdemo::prepareApplication();
        auto main = std::make_unique<swapdemo::MainWindow>();
        if (kind == "file" &&
            !main->programSource().open(QStringLiteral(SWAPDEMO_SOURCE_EXAMPLES "/digits.pas")))
            return 1;
        window = std::move(main);
    } else {
        window = std::make_unique<QWidget>();
        window->resize(882, 541);
        if (kind == "label")
            new QLabel(QStringLiteral("Задание: обменять значения двух переменных."), window.get());
    }
    FirstFrame firstFrame(window.get());
    window->show();
    return QApplication::exec();
}

struct Sample {
    double ms;
    double mib;
};

Sample run(const char* self, const char* kind) {
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string child = "--child";
    std::string kindArgument = kind;
    char* args[] = {const_cast<char*>(self), child.data(), kindArgument.data(), nullptr};
    const long long started = nowNs();
    pid_t pid = 0;
    if (posix_spawn(&pid, self, &actions, nullptr, args, environ) != 0) std::exit(1);
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "the %s child failed\n", kind);
        std::exit(1);
    }
    return {double(std::stoll(text) - started) / 1e6, double(usage.ru_maxrss) / 1024.0};
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string(argv[1]) == "--child") return child(argc, argv, argv[2]);

    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* kinds[] = {"swapdemo", "bare", "label", "file"};
    std::vector<double> ms[4], mib[4];
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < 4; ++k) {
            const Sample sample = run(argv[0], kinds[k]);
            ms[k].push_back(sample.ms);
            mib[k].push_back(sample.mib);
        }
    }
    std::printf("start-up on %s, %d rounds of the four in turn (medians)\n",
                platform ? platform : "default", rounds);
    const char* labels[] = {
        "swapdemo:        ", "bare window:     ", "one-label window:", "swapdemo, a file:"};
    for (int k = 0; k < 4; ++k)
        std::printf("  %s %7.1f ms to first frame, %6.1f MiB peak resident\n", labels[k],
                    median(ms[k]), median(mib[k]));
    std::printf("  swapdemo / bare:      time %.2f, memory %.2f\n", median(ms[0]) / median(ms[1]),
                median(mib[0]) / median(mib[1]));
    std::printf("  swapdemo / one label: time %.2f (goal <= 1.15), memory %.2f (goal <= 1.10)\n",
                median(ms[0]) / median(ms[2]), median(mib[0]) / median(mib[2]));
    std::printf("  a file / no file:     time %.2f, memory %.2f\n", median(ms[3]) / median(ms[0]),
                median(mib[3]) / median(mib[0]));
    return 0;
}
