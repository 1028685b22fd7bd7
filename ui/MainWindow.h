#pragma once

// The main window: the listing, the memory cells, the console and the five run buttons on the
// first tab, the program text for copying on the second. It holds the demonstration core and
// the input dialog, mirrors every change of the core's state into its controls, and routes
// clicks and timer ticks to the core.

#include <QTimer>
#include <QWidget>

#include <memory>

#include "Announcer.h"
#include "Demonstration.h"
#include "Projector.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace swapdemo {

class ConsoleView;
class CopyPage;
class InputDialog;
class ListingView;
class MemoryView;
class Panel;
class ProgramSource;
class QuestionDialog;
class RunButtons;
class ScoreLine;
class TaskStrip;
class TraceWindow;

class MainWindow : public QWidget, private StateObserver {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    const Demonstration& demonstration() const { return demonstration_; }

    // Zoom and full screen for a projector.
    Projector& projector() { return *projector_; }
    // The trace table's window.
    TraceWindow& traceWindow() { return *trace_; }
    // Question mode's dialog.
    QuestionDialog& questionDialog();
    // The read statement's dialog.
    InputDialog& inputDialog();
    // Where the program shown comes from: the lessons or a teacher's file.
    ProgramSource& programSource() { return *source_; }
    // What a screen reader was last told of a step.
    QString lastAnnouncement() const { return announcer_.lastAnnouncement(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The window's keys and the zoom wheel, wherever in this window the focus is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Qt timer as the core sees it.
    class AutoStepTimer : public Timer {
    public:
        explicit AutoStepTimer(QTimer& timer) : timer_(timer) {}
        void enable() override;
        void disable() override;
        bool isEnabled() const override;
        void setPeriod(int ms) override { period_ = ms; }

    private:
        QTimer& timer_;
        int period_ = defaultPace;
    };

    QWidget* buildDemonstrationPage();
    void buildButtonStrip(QWidget* page);

    // A click on one of the run buttons, with the mouse or the keyboard.
    void press(Button button);
    // Page Down on a presenter's remote: Start when idle, Next in a run by hand.
    void goOn();
    // The demonstration tab, in a window that is not minimised.
    void showDemonstration();
    // The read statement's input request: the dialog, over the demonstration.
    std::vector<std::int32_t> askForNumbers(const InputPrompt& prompt);
    // The projector's and the trace table's keys, Enter on a run button, Page Down, and Page Up and
    // Backspace for Back.
    bool handleKey(const QKeyEvent& event);

    void listingChanged() override;
    void cellChanged(Cell cell) override;
    void consoleChanged() override;
    void buttonsChanged() override;
    void programChanged() override;
    void historyChanged() override;

    QTimer autoStepTimer_{this};
    AutoStepTimer timer_{autoStepTimer_};
    Demonstration demonstration_;
    Announcer announcer_{*this, demonstration_};

    QWidget* body_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::unique_ptr<RunButtons> buttons_;
    std::unique_ptr<ListingView> listing_;
    std::unique_ptr<TaskStrip> taskStrip_;
    std::unique_ptr<ScoreLine> score_;
    std::unique_ptr<ProgramSource> source_;
    QuestionDialog* questionDialog_ = nullptr;
    InputDialog* inputDialog_ = nullptr;
    QLabel* hint_ = nullptr;
    CopyPage* copyPage_ = nullptr;
    std::unique_ptr<MemoryView> memory_;
    std::unique_ptr<ConsoleView> console_;
    Projector* projector_ = nullptr;
    TraceWindow* trace_ = nullptr;
};

}  // namespace swapdemo
