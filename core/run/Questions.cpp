// Question mode's questions: before an assignment what its target will hold, before a branch
// whether its condition is true, before a case the value it selects by, at a function's return what
// it gives, and at a call with var parameters what the caller's variable will hold once the call
// has returned.

#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// A call is run ahead on a copy of the run to find what it leaves: this many statements at
// most, and none that reads.
constexpr std::int64_t stepsAhead = 1000000;

}  // namespace

std::optional<Question> Demonstration::question(const Statement& statement) const {
    if (!state_.isQuestionMode() || !questionRequest_ || fast_) return std::nullopt;
    // A run-time error ends the run instead: there is nothing to predict.
    const Performed& done = carried_.done;
    if (done.failure.fault != Fault::None) return std::nullopt;
    Question asked;
    asked.statement = statement.text;
    switch (statement.kind) {
        case Statement::Kind::Branch:
            asked.operation = statement.condition;
            asked.value = Value::truth(*done.condition);
            asked.branch = true;
            return asked;
        case Statement::Kind::Select:
            // The value a case selects by, as an operation's.
            asked.operation = statement.condition;
            asked.value = *done.selected;
            return asked;
        case Statement::Kind::Assign:
            break;
        case Statement::Kind::Return:
            return returnQuestion();
        case Statement::Kind::Call:
            return callQuestion(statement);
        default:
            return std::nullopt;
    }
    // A copy of a whole array, randomize and a call's result have no variable's value to
    // predict, a set none to type in; nor has a for that ended at the counter's largest value.
    const std::optional<Type> type = program_.variableType(statement.targets.front());
    if (copiesArray(program_, statement) || !type || isSet(*type) || *type == Type::Enum ||
        !done.written)
        return std::nullopt;
    const Cell target = *done.written;
    asked.target = storeCaption(target);
    asked.value = run_.memory().stores[target];
    asked.cell = target;
    return asked;
}

std::optional<Question> Demonstration::returnQuestion() const {
    for (const FrameChange& change : pending_.undo.frames) {
        const Routine& routine = program_.routines[change.frame.routine];
        if (change.pushed || !routine.isFunction()) continue;
        Question asked;
        asked.statement = callText(program_, run_.memory(), change.frame, change.values.data());
        asked.value = change.values[routine.resultSlot()];
        asked.call = asked.statement;
        return asked;
    }
    return std::nullopt;
}

std::optional<Question> Demonstration::callQuestion(const Statement& statement) const {
    const CallStack& calls = run_.memory().calls;
    const Routine& routine = program_.routines[statement.routine];
    std::optional<Cell> target;
    for (std::size_t i = 0; i < routine.parameters && !target; ++i)
        if (routine.byReference[i] && !routine.variables.arrays[i])
            target = calls.current().references[i];
    if (!target) return std::nullopt;
    Run ahead = run_;
    ahead.limitSteps(stepsAhead);
    while (ahead.memory().calls.depth() >= calls.depth()) {
        const RunEvent event = ahead.step().event;
        if (event != RunEvent::Performed && event != RunEvent::Called &&
            event != RunEvent::Returned)
            return std::nullopt;
    }
    const Value& after = ahead.memory().stores[*target];
    if (!after.isGiven()) return std::nullopt;
    Question asked;
    asked.statement = statement.text;
    asked.target = storeCaption(*target);
    asked.value = after;
    asked.call = callText(program_, run_.memory(), calls.current(),
                          run_.memory().stores.data() + calls.current().base);
    asked.cell = *target;
    return asked;
}

std::string Demonstration::storeCaption(Cell store) const {
    return store < program_.cellCount() ? program_.caption(store)
                                        : storeName(program_, run_.memory(), store);
}

}  // namespace swapdemo
