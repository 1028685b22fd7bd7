// Start-up against the floor: alternately starts swapdemo's window and a bare 882 x 541 QWidget,
// each in a process of its own, and measures the time from process start to the first frame
// painted and the process's peak resident memory. Runs on whatever QT_QPA_PLATFORM says.
// Usage: swapdemo-bench-startup [PAIRS]

#include <QApplication>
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

int child(int argc, char** argv, bool swapdemo) {
    QApplication app(argc, argv);
    std::unique_ptr<swapdemo::MainWindow> program;
    std::unique_ptr<QWidget> bare;
    QWidget* window = nullptr;
    if (swapdemo) {
        swapdemo::prepareApplication();
        program = std::make_unique<swapdemo::MainWindow>();
        window = program.get();
    } else {
        bare = std::make_unique<QWidget>();
        bare->resize(882, 541);
        window = bare.get();
    }
    FirstFrame firstFrame(window);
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

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::string(argv[1]) == "--child")
        return child(argc, argv, std::string(argv[2]) == "swapdemo");

    const int pairs = argc > 1 ? std::atoi(argv[1]) : 20;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::vector<double> appMs, bareMs, appMib, bareMib;
    for (int i = 0; i < pairs; ++i) {
        const Sample app = run(argv[0], "swapdemo");
        const Sample bare = run(argv[0], "bare");
        appMs.push_back(app.ms);
        appMib.push_back(app.mib);
        bareMs.push_back(bare.ms);
        bareMib.push_back(bare.mib);
    }
    const double tApp = median(appMs), tBare = median(bareMs);
    const double mApp = median(appMib), mBare = median(bareMib);
    std::printf("start-up on %s, %d pairs (medians)\n", platform ? platform : "default", pairs);
    std::printf("  swapdemo: %7.1f ms to first frame, %6.1f MiB peak resident\n", tApp, mApp);
    std::printf("  bare:     %7.1f ms to first frame, %6.1f MiB peak resident\n", tBare, mBare);
    std::printf("  ratio:    time %.2f (goal <= 1.3), memory %.2f (goal <= 1.2)\n", tApp / tBare,
                mApp / mBare);
    return 0;
}
