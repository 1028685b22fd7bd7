#pragma once

#include <QWidget>

#include <functional>

namespace swapdemo {

class Demonstration;
class Panel;

// Tells a screen reader what each press and tick did, in one place. Orca and its kind speak
// changes of the focused control and notifications as they appear, and the focus stays on the
// button the learner presses: so the summary of the step appears as a notification, an object
// of the window that draws nothing.
class Announcer {
public:
    Announcer(QWidget& window, const Demonstration& demonstration);

    // Performs a press or a tick, then says what it changed, if anything.
    void tell(const std::function<void()>& action);
    // Performs a step back, then says which statement the run is back before.
    void tellBack(const std::function<void()>& action);
    // The last thing said.
    QString lastAnnouncement() const;

private:
    void announce(const QString& text);

    const Demonstration& demonstration_;
    Panel* notice_;
};

}  // namespace swapdemo
