#pragma once

#include <array>

#include "Panel.h"
#include "run/DemonstrationState.h"

class QLabel;
class QPushButton;

namespace swapdemo {

class Commands;
class History;

// The strip below the listing, laid out from its table: the run buttons Start, Next, Stop, Auto,
// Pause, Back, Table and Quiz, each with its picture and bound to its command; at the right end
// the score of question mode, once a run with questions has ended, above the program's short
// line. Pause is held down while the run goes on by hand, Quiz while question mode is on.
class ButtonStrip : public Panel {
    Q_OBJECT

public:
    ButtonStrip(QWidget* parent, const DemonstrationState& state, Commands& commands);

    QPushButton* button(Button which) const { return buttons_[std::size_t(which)]; }
    QPushButton* tableButton() const { return table_; }

    // Shows the state's flags through the buttons' commands. A focused button that turns
    // disabled hands the focus to the one that moves the run forward, so that the keyboard never
    // drops out of the strip.
    void mirror(const DemonstrationState& state, Commands& commands);
    // The enabled button that moves the run forward: Start, else Next, else Pause.
    static Button forwardButton(const DemonstrationState& state);
    void focusForward(const DemonstrationState& state);
    // The score, "Верных ответов: 2 из 3", once a run with questions has ended, until the next
    // run begins.
    void showScore(const History& history);
    // The program's short line.
    void setHint(const QString& hint);

private:
    // Pause down while the run goes on by hand, Quiz while question mode is on.
    static bool isDown(const DemonstrationState& state, Button which);

    std::array<QPushButton*, buttonCount> buttons_{};
    QPushButton* table_ = nullptr;
    QLabel* score_;
    QLabel* hint_;
};

}  // namespace swapdemo
