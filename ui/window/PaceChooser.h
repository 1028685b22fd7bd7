#pragma once

#include "ChooserBox.h"

#include <functional>

class QAction;

namespace swapdemo {

// The pace of an automatic run, "Темп": the time between two statements, half a second to three
// seconds, one second at every start; a change in a run takes effect from the next statement's
// period.
class PaceChooser : public ChooserBox {
    Q_OBJECT

public:
    PaceChooser(QWidget* parent, std::function<void(int ms)> changed);

    // One pace slower or faster, as far as there is one.
    void slower();
    void faster();
    // The commands that do either.
    void takeCommands(QAction* faster, QAction* slower);
};

}  // namespace swapdemo
