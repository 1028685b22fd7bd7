/*
 * Lays out the run buttons from a table and ties them both ways to the demonstration's state. A
 * user's action goes out through press, and mirror brings the resulting flags back to the buttons.
 * Pause and Quiz report toggles rather than clicks, so a comparison with the state keeps mirror's
 * own changes from being sent out as presses. The constructor's state is held by reference and
 * must outlive the buttons; mirror should be given that same state.
 */
#include "RunButtons.h"

#include <QPushButton>

#include "ObjectNames.h"
#include "Pictures.h"

namespace swapdemo {

RunButtons::RunButtons(QWidget* strip, const DemonstrationState& state,
                       const std::function<void(Button)>& press) {
    // Each tooltip says what the button does, then the keys that press it.
    const struct {
        Button button;
        const char* caption;
        const char* picture;
        // Left, top, width and height in the strip. Start ends at 0 + 81 = 81, where Next begins;
        // Stop ends at 156 + 75 = 231, and Auto begins at 249, which leaves a gap of 18 between
        // groups.
        QRect geometry;
        QString toolTip;
    } rows[] = {
        {Button::Start,
         "Start",
         "start",
         {0, 1, 81, 40},
         QStringLiteral("Начать выполнение по шагам — Пробел, Enter или Page Down")},
        {Button::Next,
         "Next",
         "next",
         {81, 1, 75, 40},
         QStringLiteral("Выполнить следующий оператор — Пробел, Enter или Page Down")},
        {Button::Stop,
         "Stop",
         "stop",
         {156, 1, 75, 40},
         QStringLiteral("Прервать выполнение программы — Пробел или Enter")},
        {Button::Auto,
         "Auto",
         "auto",
         {249, 1, 81, 40},
         QStringLiteral("Выполнять программу самостоятельно, по оператору в секунду — Пробел или "
                        "Enter")},
        {Button::Pause,
         "Pause",
         "pause",
         {330, 1, 81, 40},
         QStringLiteral("Приостановить или продолжить самостоятельное выполнение — Пробел или "
                        "Enter")},
        {Button::Back,
         "Back",
         "back",
         {429, 1, 81, 40},
         QStringLiteral("Вернуться на оператор назад — Пробел, Enter, Page Up или Backspace")},
        {Button::Quiz,
         "Quiz",
         "quiz",
         {591, 1, 81, 40},
         QStringLiteral("Спрашивать перед каждым присваиванием, что будет записано — Пробел или "
                        "Enter")},
    };
    for (const auto& row : rows) {
        auto* button = new QPushButton(picture(row.picture), row.caption, strip);
        button->setObjectName(names::button(row.button));
        button->setIconSize(QSize(24, 24));
        button->setGeometry(row.geometry);
        button->setToolTip(row.toolTip);
        // Every Button needs a row: one left out would stay null here, and mirror uses each entry
        // unchecked.
        buttons_[std::size_t(row.button)] = button;
        if (row.button == Button::Pause || row.button == Button::Quiz) continue;
        QObject::connect(button, &QPushButton::clicked, button,
                         [press, which = row.button] { press(which); });
    }
    // Pause and Quiz stay down. A click toggles them, and so does a screen reader's toggle
    // action, which does not click: either presses, unless the core already shows that state.
    for (const Button which : {Button::Pause, Button::Quiz}) {
        button(which)->setCheckable(true);
        QObject::connect(button(which), &QPushButton::toggled, button(which),
                         [&state, press, which](bool down) {
                             // A user's toggle runs ahead of the state, so the two differ and
                             // press is called. When mirror calls setChecked they already agree,
                             // and nothing is sent.
                             if (down != isDown(state, which)) press(which);
                         });
    }
}

// Meant for Pause and Quiz only: any other button would get Quiz's answer.
bool RunButtons::isDown(const DemonstrationState& state, Button which) {
    return which == Button::Pause ? state.isPaused() : state.isQuestionMode();
}

void RunButtons::mirror(const DemonstrationState& state) {
    // Found before the flags are applied, because Qt moves the focus off a widget as it is
    // disabled.
    QPushButton* focused = nullptr;
    for (QPushButton* each : buttons_)
        if (each->hasFocus()) focused = each;
    for (const Button which : allButtons) button(which)->setEnabled(state.isEnabled(which));
    for (const Button which : {Button::Pause, Button::Quiz})
        button(which)->setChecked(isDown(state, which));
    // Done last, since a button that is still disabled would not take the focus.
    if (focused != nullptr && !focused->isEnabled()) focusForward(state);
}

Button RunButtons::forwardButton(const DemonstrationState& state) {
    for (const Button which : {Button::Start, Button::Next, Button::Pause})
        if (state.isEnabled(which)) return which;
    // The fallback is returned without asking whether Stop is enabled.
    return Button::Stop;
}

void RunButtons::focusForward(const DemonstrationState& state) {
    button(forwardButton(state))->setFocus(Qt::OtherFocusReason);
}

}  // namespace swapdemo
