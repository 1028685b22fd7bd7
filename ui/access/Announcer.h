#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "Notice.h"
#include "run/DemonstrationState.h"

namespace swapdemo {

class Demonstration;

// Tells a screen reader what each press and tick did, in one place. The focus stays on the
// button the learner presses, so the summary of the step is said as a notification.
class Announcer {
public:
    Announcer(QWidget& window, const Demonstration& demonstration);

    // Performs a press, a tick or the learner's answer, then says what it changed, if anything;
    // after a call or a return, what it did and the depth of calls ("Вызов Swap: a — это x, b —
    // это y, глубина 1.", "fact вернула 6, глубина 0."); at the end of a run in question mode,
    // the score too. A statement that waits for the
    // learner is told once it completes, whole; a run without pauses, where it stops. A readkey
    // that waits is told it waits.
    void tell(const std::function<void()>& action);
    // Performs a step back, then says which statement the run is back before.
    void tellBack(const std::function<void()>& action);
    // The last thing said.
    QString lastAnnouncement() const { return notice_.lastSaid(); }

private:
    // The steps the run has made, those let go from the history's start included.
    std::size_t stepsMade() const;

    const Demonstration& demonstration_;
    Notice notice_;
    // What the learner watched before the statement that waits for an answer.
    std::optional<DemonstrationState> beforeWaiting_;
    bool endedBeforeWaiting_ = false;
};

}  // namespace swapdemo
