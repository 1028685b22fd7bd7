/*
 * Runs an action on the demonstration and speaks what differs afterwards. Forward actions go
 * through tell, which copies the state, runs the action and summarizes the change; steps back go
 * through tellBack, which compares only the position in the run. While a statement waits for the
 * learner, the state from before it is kept in members, so a later tell can describe the whole
 * statement.
 */
#include "Announcer.h"

#include <string>
#include <tuple>

#include "ObjectNames.h"
#include "classroom/Quiz.h"
#include "classroom/StepSummary.h"
#include "run/Demonstration.h"

namespace swapdemo {

Announcer::Announcer(QWidget& window, const Demonstration& demonstration)
    : demonstration_(demonstration), notice_(names::announcement, window) {}

void Announcer::tell(const std::function<void()>& action) {
    // Must be taken before the action runs. If a statement is already waiting, its saved starting
    // state wins over the current one.
    const DemonstrationState before = beforeWaiting_.value_or(demonstration_.state());
    const bool ended = beforeWaiting_ ? endedBeforeWaiting_ : demonstration_.history().hasEnded();
    const std::size_t steps = stepsMade();
    action();
    if (demonstration_.isWaiting()) {
        beforeWaiting_ = before;
        endedBeforeWaiting_ = ended;
        // readkey waits with no dialog that would say so.
        if (demonstration_.waitsForKey())
            notice_.say(QStringLiteral("Программа ждёт нажатия клавиши (readkey)."));
        return;
    }
    beforeWaiting_.reset();
    // A run without pauses is told where it stops, not at each of its ticks.
    if (demonstration_.isRunningOn()) return;
    std::string summary = summarizeStep(demonstration_.program(), before, demonstration_.state());
    // A call or a return, the last step made: where the run is now among the calls.
    if (stepsMade() > steps)
        if (const HistoryStep& last = demonstration_.history().steps().back(); !last.call.empty())
            summary += (summary.empty() ? "" : " ") +
                       callWords(demonstration_.program(),
                                 demonstration_.program().statements[last.position],
                                 demonstration_.memory(), last.undo, CallWording::Spoken) +
                       ", глубина " + std::to_string(demonstration_.calls().depth()) + ".";
    // Compared with the flag from before the action, so the score is added only when this action
    // or wait ended the run.
    if (!ended && demonstration_.history().hasEnded())
        if (const std::string score = quizScore(demonstration_.history()); !score.empty())
            summary += " " + score + ".";
    if (!summary.empty()) notice_.say(QString::fromStdString(summary));
}

std::size_t Announcer::stepsMade() const {
    // The size alone can stand still when an old step is let go: 100 kept and 4 dropped become 100
    // and 5, so the sum still grows, from 104 to 105.
    return demonstration_.history().dropped() + demonstration_.history().steps().size();
}

void Announcer::tellBack(const std::function<void()>& action) {
    const auto where = [this] {
        return std::tuple(demonstration_.history().steps().size(),
                          demonstration_.history().hasEnded(), demonstration_.subStep());
    };
    const auto before = where();
    action();
    if (where() == before) return;
    const std::string summary = summarizeBack(demonstration_.program(), demonstration_.nextStep(),
                                              demonstration_.state().shownExpression());
    if (!summary.empty()) notice_.say(QString::fromStdString(summary));
}

}  // namespace swapdemo
