#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>

#include "DemonstrationState.h"

class QAction;
class QPushButton;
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
    Table,
    ToTable,     // into the trace table's window and back
    CloseTable,  // from the trace table's window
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
// the window (the trace table's own in its window). A button bound to a command triggers it,
// follows its enabled flag and says in its tooltip what it does, then its keys.
class Commands : public QObject {
    Q_OBJECT

public:
    explicit Commands(QWidget& window);

    QAction* action(Command command) const { return actions_[std::size_t(command)]; }
    void setEnabled(Command command, bool enabled);
    // What the command does when triggered, by a key or a bound button.
    void onTriggered(Command command, const std::function<void()>& what);
    // The button triggers the command: a click, or a screen reader's toggle of a button that
    // stays down (isDown: whether it is down now, so that only a change triggers).
    void bind(QPushButton* button, Command command, std::function<bool()> isDown = {});
    // Also in force in another window of the program.
    void addTo(QWidget& window, Command command) const;

    // The command's keys as a learner reads them: "Page Up или Backspace".
    QString keys(Command command) const;
    // What the command does, then its keys: "Вернуться на оператор назад — Пробел, Enter, Page Up
    // или Backspace" for a button, whose own keys come first.
    QString toolTip(Command command, bool onButton) const;

private:
    std::array<QAction*, commandCount> actions_{};
};

}  // namespace swapdemo
