#pragma once

#include "ChooserBox.h"

#include <functional>

class QKeyEvent;

namespace swapdemo {

// The pace of an automatic run, "Темп": the time between two statements, half a second to three
// seconds, one second at every start. Ctrl+Down slows it, Ctrl+Up speeds it up, from anywhere in
// the window; a change in a run takes effect from the next statement's period.
class PaceChooser : public ChooserBox {
    Q_OBJECT

public:
    PaceChooser(QWidget* parent, std::function<void(int ms)> changed);

    // Ctrl+Up and Ctrl+Down; true when the key was one of them.
    bool handleKey(const QKeyEvent& event);
};

}  // namespace swapdemo
