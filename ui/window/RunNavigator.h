#pragma once

#include <QObject>

namespace swapdemo {

class Announcer;
class Commands;
class Demonstration;
class ListingView;
class TraceWindow;

// The ways through a long run: on without pauses to the line chosen in the listing (F4, or the
// listing's menu; the line chosen by a click, or by its number in a dialog of its own, Ctrl+G),
// to the end (Ctrl+F9), or out of the current call (Shift+F8, or the listing's menu), back to a row
// of the trace table (a double click or Enter on it), and the message that a run without pauses
// stopped by itself after so many statements, in a box that waits for nobody.
class RunNavigator : public QObject {
    Q_OBJECT

public:
    RunNavigator(QWidget& window, Demonstration& demonstration, Announcer& announcer,
                 Commands& commands, ListingView& listing, TraceWindow& trace);

    // The run stopped by itself: the box says why.
    void tellStepLimit();

private:
    void runTo(bool chosenLine);
    // Asks for the chosen line's number, 0 for none.
    void askForLine();

    QWidget& window_;
    Demonstration& demonstration_;
    Announcer& announcer_;
    ListingView& listing_;
};

}  // namespace swapdemo
