#pragma once

#include <QObject>
#include <QSize>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace swapdemo {

class Demonstration;
class Projector;
class TraceTable;

// The trace table in a window of its own, opened and closed by its button and Ctrl+T, and from
// the table by Escape or its close box. It goes where it and the whole demonstration window are
// both on the window's screen: beside the window where there is room, else over the console,
// whose lines the table repeats, never over the listing or the cells; it follows the window as
// it moves and zooms, and the console as a program of more cells moves it down; the window
// itself never moves or changes size for it. It opens without
// taking the keyboard; F6 goes to the table and back. Built when it first opens.
class TraceWindow : public QObject {
    Q_OBJECT

public:
    // The table's size where there is room for all of it: as tall as the window.
    static constexpr QSize wish{600, 541};

    // window: the demonstration's window; strip: where the button goes; console: what the
    // table may cover.
    TraceWindow(const Demonstration& demonstration, QWidget& window, QWidget& strip,
                QWidget& console, Projector& projector);

    QPushButton* button() const { return button_; }
    bool isOpen() const;
    void setOpen(bool open);
    // The table follows the run's history and the program.
    void refresh();
    // The window's keys for the table, Ctrl+T and F6; true when the key was one of them.
    bool handleKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // Once the events at hand are handled: the window's own moves and the zoom's come in a
    // burst, and the console has its new place only after them.
    void placeSoon();

    const Demonstration& demonstration_;
    QWidget& window_;
    QWidget& console_;
    Projector& projector_;
    QPushButton* button_;
    QWidget* tableWindow_ = nullptr;
    TraceTable* table_ = nullptr;
    bool placing_ = false;
};

}  // namespace swapdemo
