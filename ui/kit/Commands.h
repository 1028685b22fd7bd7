#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

#include "run/DemonstrationState.h"

class QAbstractButton;
class QAction;
class QWidget;

namespace swapdemo {

// Everything the learner can ask of the window, each one command.
enum class Command {
    Start,
    Next,
    Stop,
    Auto,
    Pause,
    Back,
    StepInto,    // the statement goes one sub-step on
    Detailed,    // detail mode on and off
    RunToLine,   // on without pauses to the chosen line of the listing
    RunToEnd,    // on without pauses to the next read or the end
    StepOut,     // on without pauses out of the current call, back in its caller
    ChooseLine,  // the line for RunToLine, by its number
    Table,
    ToTable,        // into the trace table's window and back
    CloseTable,     // from the trace table's window
    Flowchart,      // the flowchart's window, opened and closed
    FitFlowchart,   // in the flowchart's window: the chart fitted to it and back
    PreparedInput,  // the window of the runs' prepared input, opened and closed
    Files,          // the window of the run's text files, opened and closed
    ProgramScreen,  // the window of the program's own text screen, opened and closed
    Edit,           // the editor's tab and back
    NewProgram,     // a new program in the editor
    SaveProgram,
    ShowEdited,  // the editor's text as the program shown
    Quiz,
    ZoomIn,
    ZoomOut,
    ZoomHome,
    FullScreen,
    LeaveFullScreen,
    OpenFile,
    Faster,
    Slower,
};
inline constexpr std::size_t commandCount = std::size_t(Command::Slower) + 1;

// The command a run button stands for.
Command commandOf(Button button);

// The commands as actions, each with its keys from one table, in force wherever the focus is in
// the window (a window of its own's in that window). A button bound to a command triggers it,
// follows its enabled flag and says in its tooltip what it does, then its keys.
//
// The keys reach the actions through one filter over the windows they serve, before any widget
// there takes them, and not through Qt's shortcut map: the map takes a key before the
// accessibility bridge sees it, and a screen reader would not hear the keys the learner presses.
// In a text being typed, the keys that type, move and delete are the text's own.
class Commands : public QObject {
    Q_OBJECT

public:
    // Serves the window with every command but those of the windows of their own.
    explicit Commands(QWidget& window);
    // Serves another window of the program with some of the commands.
    void serve(QWidget& window, const QList<Command>& commands);

    QAction* action(Command command) const { return actions_[std::size_t(command)]; }
    void setEnabled(Command command, bool enabled);
    // What the command does when triggered, by a key or a bound button.
    void onTriggered(Command command, const std::function<void()>& what);
    // The button triggers the command: a click, or a screen reader's toggle of a button that
    // stays down or a check box (isDown: whether it is down now, so that only a change triggers).
    void bind(QAbstractButton* button, Command command, std::function<bool()> isDown = {});
    // The command's keys as a learner reads them: "Page Up или Backspace".
    QString keys(Command command) const;
    // What the command does, then its keys: "Вернуться на оператор назад — Пробел, Enter, Page Up
    // или Backspace" for a push button, whose own keys come first.
    QString toolTip(Command command, const QAbstractButton* on = nullptr) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QAction*, commandCount> actions_{};
    // The commands each window served takes keys for.
    QHash<const QWidget*, QList<Command>> served_;
};

}  // namespace swapdemo
