/*
 * Moves a program forward one statement at a time over a single memory. Control goes through
 * upcoming, which settles position_ on the statement to run, then begin, which counts the step and
 * enters loops there, then carryOut, which performs it and moves position_ on. A read breaks this
 * path: the driver takes each target through readTarget and give, then calls endRead. The step
 * method strings the first three together.
 */
#include "run/Run.h"

#include "run/Passes.h"
#include "values/Decimal.h"

namespace swapdemo {

// The program is kept by address, so it must outlive the run.
Run::Run(const Program& program)
    : program_(&program),
      memory_(initialMemory(program)),
      passes_(program.loops.size()),
      folder_(program.folder.empty() ? ProgramFolder()
                                     : ProgramFolder(std::filesystem::u8path(program.folder))) {}

// The step limit and the input set by the driver stay as they were.
void Run::restart() {
    memory_ = initialMemory(*program_);
    leaveLoops();
    position_ = 0;
    steps_ = 0;
}

void Run::leaveLoops() { passes_.assign(program_->loops.size(), 0); }

const Statement* Run::upcoming() {
    // The place found is stored, since begin and carryOut work on position_ and do not look for it
    // themselves.
    position_ = stepAt(*program_, position_, memory_);
    return position_ < program_->statements.size() ? &program_->statements[position_] : nullptr;
}

bool Run::begin() {
    ++steps_;
    return enterLoops(*program_, passes_, position_);
}

Performed Run::carryOut(Journal* journal, std::vector<Cell>* reads, StatementEvaluation* record) {
    Performed done =
        perform(*program_, position_, memory_, passes_, journal, reads, record, input_, &folder_);
    // After a fault position_ still names the statement that failed.
    if (done.failure.fault == Fault::None) {
        if (leaveByJumps(*program_, passes_, done.next)) done.counted = true;
        position_ = done.next;
    }
    return done;
}

StorePlace Run::readTarget(std::size_t target) const {
    return targetCell(*program_, program_->statements[position_], target, memory_);
}

Outcome Run::give(std::size_t target, Cell cell, const Value& value, Journal* journal) {
    const Statement& read = program_->statements[position_];
    const Type type = program_->targetType(read, target);
    Outcome held = heldValue(*program_, read.targets[target], cell, memory_.calls, value);
    if (!held) return held;
    store(memory_.stores, cell, held->type() == type ? std::move(held.value) : initial(type),
          journal);
    // Read back from the store, as held.value may have been moved from above.
    return {memory_.stores[cell]};
}

void Run::endRead() { ++position_; }

void Run::echo(const std::string& typed, Journal* journal) {
    TextScreen::Changes* changes = screenChanges(journal);
    memory_.screen.write(typed, changes);
    memory_.screen.newLine(changes);
}

void Run::limitSteps(std::int64_t limit) {
    limit_ = limit;
    steps_ = 0;
}

RunStep Run::step(Journal* journal) {
    RunStep step;
    const Statement* upcoming = this->upcoming();
    step.position = position_;
    if (upcoming == nullptr) return step;
    // The event is Ended by default, so only a failed write of the files changes it.
    if (upcoming->kind == Statement::Kind::End) {
        step.done.failure = writeFiles();
        if (step.done.failure.fault != Fault::None) step.event = RunEvent::Failed;
        return step;
    }
    const Statement& statement = *upcoming;
    // Tested before begin, so the statement is neither counted nor its loop entered, and the run
    // can go on from it under a new limit.
    if (atLimit()) {
        step.event = RunEvent::StepLimit;
        return step;
    }
    begin();
    if (statement.kind == Statement::Kind::Read || statement.kind == Statement::Kind::Wait) {
        step.event = RunEvent::NeedsInput;
        return step;
    }
    step.done = carryOut(journal);
    if (step.done.failure.fault != Fault::None)
        step.event = RunEvent::Failed;
    else if (statement.kind == Statement::Kind::Call)
        step.event = RunEvent::Called;
    else if (statement.kind == Statement::Kind::Return)
        step.event = RunEvent::Returned;
    else
        step.event = RunEvent::Performed;
    return step;
}

std::string stepLimitText(std::int64_t steps) {
    return "Программа выполнила " + thousands(steps) +
           " шагов и остановлена: возможно, цикл не заканчивается";
}

}  // namespace swapdemo
