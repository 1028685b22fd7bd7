#pragma once

#include <QObject>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace swapdemo {

class Announcer;
class Commands;
class Demonstration;
class Projector;
class SideWindow;
class TextScreenView;

// "Экран программы": the program's own text screen, 80 x 25 in 16 colours, as crt's procedures
// draw it, in a window of its own beside the main window (side/SideWindow.h), opened and closed
// by its command (Alt+F5) or the console's menu, and by itself as a run of a program that uses
// crt begins. While open it follows the run, step by step and back. During a run the keys
// pressed in it go to the program (readkey, keypressed), and so do the characters typed in the
// main window; while readkey waits, every key there but Tab, the function keys and those with
// Ctrl or Alt, which stay commands. Built when it first opens.
class ProgramScreenWindow : public QObject {
    Q_OBJECT

public:
    ProgramScreenWindow(Demonstration& demonstration, Announcer& announcer, Commands& commands,
                        QWidget& window, QPlainTextEdit& console, QWidget& spare,
                        Projector& projector);
    ~ProgramScreenWindow() override;

    bool isOpen() const;
    void setOpen(bool open);
    // The run has moved on or back: the screen as it is now, while the window is open.
    void refresh();
    // A run began or ended: a program that uses crt shows its screen, once per program shown.
    void runStateChanged();
    void programChanged() { openedByItself_ = false; }
    // readkey waits: the window opens and says so (the announcer tells a screen reader).
    void waitForKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();

    Demonstration& demonstration_;
    Announcer& announcer_;
    Commands& commands_;
    QWidget& window_;
    QWidget& spare_;
    Projector& projector_;
    QWidget* screenWindow_ = nullptr;
    SideWindow* side_ = nullptr;
    TextScreenView* view_ = nullptr;
    QLabel* told_ = nullptr;
    // A run of the program shown has opened the window by itself.
    bool openedByItself_ = false;
};

}  // namespace swapdemo
