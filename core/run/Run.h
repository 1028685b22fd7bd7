#pragma once

// One run of a program, whoever drives it: the window's demonstration, which shows each statement
// and may pause inside one, and the terminal, which goes straight through. The run keeps its
// memory, its loops' passes, the statement it carries out next and how many it has begun; its
// step says what happened.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "language/Program.h"
#include "run/Machine.h"

namespace swapdemo {

enum class RunEvent {
    Performed,   // a statement carried out
    NeedsInput,  // a read begun: its values come from the driver (Run::give)
    Called,      // a routine's call: its frame, then its first statement
    Returned,    // a routine's end: back in its caller
    Failed,      // a run-time error stopped the statement
    Ended,       // the program's end: nothing more to carry out
    StepLimit,   // the steps counted reached the limit: the statement was not begun
};

struct RunStep {
    RunEvent event = RunEvent::Ended;
    std::size_t position = 0;  // the statement's
    Performed done;
};

class Run {
public:
    explicit Run(const Program& program);

    const Program& program() const { return *program_; }
    const Memory& memory() const { return memory_; }
    Memory& memory() { return memory_; }
    const std::vector<std::int32_t>& passes() const { return passes_; }
    // Where eof and eoln look: the driver's input; none, the keyboard's, has no end.
    void setInput(const InputState* input) { input_ = input; }
    // The statement the run begins next, or the one begun and not yet carried out.
    std::size_t position() const { return position_; }

    // From the program's start again: no value anywhere, outside every loop and call.
    void restart();
    // The run goes on from another statement, or with other passes in progress, as a step back
    // or the run's end finds them.
    void moveTo(std::size_t position) { position_ = position; }
    void setPasses(std::vector<std::int32_t> passes) { passes_ = std::move(passes); }
    // Outside every loop.
    void leaveLoops();

    // The statement carried out next: past the jumps and the calls an and or an or leaves
    // unmade; none where the run stands outside the program's statements.
    const Statement* upcoming();
    // Begins the upcoming statement: a repeat it opens counts its first pass, and the run counts
    // one step more. Whether a pass was counted.
    bool begin();
    // Carries out the begun statement; the run goes on where it leads, unless it failed or it is
    // a read, which finds the cells its values go to and waits for them. Each change is noted in
    // the journal, each store read in reads and the expressions, taken apart, in the record,
    // where there are ones.
    Performed carryOut(Journal* journal = nullptr, std::vector<Cell>* reads = nullptr,
                       StatementEvaluation* record = nullptr);

    // The begun read's target by its place, as the values given before it leave it: the cell
    // among the stores it writes, or the fault of an index outside its array.
    StorePlace readTarget(std::size_t target) const;
    // A value read into a cell a target gave: as the target's type holds it (that type's initial
    // value for one it cannot hold); what the cell then holds, or the fault of a value outside
    // the range of the variable's type, the cell left as it was.
    Outcome give(std::size_t target, Cell cell, const Value& value, Journal* journal);
    // The begun read has its values: the run goes on after it.
    void endRead();
    // What was typed for a read, on the program's screen, its line ended.
    void echo(const std::string& typed, Journal* journal);

    // At the program's end: its files open for writing go to the disk, or the fault that keeps
    // one from it.
    Outcome writeFiles() const { return writeOpenFiles(memory_, folder_); }

    // The steps begun since the run's start or since the limit was last set; until one is set,
    // the run has no limit.
    std::int64_t steps() const { return steps_; }
    void limitSteps(std::int64_t limit);
    bool atLimit() const { return limit_ >= 0 && steps_ >= limit_; }

    // One whole step, for a driver that does not pause inside a statement: the upcoming
    // statement begun and carried out, but a read, which waits for its values, and the end and
    // the limit, which begin nothing.
    RunStep step(Journal* journal = nullptr);

private:
    const Program* program_;
    Memory memory_;
    std::vector<std::int32_t> passes_;
    std::size_t position_ = 0;
    std::int64_t steps_ = 0;
    std::int64_t limit_ = -1;
    const InputState* input_ = nullptr;
    ProgramFolder folder_;
};

// What the learner is told where a run stopped at its limit: "Программа выполнила 20 000 000
// шагов и остановлена: возможно, цикл не заканчивается".
std::string stepLimitText(std::int64_t steps);

}  // namespace swapdemo
