#pragma once

// The main window: the listing, the memory cells, the console and the run buttons on the first
// tab, the program text for copying on the second, the editor's on a third once asked for. It holds
// the demonstration core, assembles the window's parts, mirrors every change of the core's state
// into them, and routes the commands, the timer's ticks and the dialogs' answers to the core.

#include <QTimer>
#include <QWidget>

#include "Announcer.h"
#include "AutoStepTimer.h"
#include "Projector.h"
#include "run/Demonstration.h"

class QTabWidget;

namespace swapdemo {

class ButtonStrip;
class Commands;
class ConsoleView;
class CopyPage;
class FilesWindow;
class FlowchartWindow;
class InputDialog;
class ListingView;
class PreparedInputWindow;
class MemoryView;
class ProgramEditor;
class ProgramScreenWindow;
class ProgramSource;
class QuestionDialog;
class RunNavigator;
class TaskStrip;
class TraceWindow;

class MainWindow : public QWidget, private StateObserver {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    const Demonstration& demonstration() const { return demonstration_; }
    Demonstration& demonstration() { return demonstration_; }

    // Zoom and full screen for a projector.
    Projector& projector() { return *projector_; }
    // The trace table's window.
    TraceWindow& traceWindow() { return *trace_; }
    // The flowchart's window.
    FlowchartWindow& flowchartWindow() { return *flowchart_; }
    FilesWindow& filesWindow() { return *files_; }
    ProgramScreenWindow& programScreen() { return *screen_; }
    // Question mode's dialog.
    QuestionDialog& questionDialog();
    // The read statement's dialog.
    InputDialog& inputDialog();
    // Where the program shown comes from: the lessons or a teacher's file.
    ProgramSource& programSource() { return *source_; }
    // The runs' input prepared once.
    PreparedInputWindow& preparedInput() { return *preparedInput_; }
    // Every command with its keys.
    Commands& commands() { return *commands_; }
    // What a screen reader was last told of a step.
    QString lastAnnouncement() const { return announcer_.lastAnnouncement(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildDemonstrationPage();
    // What each command does.
    void connectCommands();

    // A run button's command: a click, its key, or a screen reader's action.
    void press(Button button);
    // The demonstration tab, in a window that is not minimised.
    void showDemonstration();

    void listingChanged() override;
    void cellChanged(Cell cell) override;
    void callsChanged() override;
    void consoleChanged() override;
    void buttonsChanged() override;
    void runStateChanged() override;
    void programChanged() override;
    void historyChanged() override;
    void stepLimitReached() override;

    QTimer autoStepTimer_{this};
    AutoStepTimer timer_{autoStepTimer_};
    Demonstration demonstration_;
    Announcer announcer_{*this, demonstration_};

    Commands* commands_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    TaskStrip* taskStrip_ = nullptr;
    ListingView* listing_ = nullptr;
    std::unique_ptr<MemoryView> memory_;
    std::unique_ptr<ConsoleView> console_;
    ButtonStrip* buttons_ = nullptr;
    std::unique_ptr<ProgramSource> source_;
    QuestionDialog* questionDialog_ = nullptr;
    InputDialog* inputDialog_ = nullptr;
    CopyPage* copyPage_ = nullptr;
    Projector* projector_ = nullptr;
    TraceWindow* trace_ = nullptr;
    FlowchartWindow* flowchart_ = nullptr;
    PreparedInputWindow* preparedInput_ = nullptr;
    FilesWindow* files_ = nullptr;
    ProgramScreenWindow* screen_ = nullptr;
    ProgramEditor* editor_ = nullptr;
    RunNavigator* navigator_ = nullptr;
};

}  // namespace swapdemo
