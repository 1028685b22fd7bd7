/*
 * Lays out the strip from one constant table and keeps it in step with the run. Clicks leave
 * through the bound commands, and the state comes back through mirror(), which sets the commands'
 * enabled flags and the held-down look of Pause and Quiz. The buttons are thus never enabled
 * directly here: each follows its command, so key and button agree. The score and the short line
 * are set separately, by the window.
 */
#include "ButtonStrip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "Commands.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "Pictures.h"
#include "classroom/Quiz.h"
#include "run/History.h"

namespace swapdemo {

namespace {

// The strip's table, left to right: each button (a run button, or none for Table) with its
// caption, picture and width, and the gap before it. All are 40 px high, on the strip's second
// row of pixels.
struct Place {
    std::optional<Button> button;
    const char* caption;
    const char* picture;
    int width;
    int gapBefore;
};
// The widths and gaps come to 672 px. With 183 px for the right end, 19 of the 874 px of the
// demonstration page are left to the stretch between them.
constexpr Place places[] = {
    {Button::Start, "Start", "start", 81, 0}, {Button::Next, "Next", "next", 75, 0},
    {Button::Stop, "Stop", "stop", 75, 0},    {Button::Auto, "Auto", "auto", 81, 18},
    {Button::Pause, "Pause", "pause", 81, 0}, {Button::Back, "Back", "back", 81, 18},
    {std::nullopt, "Table", "table", 81, 0},  {Button::Quiz, "Quiz", "quiz", 81, 0},
};
constexpr int buttonHeight = 40;
// The right end: the score above the short line, both 180 px wide, 3 px in from the edge.
constexpr int endWidth = 180;
constexpr int endMargin = 3;

QPushButton* createButton(const Place& place, QWidget* strip) {
    auto* button = new QPushButton(picture(place.picture), place.caption, strip);
    button->setObjectName(place.button ? names::button(*place.button) : names::tableButton);
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(place.width, buttonHeight);
    // Enter presses the focused button at once, as Space does.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

ButtonStrip::ButtonStrip(QWidget* parent, const DemonstrationState& state, Commands& commands)
    : Panel(names::buttonStrip, parent), score_(new QLabel(this)), hint_(new QLabel(this)) {
    setBevel(Bevel::Raised);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 1, endMargin, 1);
    row->setSpacing(0);
    for (const Place& place : places) {
        if (place.gapBefore > 0) row->addSpacing(place.gapBefore);
        // Places with a run button are filed under its enum value, so the order on the strip is
        // free to differ from the enum's. Every Button needs a place: the loops over allButtons
        // and buttons_ use the pointers without a null check.
        QPushButton* made = createButton(place, this);
        (place.button ? buttons_[std::size_t(*place.button)] : table_) = made;
        row->addWidget(made);
    }

    score_->setObjectName(names::scoreLabel);
    score_->setFont(pixelFont(QStringLiteral("Tahoma"), 13, true));
    score_->setFixedSize(endWidth, 19);
    // The short line keeps its place while the score is hidden.
    QSizePolicy keep = score_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    score_->setSizePolicy(keep);
    score_->hide();
    hint_->setObjectName(names::hintLabel);
    hint_->setFixedSize(endWidth, 13);
    // Margins, score, gap and short line add up to a button's height: 2 + 19 + 3 + 13 + 3 = 40.
    auto* end = new QVBoxLayout;
    end->setContentsMargins(0, 2, 0, 3);
    end->setSpacing(3);
    end->addWidget(score_);
    end->addWidget(hint_);
    row->addStretch();
    row->addLayout(end);

    // The lambda for Pause and Quiz keeps a reference to the state, which must therefore outlive
    // the buttons. Table is bound by the window, since whether it is down depends on the trace
    // window and not on the state.
    for (const Button which : allButtons) {
        const Command command = commandOf(which);
        if (which == Button::Pause || which == Button::Quiz)
            commands.bind(button(which), command, [&state, which] { return isDown(state, which); });
        else
            commands.bind(button(which), command);
    }
}

bool ButtonStrip::isDown(const DemonstrationState& state, Button which) {
    return which == Button::Pause ? state.isPaused() : state.isQuestionMode();
}

void ButtonStrip::mirror(const DemonstrationState& state, Commands& commands) {
    // Noted before any flag changes: Qt moves the focus off a widget as it is disabled, and
    // afterwards it could not be told that a run button had it.
    QPushButton* focused = nullptr;
    for (QPushButton* each : buttons_)
        if (each->hasFocus()) focused = each;
    for (const Button which : allButtons)
        commands.setEnabled(commandOf(which), state.isEnabled(which));
    commands.setEnabled(Command::StepInto, state.canStepInto());
    const bool runsOn = state.canStepInto() || state.runState() == RunState::ByItself;
    commands.setEnabled(Command::RunToLine, runsOn);
    commands.setEnabled(Command::RunToEnd, runsOn);
    // By now isDown() gives the same value as the one set here, so the toggled signal this may
    // send triggers no command.
    for (const Button which : {Button::Pause, Button::Quiz})
        button(which)->setChecked(isDown(state, which));
    if (focused != nullptr && !focused->isEnabled()) focusForward(state);
}

Button ButtonStrip::forwardButton(const DemonstrationState& state) {
    for (const Button which : {Button::Start, Button::Next, Button::Pause})
        if (state.isEnabled(which)) return which;
    // Stop is the answer when none of the three is enabled, so callers always get a button.
    return Button::Stop;
}

void ButtonStrip::focusForward(const DemonstrationState& state) {
    button(forwardButton(state))->setFocus(Qt::OtherFocusReason);
}

void ButtonStrip::showScore(const History& history) {
    const QString score =
        history.hasEnded() ? QString::fromStdString(quizScore(history)) : QString();
    score_->setText(score);
    score_->setVisible(!score.isEmpty());
}

void ButtonStrip::setHint(const QString& hint) { hint_->setText(hint); }

}  // namespace swapdemo
