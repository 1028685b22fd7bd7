#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/Program.h"
#include "run/DemonstrationState.h"
#include "run/Evaluation.h"
#include "run/History.h"
#include "run/Keyboard.h"
#include "run/Machine.h"
#include "run/PreparedInput.h"
#include "run/Question.h"
#include "run/Run.h"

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
inline constexpr std::array<int, 5> paces{100, 500, 1000, 2000, 3000};
inline constexpr int defaultPace = 1000;

// A read asks the learner for one value per caption. The run waits meanwhile; the values are
// handed back with Demonstration::giveValues(), at once or later.
using InputRequest = std::function<void(const InputPrompt&)>;

// An expression taken apart shows at most about this many characters around its operation.
inline constexpr std::size_t shownWidth = 120;

inline constexpr const char* finishedText = "Программа закончена...";

// The longest wait a delay adds to an automatic run's pace.
inline constexpr std::int32_t longestDelay = 5000;

// A run without pauses goes on for this long at each tick of a timer of no period, so that the
// window answers between ticks, and stops after so many statements without a read (by default
// defaultStepLimit): a loop that never ends stops, and a sort of a thousand elements, some
// millions of statements, ends.
inline constexpr std::chrono::milliseconds fastTickTime{10};
inline constexpr std::int64_t defaultStepLimit = 20000000;

// Run control over one DemonstrationState: any program's statements carried out by the one
// interpreter (run/Machine.h) one at a time, by hand or by themselves, and taken back.
class Demonstration {
public:
    // Starts idle: no current line, every cell undefined, only Start and Auto enabled.
    Demonstration(Timer& timer, InputRequest inputRequest, Program program);

    const DemonstrationState& state() const { return state_; }
    const Program& program() const { return program_; }
    // Another program, while idle (a run's program stays until the run ends): its listing
    // without a current line, its cells, one per variable, undefined, on a clear console.
    bool setProgram(Program program);
    void setObserver(StateObserver* observer) { state_.setObserver(observer); }
    // The time between two statements of an automatic run, from the next period on.
    void setPace(int ms);
    int pace() const { return pace_; }
    // Where question mode asks its questions, answered with Demonstration::answer(); without
    // one, no question is asked.
    void setQuestionRequest(QuestionRequest request) { questionRequest_ = std::move(request); }

    // A click on one of the run buttons; a disabled button does nothing, and so does every
    // button while the run waits for values or an answer, but Stop while it waits for a key
    // (takesPress). Back undoes the last statement of the run, or reopens an ended run by hand
    // where it ended; an automatic run goes on by hand. Quiz switches question mode, from the
    // next assignment on.
    void press(Button button);
    // A press of the button does something now: it is enabled and the run waits for nothing,
    // but Stop, which ends a run that waits for a key.
    bool takesPress(Button button) const;
    // Step into: the statement under way goes one sub-step forward, or the next statement begins
    // at its first sub-step; a run begins so when idle. A statement without an operation goes
    // whole. Nothing unless Start or Next can be pressed.
    void stepInto();
    // Detail mode: Start, Next and the automatic run's ticks go by sub-steps as step into does.
    // Back retraces the run: by sub-steps where it went by sub-steps, by statements elsewhere.
    void setDetailed(bool on) { state_.setDetailed(on); }
    // Runs on without pauses, from the start when idle, until a statement on the line has
    // executed (none: any line), the next read asks, the run ends, or stepLimit() statements have
    // gone; it then goes on by hand. Stop, Pause and Back end it at any tick. Nothing unless
    // Start or Next can be pressed or the run goes by itself; no question is asked meanwhile.
    void runOn(std::optional<std::int32_t> line);
    // Step out: runs on without pauses until the current call has returned, and then goes on by
    // hand in its caller, the call's line highlighted, as Next over the call would have left it;
    // a read on the way asks, and the run then goes on by hand there. Nothing outside a call, or
    // unless Next can be pressed.
    void stepOut();
    // Takes the run back to the moment after the kept history step at index, as Back pressed as
    // often would; it then goes on by hand. Nothing while it waits, or for the step the run
    // stands after.
    void backTo(std::size_t index);
    // The end of an auto-step timer period; nothing while the run waits.
    void tick();
    // The values the read waiting for them asked for, one per caption, each of its variable's
    // type or an integer for a real (the type's initial value for one missing or of another
    // type); the read then completes. Nothing unless the run waits for input, or for a key.
    void giveValues(std::vector<Value> values);
    // A key pressed for the program: the one readkey waits for, which then completes; else,
    // during a run, kept for the next readkey, and keypressed is true. Nothing while idle.
    void pressKey(char32_t character);
    void pressKey(SpecialKey key);
    // The run waits for a key: its statement is a readkey.
    bool waitsForKey() const {
        return runState() == RunState::WaitingForInput &&
               program_.statements[pending_.position].key;
    }
    // The learner's answer to the question waiting for it, none for "I don't know"; the
    // assignment then executes. Nothing unless the run waits for an answer.
    void answer(std::optional<Value> given);
    // The learner opens the calls folded under those shown whole: so many more are shown, until
    // the run ends.
    void openCalls();
    // The window is closing: no further automatic step, whatever the run state.
    void halt();
    // The input a teacher prepared for the program's runs: each read takes its values from it,
    // as from a text file, from a run's start until it runs out, and then asks. Another text is
    // read from the next run on.
    void setPreparedInput(std::string text) { preparedText_ = std::move(text); }
    // How many statements a run without pauses goes without a read before it stops.
    std::int64_t stepLimit() const { return stepLimit_; }
    void setStepLimit(std::int64_t steps) { stepLimit_ = steps; }

    RunState runState() const { return state_.runState(); }
    // The run goes by itself, or will once the learner has answered.
    bool isAuto() const { return goesOnAs() == RunState::ByItself; }
    // The run goes on without pauses: to a line, or to the end.
    bool isRunningOn() const { return fast_.has_value(); }
    // No run is under way: before the first, or after one ended.
    bool isIdle() const { return runState() == RunState::Idle || runState() == RunState::Ended; }
    // A statement waits for the learner's values or answer. No press and no tick starts another
    // meanwhile.
    bool isWaiting() const {
        return runState() == RunState::WaitingForInput || runState() == RunState::WaitingForAnswer;
    }
    // The position in the program's statements of the one the next step performs: while a
    // statement is under way or waits, its own.
    std::size_t nextStep() const {
        return underWay_ || isWaiting() ? pending_.position : run_.position();
    }
    // The sub-step the statement under way shows, from 0; none between statements.
    std::optional<std::size_t> subStep() const {
        return underWay_ ? std::optional(underWay_->at) : std::nullopt;
    }
    // The value of one of the demonstrated program's variables.
    const Value& value(Cell cell) const { return run_.memory().stores.at(cell); }
    // The calls under way, and the whole memory of the run.
    const CallStack& calls() const { return run_.memory().calls; }
    const Memory& memory() const { return run_.memory(); }
    // The current run's executed statements, or the last run's once it has ended; empty before
    // any run and after another program is chosen.
    const History& history() const { return history_; }

protected:
    // Puts any position into the next-step field, for tests of positions outside the program.
    void setNextStep(std::size_t position) { run_.moveTo(position); }

private:
    void start(bool fine);
    void startAuto();
    void togglePause();
    // The stop action: ends the run, whether the learner asked or the program reached its end.
    void stop();
    // The stop action, with the moment a step back returns to and whether the highlight goes.
    void endRun(RunMoment ending, bool keepHighlight);
    void back();
    // A new run: a new history, on a clear console.
    void beginRun();

    // Begins the statement the next-step field names; it completes at once, or once the
    // learner has answered or given the values. Fine: a statement with operations begins at its
    // first sub-step instead. A statement under way goes one sub-step on, or whole to its end.
    void executeStep(bool fine);
    // The statement under way shows its sub-step: the cells it reads marked, the expression
    // under its line.
    void showSubStep();
    // The operation the statement under way shows is asked about in question mode, then carried
    // out.
    void goOnUnderWay();
    void carryOutSubStep();
    // The statement under way completes from where it stands.
    void finishUnderWay();
    // Back into a completed statement taken apart, at its last sub-step.
    void reenter(HistoryStep step);
    // The pending statement from its marks on: a read waits for the values, anything else
    // completes.
    void carryOut();
    // The pending read's values, from the learner or the prepared input: into their cells, echoed
    // on the console and the program's screen; the read then completes. A readkey's key,
    // echoed nowhere.
    void readValues(std::vector<Value> values);
    // A readkey's key: the first pressed, else the prepared input's next character; none
    // where neither has one, and the run waits for one.
    std::optional<char32_t> keyTaken();
    // Completes the pending statement with what it put on the console, none when it divided by
    // zero: the next-step field moves on and the history records it.
    void complete(std::optional<std::string> output);
    // Carries the pending statement out in the run, its expressions taken apart into the record
    // where there is one: what it did and the cells it used wait in carried_ to be shown.
    void carry(StatementEvaluation* record);
    // The statement under way is given up: what it changed in the run goes back.
    void dropUnderWay();
    // Shows what the carried statement other than a read did; gives what it put on the console,
    // none when a run-time error stopped it.
    std::optional<std::string> present(const Statement& statement);
    // Puts text on the console where the program's output stands: on the unfinished last line,
    // else on a new line; endLine finishes the line.
    void print(const std::string& text, bool endLine);
    // The statement at the position divided by zero: the run ends as Stop ends it, with the
    // error on the screen and the statement's line still highlighted.
    void failRun(const RunMoment& before);
    // In question mode, the question before an assignment or a branch executes whole, at a
    // function's return and at a call with var parameters; none for other statements.
    std::optional<Question> question(const Statement& statement) const;
    // What the function returning gives; none for a procedure.
    std::optional<Question> returnQuestion() const;
    // What the first var parameter's variable will hold once the call has returned, found by
    // running the call ahead; none where it reads, fails or runs too long.
    std::optional<Question> callQuestion(const Statement& statement) const;
    // A store's caption as the cells show it: "X", "a[2]", "t".
    std::string storeCaption(Cell store) const;
    // The run state, and the button pattern that goes with it.
    void setRunState(RunState state);
    // The run waits; what it goes on as once the learner has answered.
    void wait(RunState waiting);
    // By hand or by itself: the way the run goes, or goes on once it stops waiting.
    RunState goesOnAs() const;
    // The cells read marked read and the others normal, but for those written, which are marked
    // written with their new values.
    void markCells(const std::vector<Cell>& reads, const std::vector<Cell>& writes);
    // Every cell without a value, on the normal colour.
    void resetCells();
    // Writes the moment now into one, in the room it has.
    void takeMoment(RunMoment& moment) const;
    void restore(const RunMoment& moment);
    // The calls under way into the state, with the values of their frames' cells.
    void showCalls();
    // The passes in progress into the state.
    void showPasses();
    // No loop under way.
    void clearPasses();
    // One tick's statements of a run without pauses.
    void runFast();
    // One statement of a run without pauses; whether the run goes on without pauses.
    bool fastStep();
    // Back can be pressed while the run has gone a step, or a sub-step, beyond its first and
    // nothing waits.
    bool backAllowed() const;
    // Back's flag, after the history or the statement under way changed.
    void updateBack();

    DemonstrationState state_;
    Program program_;
    Timer& timer_;
    InputRequest inputRequest_;
    QuestionRequest questionRequest_;
    int pace_ = defaultPace;
    // While the run waits: how it goes on.
    RunState resumes_ = RunState::ByHand;
    // The statement under way while the run waits or goes by sub-steps, with the moment before
    // it.
    HistoryStep pending_;
    // A statement taken apart, between its sub-steps: which it shows.
    struct UnderWay {
        StatementEvaluation parts;
        std::size_t at = 0;
        SubStep shown;
    };
    std::optional<UnderWay> underWay_;
    // The pending statement as the run carried it out: what it did, and the cells shown that
    // it read and those it wrote (a cell may be both: it is shown read until the statement
    // completes, then written).
    struct Carried {
        Performed done;
        std::vector<Cell> reads;
        std::vector<Cell> writes;
    };
    Carried carried_;
    // The run: its memory, its loops' passes, the statement it carries out next.
    Run run_;
    // The run-time error that stopped the statement under way.
    Outcome failure_;
    // The cells marked read or written: those the next marks may have to set back to normal.
    std::vector<Cell> marked_;
    // A run without pauses: to which line.
    struct FastRun {
        std::optional<std::int32_t> line;
        // A call carried out as one step, at this position: the run stops back at this depth of
        // calls, with the call's line highlighted.
        std::optional<std::size_t> depth;
        std::size_t call = 0;
    };
    // Begins a run without pauses, a tick of statements at a time.
    void runWithoutPauses(FastRun run);
    std::int64_t stepLimit_ = defaultStepLimit;
    std::optional<FastRun> fast_;
    // The run made or ended calls since the calls were last shown.
    bool callsStale_ = false;
    // Next was pressed on a call: once it is made, the run goes on until it has returned.
    bool overCall_ = false;
    // How many calls beyond those shown whole the learner opened.
    std::size_t callsOpened_ = 0;
    // The console's last line is unfinished: a write continues it.
    bool lineOpen_ = false;
    std::string preparedText_;
    // The prepared input as the run under way reads it, and the keys pressed for the program.
    PreparedInput prepared_;
    Keyboard keyboard_;
    WindowInput input_{prepared_, keyboard_};
    History history_;
};

}  // namespace swapdemo
