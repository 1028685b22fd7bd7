/*
 * Turns a change in the demonstration into one spoken notification. Both telling methods record
 * the state, run the action and compare, so the action must do its work before it returns. A
 * change worth words goes through one hidden-then-shown panel, whose accessible name also serves
 * as the record of the last announcement.
 */
#include "Announcer.h"

#include "Demonstration.h"
#include "ObjectNames.h"
#include "Panel.h"
#include "StepSummary.h"

namespace swapdemo {

Announcer::Announcer(QWidget& window, const Demonstration& demonstration)
    : demonstration_(demonstration), notice_(new Panel(names::announcement, &window)) {
    notice_->setAccessibleRole(QAccessible::Notification);
    notice_->setGeometry(0, 0, 1, 1);
    notice_->hide();
}

void Announcer::tell(const std::function<void()>& action) {
    // A copy, since the action changes the state it is compared with.
    const DemonstrationState before = demonstration_.state();
    action();
    const std::string summary =
        summarizeStep(demonstration_.program(), before, demonstration_.state());
    if (!summary.empty()) announce(QString::fromStdString(summary));
}

void Announcer::tellBack(const std::function<void()>& action) {
    const std::size_t steps = demonstration_.history().steps().size();
    const bool ended = demonstration_.history().hasEnded();
    action();
    // Both are compared because going back may clear only the ended mark and leave the number of
    // steps as it was.
    if (demonstration_.history().steps().size() == steps &&
        demonstration_.history().hasEnded() == ended)
        return;
    const std::string summary = summarizeBack(demonstration_.program(), demonstration_.nextStep());
    if (!summary.empty()) announce(QString::fromStdString(summary));
}

QString Announcer::lastAnnouncement() const { return notice_->accessibleName(); }

// A notification is read when it is shown: hidden and shown again, it is read anew.
void Announcer::announce(const QString& text) {
    notice_->hide();
    // Set while hidden, so the new text is in place when the showing is reported.
    notice_->setAccessibleName(text);
    notice_->lower();
    notice_->show();
}

}  // namespace swapdemo
