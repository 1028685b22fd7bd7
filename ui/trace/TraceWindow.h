#pragma once

#include <cstddef>

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class QAction;
class QWidget;

namespace swapdemo {

class Demonstration;
class Projector;
class TraceTable;

// The trace table in a window of its own, opened and closed by its command, and from the table
// by its close box. It goes where it and the whole demonstration window are
// both on the window's screen: beside the window where there is room, else over the console,
// whose lines the table repeats, never over the listing or the cells; it follows the window as
// it moves and zooms, and the console as a program of more cells moves it down; the window
// itself never moves or changes size for it, and where the window manager moves the table
// elsewhere it goes back. It opens without taking the keyboard. Built when it first opens.
class TraceWindow : public QObject {
    Q_OBJECT

public:
    // The table's size where there is room for all of it: as tall as the window.
    static constexpr QSize wish{600, 541};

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Once the events at hand are handled: the window's own moves and the zoom's come in a
    // burst, and the console has its new place only after them. A move of the table by the
    // window manager is undone, a few times in a row at most.
    void placeSoon(bool correction = false);
    // The table is not where it was last put, beyond the pixel that a fractional zoom rounds.
    bool movedElsewhere() const;

    const Demonstration& demonstration_;
    QWidget& window_;
    QWidget& console_;
    Projector& projector_;
    Commands commands_{};
    QWidget* tableWindow_ = nullptr;
    TraceTable* table_ = nullptr;
    bool placing_ = false;
    bool refreshing_ = false;
    QRect placed_;
    int corrections_ = 0;
};

}  // namespace swapdemo
