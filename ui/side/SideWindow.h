#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

#include "layout/Zoom.h"

class QWidget;

namespace swapdemo {

class Projector;

// A window of the program's own beside the main window: the trace table, the flowchart, and every
// window of their kind. It opens where it covers neither the main window, but for the part it
// may cover (spare), nor another window of its kind, on the main window's screen, as large as its
// content asks up to that screen, and follows the main window as it moves and zooms and spare as
// it moves. Once the teacher has moved or resized it, it stays where it was put at the size it
// was given, and opens there again, in this run of the program and the next, while that place is
// still clear; elsewhere at that size. Moves the window system makes of its own accord (the
// window not active, or the pointer not on it) are undone. It opens without taking the keyboard:
// the presenter's keys go on stepping.
class SideWindow : public QObject {
    Q_OBJECT

public:
    // window: the side window, a tool window of main's; name: the key its place is kept under;
    // wish: the size its content asks for, the frame left out.
    SideWindow(QWidget& window, QWidget& main, QWidget& spare, Projector& projector, QString name,
               std::function<QSize()> wish);
    ~SideWindow() override;

    bool isOpen() const;
    // Placed and shown, or hidden with the keyboard back in the main window.
    void setOpen(bool open);
    // The content asks for another size: where the place is the program's, it is placed again.
    void contentChanged();

signals:
    // Its close box: it is to close as its command closes it.
    void closeAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    // Placed again once the window system has framed the window just shown: until then its
    // frame was a guess, which a tool window's title bar may not match.
    void awaitFrame(int tries);
    // Once the events at hand are handled: the main window's own moves and the zoom's come in a
    // burst, and spare has its new place only after them. A move by the window system is
    // undone, a few times in a row at most.
    void placeSoon(bool correction = false);
    // The window is not where it was last put, beyond the pixel that a fractional zoom rounds.
    bool movedElsewhere() const;
    // The teacher moved or resized it: its place is theirs from now on.
    void keepPlace();

    QWidget& window_;
    QWidget& main_;
    QWidget& spare_;
    Projector& projector_;
    QString name_;
    std::function<QSize()> wish_;
    // What the content asked for when it opened or last changed: the window keeps that size as
    // it follows the main window, whatever its columns or scale make of it meanwhile.
    QSize asked_;
    // The teacher's place and size, in the screen's own pixels; none while it is the program's
    // to choose.
    std::optional<PixelRect> kept_;
    QRect placed_;
    // The frame the last placing took the window's to be.
    QMargins guessed_;
    int corrections_ = 0;
    bool placing_ = false;
};

}  // namespace swapdemo
