#pragma once

// Demonstration core: everything the learner watches (the listing's current line, the memory
// cells, the console the demonstrated program writes to, which buttons can be pressed) as plain
// values, the step machine and run control. No window code lives here; a window observes the
// state and mirrors it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/Program.h"
#include "run/CellStates.h"
#include "run/ShownCalls.h"

namespace swapdemo {

enum class Button { Start, Next, Stop, Auto, Pause, Back, Quiz };
inline constexpr std::size_t buttonCount = 7;
inline constexpr std::array<Button, buttonCount> allButtons{
    Button::Start, Button::Next, Button::Stop, Button::Auto,
    Button::Pause, Button::Back, Button::Quiz};
using ButtonStates = std::array<bool, buttonCount>;  // enabled flags, indexed by Button

// Where a run stands. A run waits for the learner's values at a read, and in question mode for
// the answer before an assignment, in a state of its own, and then goes on as it went before.
enum class RunState {
    Idle,              // before the first run, and after another program is chosen
    ByHand,            // a statement at each Next
    ByItself,          // a statement at each tick of the auto-step timer
    WaitingForInput,   // a read waits for the values
    WaitingForAnswer,  // a question waits for its answer
    Ended,             // a run has ended: as idle, and Back can reopen it
};

// The button patterns of the three run states. Back is off in each: whether it can be pressed
// depends on the run's history. Quiz switches question mode while idle and by hand.
inline constexpr ButtonStates idleButtons{true, false, false, true, false, false, true};
inline constexpr ButtonStates byHandButtons{false, true, true, false, true, false, true};
inline constexpr ButtonStates runningButtons{false, false, true, false, true, false, false};

// The pattern of a run state; a run that waits keeps the pattern of the way it goes on, by hand
// or by itself (resumes), and nothing can be pressed meanwhile but in the dialog that asks.
ButtonStates buttonsOf(RunState state, RunState resumes);

// How many lines at the start of two consoles are the same: the rest of the second is new.
std::size_t sameLeadingLines(const std::vector<std::string>& before,
                             const std::vector<std::string>& after);

// An expression of the statement under way as the learner watches it taken apart, on a line of
// its own under the statement's: the text with the values so far, and the operation carried out
// next marked, in characters from 0.
struct ShownExpression {
    std::string text;
    std::size_t markBegin = 0;
    std::size_t markEnd = 0;

    bool operator==(const ShownExpression&) const = default;
};

// A decision as the learner watches it made: what it says at the end of its line, a condition's
// value or a case's selector's, and the lines of the ways not taken, dimmed.
struct ShownBranch {
    bool value = false;  // a branch's condition
    std::vector<LineSpan> dimmed;
    // A case's: its selector's value as its cell would show it, and the way taken by its place
    // among the case's labelled ways, one past them for its else or none.
    std::optional<std::string> selected;
    std::size_t way = 0;

    // The line's note: "истина", "ложь", the selected value.
    std::string said() const;
    bool dims(std::int32_t line) const;
    bool operator==(const ShownBranch&) const = default;
};

// A branch decided as the listing shows it: the way not taken dimmed, but for a line it shares
// with the if or the way taken.
ShownBranch shownBranch(const Statement& branch, bool value);
// A case decided: every way but the one taken dimmed.
ShownBranch shownChoice(const Statement& select, const Value& selected, std::size_t way);

// A loop the run is in: the line of its header and the pass in progress, from 1.
struct LoopPass {
    std::int32_t line = 0;
    std::int32_t pass = 0;

    bool operator==(const LoopPass&) const = default;
};

// The console keeps the last this many lines; a line, this many bytes, and then goes on on a new
// one. A program that writes for ever cannot fill the memory.
inline constexpr std::size_t keptConsoleLines = 10000;
inline constexpr std::size_t longestConsoleLine = 4096;

// Told after every change of the state, so that a view can mirror it; a view overrides what it
// shows.
class StateObserver {
public:
    virtual ~StateObserver() = default;
    virtual void listingChanged() {}
    // A cell's value or mark: a global's, or a store a frame shows.
    virtual void cellChanged(Cell) {}
    // Another call began or ended, or the calls shown changed otherwise: their frames.
    virtual void callsChanged() {}
    virtual void consoleChanged() {}
    virtual void buttonsChanged() {}
    // The run state changed: a run began, went by hand or by itself, began or stopped waiting,
    // or ended.
    virtual void runStateChanged() {}
    // Another program: its listing, its variables, its description.
    virtual void programChanged() {}
    // The run's history gained or lost a step, began anew or ended.
    virtual void historyChanged() {}
    // A run without pauses went so many steps without a read that it stopped: the program may
    // loop for ever.
    virtual void stepLimitReached() {}
};

class Demonstration;

// What the learner watches. Only the step machine and run control change it.
class DemonstrationState {
public:
    void setObserver(StateObserver* observer) { observer_ = observer; }

    // Listing: lines are numbered from 1; 0 means no current line.
    std::int32_t highlightedLine() const { return highlighted_; }
    // Memory cells, one per variable of the program and its arrays' elements.
    std::size_t cellCount() const { return cells_.size(); }
    // The cells, by their places among the globals' and their elements', that show otherwise than
    // another state's, in order.
    std::vector<Cell> cellsChangedFrom(const DemonstrationState& before) const {
        return cells_.differentFrom(before.cells_);
    }
    // The cell of a global or its element, or of any store of the run a shown frame shows;
    // any other store has no value and the normal colour.
    const CellState& cell(Cell cell) const;
    // The calls under way, each frame with its cells.
    const ShownCalls& shownCalls() const { return calls_; }
    // The statement whose line is highlighted, by its position in the program; none with no
    // current line.
    std::optional<std::size_t> currentStatement() const { return current_; }
    // The console, the demonstrated program's screen: an ordered list of lines, counted from 0.
    const std::vector<std::string>& consoleLines() const { return console_; }
    // How many lines the console has let go from its start since it was last cleared.
    std::size_t consoleLinesDropped() const { return dropped_; }
    RunState runState() const { return runState_; }
    // Buttons' enabled flags.
    bool isEnabled(Button button) const { return buttons_[index(button)]; }
    const ButtonStates& buttons() const { return buttons_; }
    // Step into can be pressed: wherever Start or Next can.
    bool canStepInto() const { return isEnabled(Button::Start) || isEnabled(Button::Next); }
    // A run that goes on by hand, where Pause would set it running by itself.
    bool isPaused() const { return isEnabled(Button::Pause) && isEnabled(Button::Next); }
    // Question mode: the learner predicts each assignment; shown as the Quiz button held down.
    bool isQuestionMode() const { return questionMode_; }
    // Detail mode: Start, Next and the automatic run take expressions apart, one sub-step at a
    // time.
    bool isDetailed() const { return detailed_; }
    // The expression the statement under way is taken apart into, under the current line; none
    // between statements.
    const std::optional<ShownExpression>& shownExpression() const { return shownExpression_; }
    // The branch that is the current statement, once decided; none otherwise.
    const std::optional<ShownBranch>& shownBranch() const { return shownBranch_; }
    // The loops the run is in, outermost first, each with the pass in progress beside its
    // header.
    const std::vector<LoopPass>& passes() const { return passes_; }
    // The function's call that has just returned, its value on its line; none otherwise.
    const std::optional<ShownReturn>& shownReturn() const { return shownReturn_; }

protected:
    friend class Demonstration;

    // The listing's length, which bounds the lines that can be highlighted, and the number of
    // cells, each then without a value on the normal colour.
    void setShape(std::size_t lineCount, std::size_t cellCount);
    // Highlights line n if the program has it; any other n, 0 included, highlights nothing.
    void highlightLine(std::int32_t n);
    // Highlights the line of the statement at a position; none highlights nothing.
    void highlightStatement(std::optional<std::size_t> position, std::int32_t line);
    // The calls shown, and the values of the stores their frames show (from the run's
    // stores); a store newly shown is on the normal colour.
    void showCalls(ShownCalls calls, const std::vector<Value>& stores);
    // Sets the cell's value, none for no value; with markWritten set the cell is then marked
    // written. A store no cell shows is left alone.
    void setCellValue(Cell cell, std::optional<Value> value, bool markWritten);
    // A mark other than the three changes nothing.
    void markCell(Cell cell, Mark mark);
    void markRead(Cell cell) { markCell(cell, Mark::Read); }
    void markNormal(Cell cell) { markCell(cell, Mark::Normal); }
    void markWritten(Cell cell) { markCell(cell, Mark::Written); }
    void replaceConsoleLine(std::size_t i, std::string line);
    void addConsoleLine(std::string line);
    void clearConsole();
    // The console as it was when it had held so many lines since it was cleared, the last of
    // them then reading lastLine.
    void restoreConsole(std::size_t lines, const std::string& lastLine);
    void setRunState(RunState state);
    void setEnabled(Button button, bool enabled);
    void setButtons(const ButtonStates& pattern);
    void setQuestionMode(bool on);
    void setDetailed(bool on);
    // Part of the listing: told as a change of it.
    void showExpression(std::optional<ShownExpression> shown);
    // Part of the listing too.
    void showBranch(std::optional<ShownBranch> shown);
    // Part of the listing too.
    void showPasses(std::vector<LoopPass> passes);
    // Part of the listing too.
    void showReturn(std::optional<ShownReturn> shown);
    void tellStepLimitReached();
    void tellProgramChanged();
    void tellHistoryChanged();
    // While held, changes are gathered rather than told; release() then tells each kind once,
    // and each changed cell once: a run without pauses costs its view one update a tick.
    void hold();
    void release();

private:
    enum Change : unsigned {
        RunStateChange = 1,
        ButtonsChange = 2,
        ListingChange = 4,
        ConsoleChange = 8,
        HistoryChange = 16,
        StepLimitChange = 32,
        ProgramChange = 64,
        CallsChange = 128,
    };
    // The state of a store a frame shows, by store; changed while held.
    struct FrameCellState {
        Cell store = 0;
        CellState state;
        bool changed = false;
    };
    CellState* stateOf(Cell cell);
    void tell(Change change);
    void tellCell(Cell cell);
    template <typename E>
    static std::size_t index(E e) {
        return static_cast<std::size_t>(e);
    }

    std::size_t lineCount_ = 0;
    std::int32_t highlighted_ = 0;
    std::optional<std::size_t> current_;
    CellStates cells_;
    ShownCalls calls_;
    std::vector<FrameCellState> frameCells_;  // sorted by store
    std::vector<std::string> console_;
    std::size_t dropped_ = 0;
    RunState runState_ = RunState::Idle;
    ButtonStates buttons_ = idleButtons;
    bool questionMode_ = false;
    bool detailed_ = false;
    std::optional<ShownExpression> shownExpression_;
    std::optional<ShownBranch> shownBranch_;
    std::vector<LoopPass> passes_;
    std::optional<ShownReturn> shownReturn_;
    StateObserver* observer_ = nullptr;
    bool held_ = false;
    unsigned changes_ = 0;
    std::vector<Cell> changedCells_;
    std::vector<bool> cellChanged_;  // by cell, while held
};

}  // namespace swapdemo
