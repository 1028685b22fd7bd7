// The machine's calls and returns: a frame per call among the run's stores.

#include <utility>

#include "run/Machine.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

// The loops of a routine, by their places in Program::loops: those whose statements are its.
template <typename Each>
void forRoutineLoops(const Program& program, const Routine& routine, Each each) {
    // k numbers the routine's own loops in the program's order. call saves their passes and
    // returnFrom puts them back by this same count, so both must walk alike.
    std::size_t k = 0;
    for (std::size_t loop = 0; loop < program.loops.size(); ++loop)
        if (program.loops[loop].first >= routine.entry &&
            program.loops[loop].last <= routine.finish)
            each(loop, k++);
}

}  // namespace

// Tells whose store this is by its index alone: the program's variables come first, then its other
// cells, and the frames after them.
std::string storeName(const Program& program, const Memory& memory, Cell store) {
    if (store < program.variableCount()) return program.variables[store];
    if (store < program.cellCount()) return program.caption(store);
    // Frames lie in the order of their calls, so from the innermost outwards the first whose base
    // is not past store is the one to look in: with bases 100 and 120, store 125 is slot 5 of the
    // second.
    for (std::size_t depth = memory.calls.depth(); depth-- > 0;) {
        const Frame& frame = memory.calls.at(depth);
        if (store < frame.base) continue;
        const Variables& variables = program.routines[frame.routine].variables;
        const std::size_t slot = store - frame.base;
        if (slot < variables.names.size()) return variables.names[slot];
        // A slot past the variables can be an element of an array held in the frame; an array
        // passed by reference has no elements here.
        for (std::size_t i = 0; i < variables.names.size(); ++i)
            if (const std::optional<ArrayShape>& shape = variables.arrays[i];
                shape && !frameSlot(shape->first).reference &&
                slot >= frameSlot(shape->first).slot &&
                slot - frameSlot(shape->first).slot < shape->length())
                return variables.names[i] +
                       program.elementIndices(*shape, slot - frameSlot(shape->first).slot);
        break;
    }
    return "…";
}

// Parameters sit in a frame's first slots, so slots must point at the store at its base. For a
// reference parameter x that stands for the program's variable a, routine P reads P(a), or,
// spoken, P: x — это a.
std::string callText(const Program& program, const Memory& memory, const Frame& frame,
                     const Value* slots, CallWording wording) {
    const bool spoken = wording == CallWording::Spoken;
    const Routine& routine = program.routines[frame.routine];
    // returnTo is one past the call, so this is the statement that made the frame.
    const Statement& statement = program.statements[frame.returnTo - 1];
    std::string words = routine.name + (spoken ? (routine.parameters > 0 ? ": " : "") : "(");
    for (std::size_t i = 0; i < routine.parameters; ++i) {
        if (i > 0) words += ", ";
        if (spoken) words += routine.variables.names[i];
        if (routine.byReference[i])
            words += (spoken ? " — это " : "") + storeName(program, memory, frame.references[i]);
        else if (routine.variables.arrays[i])
            words +=
                (spoken ? " — копия " : "") + program.variableName(statement.arguments[i].variable);
        else
            words += (spoken ? " равно " : "") + readable(slots[i]);
    }
    return spoken ? words : words + ")";
}

std::string callWords(const Program& program, const Statement& statement, const Memory& after,
                      const Journal& changes, CallWording wording) {
    const bool spoken = wording == CallWording::Spoken;
    if (statement.kind == Statement::Kind::Return) {
        // The returning frame is off the stack by now, so the result comes from the values the
        // journal kept with it; the search runs backwards to find the latest pop.
        for (auto change = changes.frames.rbegin(); change != changes.frames.rend(); ++change) {
            if (change->pushed) continue;
            const Routine& routine = program.routines[change->frame.routine];
            if (!routine.isFunction()) return (spoken ? "Выход из " : "выход из ") + routine.name;
            return routine.name + " вернула " + readable(change->values[routine.resultSlot()]);
        }
        return {};
    }
    if (statement.kind != Statement::Kind::Call || after.calls.depth() == 0) return {};
    return (spoken ? "Вызов " : "вызов ") +
           callText(program, after, after.calls.current(),
                    after.stores.data() + after.calls.current().base, wording);
}

// Works out the arguments in the caller's frame, checks the limits, and only then grows the stores
// and pushes the frame, so a failed argument or an overflow leaves no half-made call behind.
Performed call(const Program& program, std::size_t position, Memory& memory,
               std::vector<std::int32_t>& passes, Journal* journal, EvaluationContext context) {
    const Statement& statement = program.statements[position];
    const Routine& routine = program.routines[statement.routine];
    // The arguments, from the caller's frame: a value, or where the variable is.
    std::vector<Value> values(routine.parameters);
    std::vector<Cell> places(routine.parameters);
    for (std::size_t i = 0; i < routine.parameters; ++i) {
        const Argument& argument = statement.arguments[i];
        // Only single values are settled here; an array passed by value leaves its first cell in
        // places and is copied once the frame has its stores.
        if (!argument.byReference && !routine.variables.arrays[i]) {
            Outcome value = evaluate(argument.value, memory.stores, context);
            if (!value) return failed(std::move(value));
            Outcome held = rangeChecked(program, frameCell(statement.routine, i),
                                        converted(*value, routine.variables.types[i]));
            if (!held) return failed(std::move(held));
            values[i] = std::move(held.value);
            continue;
        }
        if (!argument.element) {
            const ArrayShape* shape = program.array(argument.variable);
            places[i] = located(shape != nullptr ? shape->first : argument.variable, &memory.calls);
            continue;
        }
        const StorePlace place = elementCell(program, argument.variable, *argument.element,
                                             argument.column, memory, context);
        if (!place) return failed(place.failure);
        places[i] = place.cell;
    }
    // Checked before the stores grow. Memory may fill up to largestMemory exactly, and the call
    // after deepestCalls calls under way fails.
    if (memory.calls.depth() == deepestCalls ||
        memory.stores.size() + routine.frameSize() > largestMemory)
        return failed({{}, Fault::StackOverflow});

    Frame frame;
    frame.routine = statement.routine;
    frame.base = memory.stores.size();
    frame.returnTo = position + 1;
    // Both are looked up before the push: in a recursive call the new frame would otherwise answer
    // for the caller's own cell.
    if (routine.isFunction()) frame.result = located(statement.targets.front(), &memory.calls);
    if (routine.parent) frame.parent = memory.calls.frameOf(*routine.parent);
    frame.references.assign(routine.parameters, 0);
    // New slots start without a value, which lets returnFrom notice a function that set no result.
    memory.stores.resize(frame.base + routine.frameSize(), Value::none());
    Performed done;
    for (const auto& [slot, value] : routine.variables.initial)
        memory.stores[frame.base + slot] = value;
    for (std::size_t i = 0; i < routine.parameters; ++i) {
        const std::optional<ArrayShape>& shape = routine.variables.arrays[i];
        // Binding a reference writes no store, so only copied values go into done.places.
        if (routine.byReference[i]) {
            frame.references[i] = places[i];
        } else if (shape) {
            const Cell to = frame.base + frameSlot(shape->first).slot;
            for (std::size_t k = 0; k < shape->length(); ++k) {
                memory.stores[to + k] = memory.stores[places[i] + k];
                done.places.push_back(to + k);
            }
        } else {
            memory.stores[frame.base + i] = std::move(values[i]);
            done.places.push_back(frame.base + i);
        }
    }
    // A recursive call's loops count their own passes; the interrupted call's come back on return.
    forRoutineLoops(program, routine, [&](std::size_t loop, std::size_t) {
        frame.passes.push_back(passes[loop]);
        passes[loop] = 0;
    });
    // Copied once the saved passes are in it, and before the frame is moved onto the stack.
    if (journal != nullptr) journal->frames.push_back({true, frame, {}});
    memory.calls.push(std::move(frame));
    done.next = routine.entry;
    return done;
}

// The result is handed over while the frame's stores still exist, then the passes come back, and
// only then is the frame cut off. A function without a result fails before any of this.
Performed returnFrom(const Program& program, Memory& memory, std::vector<std::int32_t>& passes,
                     Journal* journal) {
    const Frame& frame = memory.calls.current();
    const Routine& routine = program.routines[frame.routine];
    if (routine.isFunction()) {
        const Value& result = memory.stores[frame.base + routine.resultSlot()];
        if (!result.isGiven()) return failed({{}, Fault::NoResult, frame.routine});
        store(memory.stores, *frame.result, result, journal);
    }
    forRoutineLoops(program, routine,
                    [&](std::size_t loop, std::size_t k) { passes[loop] = frame.passes[k]; });
    Performed done;
    // Read before the pop, after which frame no longer refers to a live element.
    done.next = frame.returnTo;
    Frame popped = memory.calls.pop();
    if (journal != nullptr)
        journal->frames.push_back(
            {false, popped,
             std::vector<Value>(memory.stores.begin() + std::ptrdiff_t(popped.base),
                                memory.stores.end())});
    // The current frame's stores are the last ones, so cutting at its base removes just these:
    // with base 40 and 46 stores, 40 remain. The journal must have taken its copy first.
    memory.stores.resize(popped.base);
    return done;
}

}  // namespace swapdemo
