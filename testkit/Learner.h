#pragma once

// Drives the real program as a learner does, for the tests, the benchmarks and the tools: opens
// the main window, finds its controls by name and answers the input dialog.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "run/DemonstrationState.h"

class QPushButton;
class QWidget;

namespace swapdemo {

class InputDialog;
class MainWindow;

namespace testkit {

// Shows a new main window and waits until it is on the screen; null if it never is. The program's
// setting (the recent files) lives in a folder of this process's own, empty at its first window,
// so that no user's setting and no other test's reaches it.
std::unique_ptr<MainWindow> openMainWindow();

// The named child of parent; a missing control stops the program with its name.
template <typename T>
T* find(const QObject& parent, const QString& name) {
    T* found = parent.findChild<T*>(name);
    if (found == nullptr) qFatal("no control named %s", qPrintable(name));
    return found;
}

QPushButton* button(const MainWindow& window, Button which);
// Clicks a run button with the mouse, then waits while the run waits for the learner: a dialog
// that opens is answered (by a DialogAnswerer) before this returns. False on a hang.
bool press(MainWindow& window, Button which);
// Waits while the run waits for the learner. False on a hang.
bool settle(const MainWindow& window);
// The input dialog, built if it is not yet.
InputDialog* inputDialog(MainWindow& window);

// Types text key by key, as a keyboard does, letters outside Latin too.
void typeText(QWidget* widget, const QString& text);

// Runs the action on the next modal window to open, once it is shown, from its own event loop.
void whenModal(std::function<void(QWidget&)> action);

// Types the values into the dialog's boxes, one each, key by key, and clicks OK.
void typeAndConfirm(InputDialog& dialog, const QStringList& numbers);

// Answers the input dialog each time it appears, once it is fully shown.
class DialogAnswerer : public QObject {
public:
    using Answer = std::function<void(InputDialog&)>;
    DialogAnswerer(MainWindow& window, Answer answer);
    // Types the numbers and clicks OK.
    DialogAnswerer(MainWindow& window, const QStringList& numbers);
    DialogAnswerer(MainWindow& window, const QString& x, const QString& y)
        : DialogAnswerer(window, QStringList{x, y}) {}

    int answered() const { return answered_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputDialog& dialog_;
    Answer answer_;
    int answered_ = 0;
};

}  // namespace testkit
}  // namespace swapdemo
