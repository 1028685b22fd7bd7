#pragma once

#include <cstddef>

#include <QList>
#include <QObject>

class QAction;
class QWidget;

namespace swapdemo {

class Demonstration;
class Projector;
class SideWindow;
class TraceTable;

// The trace table in a window of its own (side/SideWindow.h), opened and closed by its command,
// and from the table by its close box: beside the window where there is room, else over the
// console, whose lines the table repeats, never over the listing or the cells; as wide as its
// columns and as tall as the window, or more where its rows ask; the window itself never moves
// or changes size for it. Built when it first opens.
class TraceWindow : public QObject {
    Q_OBJECT

public:
    // window: the demonstration's window; console: what the table may cover.
    TraceWindow(const Demonstration& demonstration, QWidget& window, QWidget& console,
                Projector& projector);

    // The table's commands, in force in its window too: open or close it, the keyboard into it
    // and back, close it from inside.
    struct Commands {
        QAction* toggle;
        QAction* switchKeyboard;
        QAction* close;
    };
    void takeCommands(const Commands& commands);

    bool isOpen() const;
    void setOpen(bool open);
    // The keyboard into the open table, or back from it to the window.
    void switchKeyboard();
    // The table follows the run's history and the program; soon: once the events at hand are
    // handled, as many changes as a run without pauses makes meanwhile at once.
    void refresh(bool soon = false);

signals:
    void openChanged(bool open);
    // The table's window is built: its keys are the table's commands.
    void windowBuilt(QWidget& tableWindow);
    // A double click or Enter on a row: the run is to go back to the moment after its step, by
    // its index among the steps the history keeps.
    void rowActivated(std::size_t step);

private:
    void build();

    const Demonstration& demonstration_;
    QWidget& window_;
    QWidget& console_;
    Projector& projector_;
    Commands commands_{};
    QWidget* tableWindow_ = nullptr;
    SideWindow* side_ = nullptr;
    TraceTable* table_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace swapdemo
