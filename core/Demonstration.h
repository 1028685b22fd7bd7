#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DemonstrationState.h"
#include "History.h"
#include "Program.h"
#include "Quiz.h"

namespace swapdemo {

// The auto-step timer as run control needs it. Enabling a disabled timer starts a fresh period;
// enabling an enabled one must not restart it. Each period's end calls Demonstration::tick().
class Timer {
public:
    virtual ~Timer() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool isEnabled() const = 0;
    // The length of the periods that start from now on; a period under way keeps its own.
    virtual void setPeriod(int ms) = 0;
};

// The automatic run's paces, the time between two statements: one second at every start.
inline constexpr std::array<int, 4> paces{500, 1000, 2000, 3000};
inline constexpr int defaultPace = 1000;

// Blocks until the learner has given every number; there is no cancel path. Gives one number
// per caption.
using InputRequest = std::function<std::vector<std::int32_t>(const InputPrompt&)>;

inline constexpr const char* finishedText = "Программа закончена...";
inline constexpr const char* divisionByZeroText = "Ошибка выполнения: деление на ноль.";

// The step machine and run control over one DemonstrationState: one interpreter for the
// statements of any program.
class Demonstration {
public:
    // Starts idle: no current line, every cell undefined, only Start and Auto enabled.
    Demonstration(Timer& timer, InputRequest inputRequest, Program program);

    const DemonstrationState& state() const { return state_; }
    const Program& program() const { return program_; }
    // Another program, while idle (a run's program stays until the run ends): its listing
    // without a current line, its cells, one per variable, undefined, the console as it was.
    bool setProgram(Program program);
    void setObserver(StateObserver* observer) { state_.setObserver(observer); }
    // The time between two statements of an automatic run, from the next period on.
    void setPace(int ms);
    int pace() const { return pace_; }
    // Where question mode asks its questions; without one, no question is asked.
    void setQuestionRequest(QuestionRequest request) { questionRequest_ = std::move(request); }

    // A click on one of the run buttons; a disabled button does nothing, and so does every
    // button while a statement is in progress. Back undoes the last statement of the run, or
    // reopens an ended run by hand where it ended; an automatic run goes on by hand. Quiz
    // switches question mode, from the next assignment on.
    void press(Button button);
    // The end of an auto-step timer period; nothing while a statement is in progress.
    void tick();
    // The window is closing: no further automatic step, whatever the run state.
    void halt();

    bool isAuto() const { return auto_; }
    bool isIdle() const { return state_.isEnabled(Button::Start); }
    // A statement is being performed: the read waits for the learner's numbers, for example.
    // No press and no tick starts another meanwhile.
    bool isInStatement() const { return inStatement_; }
    // The position in the program's statements of the one the next step performs.
    std::size_t nextStep() const { return nextStep_; }
    // The value of one of the demonstrated program's variables.
    std::int32_t value(Cell cell) const { return values_.at(cell); }
    // The current run's executed statements, or the last run's once it has ended; empty before
    // any run and after another program is chosen.
    const History& history() const { return history_; }

protected:
    // Puts any position into the next-step field, for tests of positions outside the program.
    void setNextStep(std::size_t position) { nextStep_ = position; }

private:
    void start();
    void next();
    void startAuto();
    void togglePause();
    // The stop action: ends the run, whether the learner asked or the program reached its end.
    void stop();
    // The stop action, with the moment a step back returns to and whether the highlight goes.
    void endRun(RunMoment ending, bool keepHighlight);
    void back();
    // A new run: a new history, on a clear console.
    void beginRun();

    // Performs the statement the next-step field names and moves the field on.
    void executeStep();
    // Gives what the statement put on the console; none when it divided by zero.
    std::optional<std::string> perform(const Statement& statement);
    // Puts text on the console where the program's output stands: on the unfinished last line,
    // else on a new line; endLine finishes the line.
    void print(const std::string& text, bool endLine);
    // What a write statement's items put on the screen; none when one divides by zero.
    std::optional<std::string> outputText(const Statement& statement) const;
    // The statement at the position divided by zero: the run ends as Stop ends it, with the
    // error on the screen and the statement's line still highlighted.
    void failRun(const RunMoment& before);
    // In question mode, an assignment's question and the learner's answer, before it executes.
    std::optional<QuizAnswer> ask(const Statement& statement);
    // Marks the cells of the program by a statement's use of them: the cells it writes written,
    // those it only reads read, the others normal.
    void markUse(const Statement& statement);
    void moveOn();
    // Every cell without a value, on the normal colour.
    void resetCells();
    RunMoment moment() const;
    void restore(const RunMoment& moment);
    // Back can be pressed while the history has something to undo and no statement is under way.
    bool backAllowed() const { return !inStatement_ && history_.canGoBack(); }
    // A run state's button pattern, with Back as backAllowed() says.
    void setButtons(ButtonStates pattern);
    // Back's flag, after the history or the statement under way changed.
    void updateBack();

    DemonstrationState state_;
    Program program_;
    Timer& timer_;
    InputRequest inputRequest_;
    QuestionRequest questionRequest_;
    bool auto_ = false;
    int pace_ = defaultPace;
    bool inStatement_ = false;
    std::size_t nextStep_ = 0;
    std::vector<std::int32_t> values_;
    // The console's last line is unfinished: a write continues it.
    bool lineOpen_ = false;
    History history_;
};

}  // namespace swapdemo
