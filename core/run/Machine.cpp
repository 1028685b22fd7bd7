/*
 * Carries out a program's statements on its memory. stepAt() finds the next statement that counts
 * as a step, and perform() evaluates it, changes stores, screen and files, and gives the position
 * to go on from. Given a journal, a changed store leaves its old value there, and takeBack()
 * undoes the recorded changes in reverse. A fault comes back as a value: an Outcome tests false
 * when it carries one, and it is passed up until perform() puts it in its Performed. The variables
 * of calls lie at the end of the stores, so located() must turn a variable into its present cell
 * first.
 */
#include "run/Machine.h"

#include <algorithm>
#include <utility>

#include "run/Passes.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

// A for's counter stands at the largest value of its type (the least, going down): its loop has
// had its last pass.
bool lastCount(const Program& program, const Statement& next, const Memory& memory) {
    // The direction is read from the last operation of the counter's next value: Add and Succ go
    // up, and anything else is taken as going down.
    const Expression::Op step = next.value.postfix.back().op;
    const bool up = step == Expression::Op::Add || step == Expression::Op::Succ;
    const Value& counter = memory.stores[located(next.targets.front(), &memory.calls)];
    // A declared range decides before the limits of the type do: a counter of 1..10 going up is
    // finished at 10.
    if (const IntegerRange* range = program.variableRange(next.targets.front()))
        return counter.ordinal() == (up ? range->high : range->low);
    if (counter.type() == Type::Char) return counter.character() == (up ? U'\U0010FFFF' : 0);
    return counter.integer() == (up ? INT32_MAX : INT32_MIN);
}

}  // namespace

// A negative place means the variable as a whole, otherwise the range is that of the element at
// that place. What does not fit is treated by type: a set loses the members outside the range, a
// string is cut to the high bound ("abcdefg" with a high of 5 becomes "abcde"), and an integer,
// character or enum value outside it is a fault that carries the value. Other values pass
// unchanged.
Outcome rangeChecked(const Program& program, Cell variable, Value value, std::int64_t place) {
    const IntegerRange* range = place >= 0 ? program.elementRange(variable, std::size_t(place))
                                           : program.variableRange(variable);
    if (range == nullptr) return {std::move(value)};
    // A set of a range keeps only the members in it, as Free Pascal's stores them.
    if (isSet(value.type())) {
        Members members = value.members();
        for (std::size_t i = 0; i < members.size(); ++i)
            if (!range->holds(std::int64_t(i))) members[i] = false;
        return {Value::set(value.type(), members)};
    }
    if (value.type() == Type::String && value.text().size() > std::size_t(range->high))
        return {Value::text(value.text().substr(0, std::size_t(range->high)))};
    if ((value.type() == Type::Integer || value.type() == Type::Char ||
         value.type() == Type::Enum) &&
        !range->holds(value.ordinal()))
        return {{}, Fault::OutOfRange, variable, value.ordinal(), place};
    return {std::move(value)};
}

// Converts before checking, so that the range is compared with the value as the target's type
// holds it. Where the shape has a record, type and range depend on the place, which is the cell's
// distance from the first cell; elsewhere the variable's own type and range serve.
Outcome heldValue(const Program& program, Cell variable, Cell cell, const CallStack& calls,
                  const Value& value) {
    const ArrayShape* shape = program.array(variable);
    if (shape == nullptr || shape->record < 0)
        return rangeChecked(
            program, variable,
            converted(value, program.variableType(variable).value_or(value.type())));
    const std::size_t place = cell - located(shape->first, &calls);
    return rangeChecked(program, variable, converted(value, program.elementType(variable, place)),
                        std::int64_t(place));
}

Performed failed(Outcome failure) {
    Performed done;
    done.failure = std::move(failure);
    return done;
}

namespace {

// The generator's state as an evaluation moves it on, put back in its store once it has.
struct Drawing {
    Memory& memory;
    // An index and not a reference, because the stores grow and shrink with the calls and may
    // move.
    std::size_t at;
    Journal* journal;
    std::vector<Cell>* reads;
    StatementEvaluation* record;
    const InputState* input;
    std::uint32_t first;
    std::uint32_t state;

    Drawing(Memory& run, std::size_t store, Journal* changes, std::vector<Cell>* read,
            StatementEvaluation* parts, const InputState* from)
        : memory(run),
          at(store),
          journal(changes),
          reads(read),
          record(parts),
          input(from),
          first(std::uint32_t(run.stores[store].integer())),
          state(first) {}
    // Contexts made here share one generator state, so a second expression of the statement draws
    // on from where the first stopped.
    EvaluationContext context() {
        return {&state, reads, &memory.calls, record, input, &memory.files, &memory.screen};
    }
    // Runs on each way out of perform(), faults included, so numbers drawn before a fault stay
    // drawn. An unmoved state is not stored, which keeps the journal free of a change that is
    // none.
    ~Drawing() {
        if (state != first) store(memory.stores, at, Value(std::int32_t(state)), journal);
    }
};

}  // namespace

// The value is taken by copy or move before anything changes, so it may come from another place in
// the same list. The old one can be moved into the journal because the next line replaces it.
void store(std::vector<Value>& values, std::size_t at, Value value, Journal* journal) {
    if (journal != nullptr) journal->stores.push_back({at, std::move(values[at])});
    values[at] = std::move(value);
}

// Leaves the memory as it was before the journal's changes, provided that it is now as they left
// it. The lists are walked from their ends: a store that went from 1 to 2 to 3 has 1 and then 2
// recorded, and only the reverse order finishes at 1.
void takeBack(const Journal& journal, Memory& memory) {
    // A call's frame goes and a return's comes back before the stores they leave are put back.
    for (auto change = journal.frames.rbegin(); change != journal.frames.rend(); ++change) {
        // Undoing a call cuts its variables off at the frame's base; undoing a return puts the
        // saved values back there before the frame is pushed again.
        if (change->pushed) {
            memory.calls.pop();
            memory.stores.resize(change->frame.base);
            continue;
        }
        memory.stores.resize(change->frame.base);
        memory.stores.insert(memory.stores.end(), change->values.begin(), change->values.end());
        memory.calls.push(change->frame);
    }
    for (auto change = journal.stores.rbegin(); change != journal.stores.rend(); ++change)
        memory.stores[change->store] = change->before;
    memory.screen.takeBack(journal.screen);
    for (auto change = journal.files.rbegin(); change != journal.files.rend(); ++change) {
        TextFile& file = memory.files[change->file];
        // Some changes carry the whole file as it was. For the others, cutting the text to its old
        // length is enough only because they did no more than add to its end.
        if (change->whole) {
            file = *change->whole;
            continue;
        }
        file.text.resize(change->length);
        file.position = change->position;
    }
}

Memory initialMemory(const Program& program) {
    return {program.initialStores(), {}, std::vector<TextFile>(program.files.size()), {}};
}

StorePlace targetCell(const Program& program, const Statement& statement, std::size_t target,
                      const Memory& memory, EvaluationContext context) {
    // The context is this function's own copy, so the caller may leave its calls unset.
    context.calls = &memory.calls;
    const Cell variable = statement.targets.at(target);
    if (target >= statement.elements.size() || !statement.elements[target])
        return {located(variable, &memory.calls), {}};
    static const std::optional<Expression> noColumn;
    return elementCell(program, variable, *statement.elements[target],
                       target < statement.columns.size() ? statement.columns[target] : noColumn,
                       memory, context);
}

StorePlace elementCell(const Program& program, Cell array, const Expression& index,
                       const std::optional<Expression>& column, const Memory& memory,
                       EvaluationContext context) {
    // Both indices are worked out before either is checked.
    const Outcome row = evaluate(index, memory.stores, context);
    if (!row) return {0, row};
    std::int32_t second = 0;
    if (column) {
        const Outcome worked = evaluate(*column, memory.stores, context);
        if (!worked) return {0, worked};
        second = worked->ordinal();
    }
    const ArrayShape& shape = *program.array(array);
    const Outcome place = elementPlace(shape, array, row->ordinal(), second);
    if (!place) return {0, place};
    // The place counts from the array's first cell: with that at 20, place 7 is cell 27.
    return {located(shape.first, &memory.calls) + Cell(place->integer()), {}};
}

// copiedBlock() and copiedCells() rely on a true answer here, since they use the target's shape
// without testing it.
bool copiesArray(const Program& program, const Statement& statement) {
    if (statement.kind != Statement::Kind::Assign || statement.targets.empty()) return false;
    const ArrayShape* shape = program.array(statement.targets.front());
    if (shape == nullptr) return false;
    // A whole array or record, or a matrix's row: an element with no second index, no field.
    return statement.elements.empty() ||
           (shape->matrix && (statement.columns.empty() || !statement.columns.front()));
}

CopiedBlock copiedBlock(const Program& program, const Statement& statement, const Memory& memory,
                        EvaluationContext context) {
    context.calls = &memory.calls;
    CopiedBlock block;
    const Cell target = statement.targets.front();
    const ArrayShape& shape = *program.array(target);
    if (statement.elements.empty()) {
        block.to = located(shape.first, &memory.calls);
        block.length = shape.length();
    } else {
        // Asking for the row's element at the lowest column gives the row's first cell, and the
        // copy then runs on for the number of columns. With 4 columns, the second row starts 4
        // cells after the first.
        const StorePlace row =
            elementCell(program, target, *statement.elements.front(),
                        Expression::literal(Value(shape.columnLow)), memory, context);
        if (!row) {
            block.failure = row.failure;
            return block;
        }
        block.to = row.cell;
        block.length = shape.columns();
    }
    // The last operation tells what is copied: for Row the expression's value is the row's offset
    // within the source, otherwise the source is copied from its first cell.
    const Expression::Node& source = statement.value.postfix.back();
    const ArrayShape& from = *program.array(source.cell);
    block.from = located(from.first, &memory.calls);
    if (source.op == Expression::Op::Row) {
        const Outcome place = evaluate(statement.value, memory.stores, context);
        if (!place) {
            block.failure = place;
            return block;
        }
        block.from += Cell(place->integer());
    }
    return block;
}

CellUse copiedCells(const Program& program, const Statement& statement, const Memory& memory) {
    CellUse use;
    const CopiedBlock block = copiedBlock(program, statement, memory, {});
    // A true failure means no fault, so this is the case of an index that could not be worked out,
    // and no cells are named.
    if (!block.failure) return use;
    for (std::size_t i = 0; i < block.length; ++i) {
        use.reads.push_back(block.from + i);
        use.writes.push_back(block.to + i);
    }
    return use;
}

// Adds to the text item by item, so after a fault it still holds the items before it. Within an
// item the value is worked out first, then the width, then the decimals, which settles which fault
// is reported when several would occur.
Outcome writeItems(const Statement& statement, const Memory& memory, std::string& text,
                   EvaluationContext context) {
    const std::vector<Value>& values = memory.stores;
    context.calls = &memory.calls;
    for (const OutputItem& item : statement.output) {
        std::optional<Value> value;
        if (item.value) {
            const Outcome outcome = evaluate(*item.value, values, context);
            if (!outcome) return outcome;
            value = *outcome;
        }
        std::optional<std::int32_t> field, decimals;
        for (auto [expression, number] :
             {std::pair{&item.width, &field}, std::pair{&item.decimals, &decimals}})
            if (*expression) {
                const Outcome outcome = evaluate(**expression, values, context);
                if (!outcome) return outcome;
                *number = outcome->integer();
            }
        // An item without a value is fixed text, padded to its width, or to 0 when none is given.
        text += value ? written(*value, field, decimals) : padded(item.text, field.value_or(0));
    }
    return {};
}

namespace {

// What an assignment that is no copy of an array gives its target cell: its expression's value as
// the target's type holds it, or, for s[i] := c, the string with its i-th character changed; the
// fault that stops it. The cell it writes into cell.
Outcome assignedValue(const Program& program, const Statement& statement, const Memory& memory,
                      EvaluationContext context, Cell& cell) {
    const std::vector<Value>& values = memory.stores;
    context.calls = &memory.calls;
    const Cell target = statement.targets.front();
    std::uint32_t random = 0;
    if (context.random == nullptr) {
        random = std::uint32_t(values[program.randomStore()].integer());
        context.random = &random;
    }
    std::optional<std::int32_t> index;
    // The character's index comes before the target's cell and the new value. This order decides
    // which fault is met first and which expression draws the first random number.
    if (statement.index) {
        const Outcome place = evaluate(*statement.index, values, context);
        if (!place) return place;
        index = place->integer();
    }
    const StorePlace place = targetCell(program, statement, 0, memory, context);
    if (!place) return place.failure;
    cell = place.cell;
    const Outcome value = evaluate(statement.value, values, context);
    if (!value) return value;
    if (!index) return heldValue(program, target, place.cell, memory.calls, *value);
    const Value& text = values[place.cell];
    // A string must have a value before one of its characters can change.
    if (!text.isGiven()) return {{}, Fault::UnsetVariable, target};
    std::u32string characters = text.text();
    // Characters count from 1: in "cat", index 2 is the a, while 0 and 4 are faults. The length
    // stays the same, so heldValue() has nothing to cut and is not needed.
    if (*index < 1 || std::size_t(*index) > characters.size()) return {{}, Fault::StringIndex};
    characters[std::size_t(*index) - 1] = value->character();
    return {Value::text(std::move(characters))};
}

}  // namespace

Performed perform(const Program& program, std::size_t position, Memory& memory,
                  std::vector<std::int32_t>& passes, Journal* journal, std::vector<Cell>* reads,
                  StatementEvaluation* record, const InputState* input,
                  const ProgramFolder* folder) {
    const Statement& statement = program.statements[position];
    std::vector<Value>& values = memory.stores;
    Performed done;
    done.next = position + 1;
    Drawing drawing(memory, program.randomStore(), journal, reads, record, input);
    switch (statement.kind) {
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine: {
            // The file's mode is checked before an item is evaluated, so a file that cannot be
            // written to gets no part of the line and no random number is drawn.
            const std::optional<std::size_t> file = writtenFile(statement, memory);
            if (file && memory.files[*file].mode != TextFile::Mode::Writing)
                return failed({{},
                               memory.files[*file].mode == TextFile::Mode::Closed
                                   ? Fault::FileNotOpen
                                   : Fault::FileNotForWriting,
                               *file});
            // A fault does not return at once: the text made so far must still reach the screen or
            // the file, and only the end of the line is held back.
            done.failure = writeItems(statement, memory, done.output, drawing.context());
            if (!file) {
                TextScreen::Changes* changes = screenChanges(journal);
                memory.screen.write(done.output, changes);
                if (statement.kind == Statement::Kind::WriteLine &&
                    done.failure.fault == Fault::None)
                    memory.screen.newLine(changes);
                break;
            }
            // The screen's writeln ends its line itself; a file's is written. Items before a
            // fault stay written, as on the screen.
            if (statement.kind == Statement::Kind::WriteLine && done.failure.fault == Fault::None)
                done.output += '\n';
            if (Outcome written = writeToFile(*file, done.output, memory, journal); !written)
                done.failure = written;
            // The text has gone to the file, so it must not be reported as screen output; filed
            // tells this from a write that gave nothing.
            done.output.clear();
            done.filed = true;
            break;
        }
        case Statement::Kind::File:
        case Statement::Kind::FileRead: {
            Performed filed =
                statement.kind == Statement::Kind::File
                    ? fileStatement(statement, memory, journal, folder, drawing.context())
                    : fileRead(program, statement, memory, journal, drawing.context());
            filed.next = position + 1;
            return filed;
        }
        case Statement::Kind::Screen: {
            Performed shown = screenStatement(statement, memory, journal, drawing.context());
            shown.next = position + 1;
            return shown;
        }
        case Statement::Kind::Call:
            // call() and returnFrom() settle the next position themselves, unlike the file and
            // screen statements above, which get it here.
            return call(program, position, memory, passes, journal, drawing.context());
        case Statement::Kind::Return:
            return returnFrom(program, memory, passes, journal);
        case Statement::Kind::Assign: {
            // A for's last value first: the counter's new one must not change it.
            if (statement.limit) {
                Outcome limit = evaluate(*statement.limit, values, drawing.context());
                if (!limit) return failed(std::move(limit));
                // In "for i := 1 to i" with i at 5, the limit stored is 5, although the counter is
                // about to become 1.
                store(values, located(statement.limitStore, &memory.calls), std::move(limit.value),
                      journal);
            }
            // Tested before the counter's next value is evaluated, as that addition would overflow
            // or leave the range: at 2147483647 there is no next integer. The counter keeps its
            // last value and the run leaves by the jump.
            if (statement.loop && lastCount(program, statement, memory)) {
                done.next = statement.jump;
                countPass(program, passes, *statement.loop,
                          program.loops[*statement.loop].decidesAfter);
                done.counted = true;
                break;
            }
            if (copiesArray(program, statement)) {
                const CopiedBlock block =
                    copiedBlock(program, statement, memory, drawing.context());
                if (!block.failure) return failed(block.failure);
                // Only cells that differ are stored, so the journal, and with it the elements a
                // step records, names real changes: 1 2 3 copied over 1 5 3 stores one cell.
                for (std::size_t i = 0; i < block.length; ++i)
                    if (!(values[block.to + i] == values[block.from + i]))
                        store(values, block.to + i, values[block.from + i], journal);
                done.assigned = true;
                break;
            }
            Cell cell = 0;
            Outcome value = assignedValue(program, statement, memory, drawing.context(), cell);
            // Nothing has been stored in the target yet, so a fault leaves it as it was.
            if (!value) return failed(std::move(value));
            store(values, cell, std::move(value.value), journal);
            done.assigned = true;
            done.written = cell;
            break;
        }
        case Statement::Kind::Branch: {
            const Outcome value = evaluate(statement.value, values, drawing.context());
            if (!value) return failed(value);
            done.condition = value->truth();
            // A true condition goes on to the following statement, a false one to the jump.
            if (!*done.condition) done.next = statement.jump;
            if (statement.loop) {
                countPass(program, passes, *statement.loop, *done.condition);
                done.counted = true;
            }
            break;
        }
        case Statement::Kind::Select: {
            Outcome value = evaluate(statement.value, values, drawing.context());
            if (!value) return failed(value);
            const std::int32_t ordinal = value->ordinal();
            // Set for the case that no choice matches: with 3 ways, way becomes 3, one past the
            // last. Otherwise the first choice whose bounds, both included, hold the value wins.
            done.next = statement.jump;
            done.way = statement.ways.size();
            for (const Statement::Choice& choice : statement.choices)
                if (ordinal >= choice.low && ordinal <= choice.high) {
                    done.next = statement.ways[choice.way];
                    done.way = choice.way;
                    break;
                }
            done.selected = std::move(value.value);
            break;
        }
        case Statement::Kind::Read:
            // The position stays on the read, because only its target cells are worked out here
            // and no value is stored. They come from the memory as it is now, so in "read(i,
            // a[i])" the place uses the old i.
            done.next = position;
            for (std::size_t i = 0; i < statement.targets.size(); ++i) {
                const StorePlace place =
                    targetCell(program, statement, i, memory, drawing.context());
                if (!place) return failed(place.failure);
                done.places.push_back(place.cell);
            }
            break;
        // A jump's target is not followed here: stepAt() passes over jumps when it looks for a
        // step.
        case Statement::Kind::Wait:
        case Statement::Kind::Jump:
        case Statement::Kind::End:
            break;
    }
    return done;
}

namespace {

// The statement a position leads to: itself, or where the jumps from it lead.
std::size_t pastJumps(const Program& program, std::size_t position) {
    // A jump is no step: the run goes on where it leads.
    while (position < program.statements.size() &&
           program.statements[position].kind == Statement::Kind::Jump)
        position = program.statements[position].jump;
    return position;
}

}  // namespace

// Gives the first position from here on that is a step, or one past the statements when none is
// left. If 5 jumps to 9 and the guard of 9 is false, the search goes on at 10.
std::size_t stepAt(const Program& program, std::size_t position, const Memory& memory) {
    for (position = pastJumps(program, position); position < program.statements.size();
         position = pastJumps(program, position + 1)) {
        const std::optional<Expression>& guard = program.statements[position].guard;
        if (!guard) break;
        // Where the guard fails, so does the expression it guards: at its own step.
        const Outcome open = evaluate(*guard, memory.stores, {nullptr, nullptr, &memory.calls});
        // The guard was evaluated with no generator state and no list of reads, so looking ahead
        // draws no number and marks no cell.
        if (open && open->truth()) break;
    }
    return position;
}

}  // namespace swapdemo
