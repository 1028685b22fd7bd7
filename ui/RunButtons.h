#pragma once

#include <array>
#include <functional>

#include "DemonstrationState.h"

class QPushButton;
class QWidget;

namespace swapdemo {

// The run buttons of the bottom strip, from their layout table: Start, Next, Stop, Auto, Pause,
// Back and Quiz, each with its picture and a tooltip that says what it does, then its keys.
// Pause is held down while the run goes on by hand, Quiz while question mode is on.
class RunButtons {
public:
    // press: what a click on a button does; state: what the buttons show.
    RunButtons(QWidget* strip, const DemonstrationState& state,
               const std::function<void(Button)>& press);

    QPushButton* button(Button which) const { return buttons_[std::size_t(which)]; }

    // Shows the state's flags. A focused button that turns disabled hands the focus to the one
    // that moves the run forward, so that the keyboard never drops out of the strip.
    void mirror(const DemonstrationState& state);
    // The enabled button that moves the run forward: Start, else Next, else Pause.
    static Button forwardButton(const DemonstrationState& state);
    void focusForward(const DemonstrationState& state);

private:
    // Pause down while the run goes on by hand, Quiz while question mode is on.
    static bool isDown(const DemonstrationState& state, Button which);

    std::array<QPushButton*, buttonCount> buttons_{};
};

}  // namespace swapdemo
