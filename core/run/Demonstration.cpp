#include "run/Demonstration.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "run/Passes.h"
#include "values/Written.h"

namespace swapdemo {

Demonstration::Demonstration(Timer& timer, InputRequest inputRequest, Program program)
    : program_(std::move(program)),
      timer_(timer),
      inputRequest_(std::move(inputRequest)),
      run_(program_) {
    run_.setInput(&input_);
    state_.setShape(program_.listing.size(), program_.cellCount());
    timer_.setPeriod(pace_);
}

void Demonstration::setPace(int ms) {
    pace_ = ms;
    timer_.setPeriod(ms);
}

bool Demonstration::setProgram(Program program) {
    if (!isIdle()) return false;
    program_ = std::move(program);
    run_ = Run(program_);
    marked_.clear();
    clearPasses();
    // The last run's output was another program's.
    state_.clearConsole();
    lineOpen_ = false;
    state_.setShape(program_.listing.size(), program_.cellCount());
    state_.highlightLine(0);
    history_.clear();
    setRunState(RunState::Idle);
    state_.tellProgramChanged();
    state_.tellHistoryChanged();
    return true;
}

bool Demonstration::takesPress(Button button) const {
    // Stop ends a run that waits for a key: no dialog would let it go.
    return state_.isEnabled(button) && (!isWaiting() || (button == Button::Stop && waitsForKey()));
}

void Demonstration::press(Button button) {
    if (!takesPress(button)) return;
    if (isWaiting()) setRunState(resumes_);
    switch (button) {
        case Button::Start:
            start(state_.isDetailed());
            break;
        case Button::Next: {
            // A call goes as one step: it is made, asked about in question mode, and the run
            // then goes on without pauses until it has returned.
            const Statement* next = state_.isDetailed() || underWay_ ? nullptr : run_.upcoming();
            overCall_ = next != nullptr && next->kind == Statement::Kind::Call;
            executeStep(state_.isDetailed());
            break;
        }
        case Button::Stop:
            stop();
            break;
        case Button::Auto:
            startAuto();
            break;
        case Button::Pause:
            togglePause();
            break;
        case Button::Back:
            back();
            break;
        case Button::Quiz:
            state_.setQuestionMode(!state_.isQuestionMode());
            break;
    }
}

void Demonstration::stepInto() {
    if (isWaiting() || !state_.canStepInto()) return;
    if (state_.isEnabled(Button::Next))
        executeStep(true);
    else
        start(true);
}

void Demonstration::tick() {
    if (isWaiting()) return;
    // Disabled first so that the next period starts afresh: enabling a timer that is still enabled
    // would not restart it. The step enables it again if the run still goes by itself.
    timer_.disable();
    if (fast_)
        runFast();
    else
        executeStep(state_.isDetailed());
}

void Demonstration::halt() {
    timer_.disable();
    if (runState() == RunState::ByItself) setRunState(RunState::ByHand);
    // A reply that arrives later restores resumes_, so this too must be by hand or the automatic
    // run would start again.
    resumes_ = RunState::ByHand;
}

RunState Demonstration::goesOnAs() const { return isWaiting() ? resumes_ : runState(); }

void Demonstration::setRunState(RunState state) {
    // A run without pauses ends as the run stops going by itself.
    if (fast_ && state != RunState::ByItself) {
        fast_.reset();
        timer_.disable();
        timer_.setPeriod(pace_);
    }
    state_.setRunState(state);
    ButtonStates pattern = buttonsOf(state, resumes_);
    // Back does not follow from the run state alone, so its entry in the pattern is replaced.
    pattern[std::size_t(Button::Back)] = backAllowed();
    state_.setButtons(pattern);
}

void Demonstration::wait(RunState waiting) {
    // Kept before the state is overwritten; setRunState also reads resumes_ to choose the buttons
    // shown while waiting.
    resumes_ = runState();
    setRunState(waiting);
}

void Demonstration::carry(StatementEvaluation* record) {
    const Statement& statement = program_.statements[pending_.position];
    carried_.reads.clear();
    carried_.done = run_.carryOut(&pending_.undo, &carried_.reads, record);
    // The stores of the loops' last values, the generator and the results the expressions wait
    // for have no cells.
    const auto shown = [&](Cell cell) {
        return cell < program_.cellCount() || cell >= program_.storeCount();
    };
    carried_.writes.clear();
    if (copiesArray(program_, statement)) {
        // Every element of both arrays, though only those that differ change.
        const CellUse use = copiedCells(program_, statement, run_.memory());
        carried_.reads = use.reads;
        carried_.writes = use.writes;
    } else if (statement.kind == Statement::Kind::Read || statement.kind == Statement::Kind::Call) {
        // A read's targets; the value parameters a call gave the arguments' values.
        carried_.writes = carried_.done.places;
    } else {
        for (const StoreChange& change : pending_.undo.stores)
            carried_.writes.push_back(change.store);
    }
    std::erase_if(carried_.writes, [&](Cell cell) { return !shown(cell); });
    std::erase_if(carried_.reads, [&](Cell cell) { return !shown(cell); });
    // The calls are shown as the statement completes: a call taken apart shows its caller's
    // frame while its arguments are worked out.
    if (!pending_.undo.frames.empty()) callsStale_ = true;
}

void Demonstration::dropUnderWay() {
    underWay_.reset();
    const bool calls = !pending_.undo.frames.empty();
    takeBack(pending_.undo, run_.memory());
    pending_.undo.clear();
    if (calls) showCalls();
}

void Demonstration::executeStep(bool fine) {
    if (isWaiting()) return;
    if (underWay_) {
        if (fine)
            goOnUnderWay();
        else
            finishUnderWay();
        return;
    }
    const Statement* upcoming = run_.upcoming();
    if (upcoming == nullptr) return;
    const Statement& statement = *upcoming;
    if (statement.kind == Statement::Kind::End) {
        // The end writes the files still open.
        if (Outcome written = run_.writeFiles(); !written) {
            pending_.clear();
            pending_.position = run_.position();
            takeMoment(pending_.before);
            failure_ = std::move(written);
            failRun(pending_.before);
            return;
        }
        stop();
        return;
    }
    pending_.clear();
    pending_.position = run_.position();
    takeMoment(pending_.before);
    state_.showBranch(std::nullopt);
    state_.showReturn(std::nullopt);
    if (run_.begin()) showPasses();
    state_.highlightStatement(pending_.position, statement.line);
    StatementEvaluation parts;
    carry(fine ? &parts : nullptr);
    if (parts.size() > 0) {
        underWay_ = UnderWay{std::move(parts), 0, {}};
        showSubStep();
        return;
    }
    if (std::optional<Question> asked = question(statement)) {
        pending_.answers.push_back(QuizAnswer{asked->target.empty() ? 0 : asked->cell, asked->value,
                                              std::nullopt, asked->operation, 0, asked->call});
        wait(RunState::WaitingForAnswer);
        questionRequest_(*asked);
        return;
    }
    carryOut();
}

void Demonstration::showSubStep() {
    underWay_->shown = underWay_->parts.subStep(underWay_->at, shownWidth);
    // Nothing is shown written yet: the cells read are marked, the target only where it is read
    // too.
    markCells(carried_.reads, {});
    state_.showExpression(underWay_->shown.shown);
    updateBack();
    if (runState() == RunState::ByItself) timer_.enable();
}

void Demonstration::goOnUnderWay() {
    const SubStep& step = underWay_->shown;
    if (step.value && state_.isQuestionMode() && questionRequest_) {
        const Statement& statement = program_.statements[pending_.position];
        const Cell target = statement.targets.empty() ? 0 : statement.targets.front();
        pending_.answers.push_back(
            QuizAnswer{target, *step.value, std::nullopt, step.operation, underWay_->at, {}});
        wait(RunState::WaitingForAnswer);
        // A call's target is its function's result, which has no cell of its own to name.
        Question asked;
        asked.statement = step.shown.text;
        if (!statement.targets.empty() && target < program_.cellCount())
            asked.target = program_.caption(target);
        asked.operation = step.operation;
        asked.value = *step.value;
        questionRequest_(asked);
        return;
    }
    carryOutSubStep();
}

void Demonstration::carryOutSubStep() {
    if (!underWay_->shown.value) {
        // The operation shown fails: it stays in sight above the error.
        underWay_.reset();
        carryOut();
        return;
    }
    if (++underWay_->at < underWay_->parts.size()) {
        showSubStep();
        return;
    }
    finishUnderWay();
}

// Sub-steps only display the evaluation; the statement itself is carried out here, whole. The
// chain is taken from the parts before they are dropped.
void Demonstration::finishUnderWay() {
    pending_.chain = underWay_->parts.chain();
    underWay_.reset();
    state_.showExpression(std::nullopt);
    carryOut();
}

void Demonstration::reenter(HistoryStep step) {
    pending_ = std::move(step);
    pending_.chain.clear();
    pending_.undo.clear();
    pending_.after.clear();
    pending_.elements.clear();
    const Statement& statement = program_.statements[pending_.position];
    state_.highlightStatement(pending_.position, statement.line);
    if (run_.begin()) showPasses();
    StatementEvaluation parts;
    carry(&parts);
    const std::size_t last = parts.size() - 1;
    underWay_ = UnderWay{std::move(parts), last, {}};
    std::erase_if(pending_.answers, [last](const QuizAnswer& answer) {
        return answer.operation.empty() || answer.subStep >= last;
    });
    showSubStep();
}

void Demonstration::carryOut() {
    const Statement& statement = program_.statements[pending_.position];
    if (statement.kind != Statement::Kind::Read) {
        if (statement.kind == Statement::Kind::Wait) prepared_.skipLine();
        complete(present(statement));
        return;
    }
    // A read shows what it writes while it asks.
    markCells(carried_.reads, carried_.writes);
    if (carried_.done.failure.fault != Fault::None) {
        failure_ = carried_.done.failure;
        failRun(pending_.before);
        return;
    }
    InputPrompt prompt = program_.inputPrompt(statement);
    if (statement.key) {
        if (const std::optional<char32_t> key = keyTaken()) {
            readValues({Value::character(*key)});
            return;
        }
        wait(RunState::WaitingForInput);
        inputRequest_(prompt);
        return;
    }
    // The prepared input gives the values while it holds them, as if they were typed.
    if (std::optional<PreparedInput::Taken> taken =
            prepared_.take(prompt.types, statement.toLineEnd)) {
        if (taken->failure.fault != Fault::None) {
            failure_ = taken->failure;
            failRun(pending_.before);
            return;
        }
        // No wait: a run without pauses goes on as it went.
        readValues(std::move(taken->values));
        return;
    }
    for (std::size_t i = 0; i < statement.elements.size(); ++i)
        prompt.captions[i] = storeCaption(carried_.done.places[i]);
    wait(RunState::WaitingForInput);
    inputRequest_(prompt);
}

void Demonstration::giveValues(std::vector<Value> values) {
    if (runState() != RunState::WaitingForInput || waitsForKey()) return;
    setRunState(resumes_);
    readValues(std::move(values));
}

void Demonstration::readValues(std::vector<Value> values) {
    const Statement& statement = program_.statements[pending_.position];
    values.resize(statement.targets.size());
    std::string echo;
    const std::vector<Cell>& targets = carried_.done.places;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) echo += ' ';
        Outcome held = run_.give(i, targets[i], values[i], &pending_.undo);
        // A value outside its variable's range ends the run, after what was typed.
        if (!held) {
            print(echo + echoed(values[i]), true);
            failure_ = std::move(held);
            failRun(pending_.before);
            return;
        }
        echo += echoed(*held);
    }
    run_.endRead();
    for (const Cell cell : targets) state_.setCellValue(cell, run_.memory().stores[cell], true);
    if (statement.key) {
        complete(std::string());
        return;
    }
    // The typed values are echoed where the prompt left the line, and Enter ends it.
    print(echo, true);
    run_.echo(echo, &pending_.undo);
    complete(std::move(echo));
}

std::optional<char32_t> Demonstration::keyTaken() {
    if (const std::optional<char32_t> pressed = keyboard_.take()) return pressed;
    if (std::optional<PreparedInput::Taken> taken = prepared_.take({Type::Char}, false);
        taken && taken->failure.fault == Fault::None)
        return taken->values.front().character();
    return std::nullopt;
}

void Demonstration::pressKey(char32_t character) {
    if (isIdle()) return;
    if (!waitsForKey()) {
        keyboard_.press(character);
        return;
    }
    setRunState(resumes_);
    readValues({Value::character(character)});
}

void Demonstration::pressKey(SpecialKey key) {
    if (isIdle()) return;
    keyboard_.press(key);
    if (waitsForKey()) pressKey(*keyboard_.take());
}

void Demonstration::answer(std::optional<Value> given) {
    if (runState() != RunState::WaitingForAnswer) return;
    setRunState(resumes_);
    // The last entry is the one added just before the run began to wait; it stays empty if the
    // learner does not know.
    pending_.answers.back().given = given;
    if (underWay_)
        carryOutSubStep();
    else
        carryOut();
}

void Demonstration::complete(std::optional<std::string> output) {
    if (!output) {
        failRun(pending_.before);
        return;
    }
    pending_.output = std::move(*output);
    if (const std::optional<ShownBranch>& branch = state_.shownBranch()) {
        if (branch->selected)
            pending_.selected = *branch->selected;
        else
            pending_.condition = branch->value;
    }
    if (const std::optional<std::size_t> loop = innermostLoop(program_, pending_.position))
        pending_.pass = run_.passes()[*loop];
    if (const Statement& done = program_.statements[pending_.position];
        done.kind == Statement::Kind::Call || done.kind == Statement::Kind::Return)
        pending_.call = callWords(program_, done, run_.memory(), pending_.undo);
    pending_.depth = run_.memory().calls.depth();
    if (runState() == RunState::ByItself) {
        // A delay waits as long again before the next statement of an automatic run, at most
        // longestDelay; a run without pauses has none.
        if (const std::int32_t delay = std::min(carried_.done.delay, longestDelay);
            delay > 0 && !fast_) {
            timer_.setPeriod(pace_ + delay);
            timer_.enable();
            timer_.setPeriod(pace_);
        } else {
            timer_.enable();
        }
    }
    const bool called = !pending_.undo.frames.empty();
    recordAfter(program_, run_.memory(), pending_.undo, pending_);
    history_.add(pending_);
    updateBack();
    state_.tellHistoryChanged();
    if (std::exchange(overCall_, false) && called) stepOut();
}

}  // namespace swapdemo
