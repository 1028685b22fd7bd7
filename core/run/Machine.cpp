#include "run/Machine.h"

#include <algorithm>
#include <utility>

#include "run/Passes.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

// A for's counter stands at the largest integer (the least, going down): its loop has had its
// last pass.
bool lastCount(const Statement& next, const std::vector<Value>& values) {
    const Expression::Op step = next.value.postfix.back().op;
    const bool up = step == Expression::Op::Add || step == Expression::Op::Succ;
    const Value& counter = values[next.targets.front()];
    if (counter.type() == Type::Char) return counter.character() == (up ? U'\U0010FFFF' : 0);
    return counter.integer() == (up ? INT32_MAX : INT32_MIN);
}

Performed failed(Outcome failure) {
    Performed done;
    done.failure = std::move(failure);
    return done;
}

// The generator's state as an evaluation moves it on, put back in its store once it has.
struct Drawing {
    std::vector<Value>& values;
    std::size_t at;
    Journal* journal;
    std::vector<Cell>* reads;
    std::uint32_t first;
    std::uint32_t state;

    Drawing(std::vector<Value>& stores, std::size_t store, Journal* changes,
            std::vector<Cell>* read)
        : values(stores),
          at(store),
          journal(changes),
          reads(read),
          first(std::uint32_t(stores[store].integer())),
          state(first) {}
    Expression::Context context() { return {&state, reads}; }
    ~Drawing() {
        if (state != first) store(values, at, Value(std::int32_t(state)), journal);
    }
};

void keepCells(const Program& program, std::vector<Cell>& cells) {
    std::erase_if(cells, [&](Cell cell) { return cell >= program.cellCount(); });
}

}  // namespace

void store(std::vector<Value>& values, std::size_t at, Value value, Journal* journal) {
    if (journal != nullptr) journal->push_back({at, std::move(values[at])});
    values[at] = std::move(value);
}

void takeBack(const Journal& journal, std::vector<Value>& values) {
    for (auto change = journal.rbegin(); change != journal.rend(); ++change)
        values[change->store] = change->before;
}

Outcome targetCell(const Program& program, const Statement& statement, std::size_t target,
                   const std::vector<Value>& values, Expression::Context context) {
    const Cell variable = statement.targets.at(target);
    if (target >= statement.elements.size() || !statement.elements[target])
        return {Value(std::int32_t(variable))};
    const Outcome index = statement.elements[target]->evaluate(values, context);
    if (!index) return index;
    const ArrayShape& shape = *program.array(variable);
    const std::int32_t at = index->ordinal();
    if (at < shape.low || at > shape.high)
        return {{}, Fault::ArrayIndex, std::uint32_t(variable), at};
    return {Value(std::int32_t(shape.first + Cell(std::int64_t(at) - shape.low)))};
}

bool copiesArray(const Program& program, const Statement& statement) {
    return statement.kind == Statement::Kind::Assign && statement.elements.empty() &&
           !statement.targets.empty() && program.array(statement.targets.front()) != nullptr;
}

Outcome assignedValue(const Program& program, const Statement& statement,
                      const std::vector<Value>& values, Expression::Context context, Cell* cell) {
    const Cell target = statement.targets.front();
    std::uint32_t random = 0;
    if (context.random == nullptr) {
        random = std::uint32_t(values[program.randomStore()].integer());
        context.random = &random;
    }
    std::optional<std::int32_t> index;
    if (statement.index) {
        const Outcome place = statement.index->evaluate(values, context);
        if (!place) return place;
        index = place->integer();
    }
    const Outcome place = targetCell(program, statement, 0, values, context);
    if (!place) return place;
    if (cell != nullptr) *cell = Cell(place->integer());
    const Outcome value = statement.value.evaluate(values, context);
    if (!value) return value;
    if (!index)
        return {converted(
            *value, target < program.variableCount() ? program.types[target] : value->type())};
    std::u32string characters = values[target].text();
    if (*index < 1 || std::size_t(*index) > characters.size()) return {{}, Fault::StringIndex};
    characters[std::size_t(*index) - 1] = value->character();
    return {Value::text(std::move(characters))};
}

CellUse cellUse(const Program& program, const Statement& statement,
                const std::vector<Value>& values) {
    CellUse use;
    std::uint32_t random = std::uint32_t(values[program.randomStore()].integer());
    const Expression::Context context{&random, &use.reads};
    const auto read = [&](const std::optional<Expression>& expression) {
        if (expression) expression->evaluate(values, context);
    };
    switch (statement.kind) {
        case Statement::Kind::Assign:
            read(statement.limit);
            read(statement.index);
            if (copiesArray(program, statement)) {
                for (const Cell array : {statement.value.postfix.front().value.integer(),
                                         std::int32_t(statement.targets.front())}) {
                    const ArrayShape& shape = *program.array(Cell(array));
                    std::vector<Cell>& cells =
                        Cell(array) == statement.targets.front() ? use.writes : use.reads;
                    for (std::size_t i = 0; i < shape.length(); ++i)
                        cells.push_back(shape.first + i);
                }
                break;
            }
            [[fallthrough]];
        case Statement::Kind::Read:
            for (std::size_t i = 0; i < statement.targets.size(); ++i)
                if (const Outcome cell = targetCell(program, statement, i, values, context))
                    use.writes.push_back(Cell(cell->integer()));
            if (statement.kind == Statement::Kind::Assign) read(statement.value);
            break;
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine:
            for (const OutputItem& item : statement.output) {
                read(item.value);
                read(item.width);
                read(item.decimals);
            }
            break;
        case Statement::Kind::Branch:
            read(statement.value);
            break;
        case Statement::Kind::Wait:
        case Statement::Kind::Jump:
        case Statement::Kind::End:
            break;
    }
    keepCells(program, use.reads);
    keepCells(program, use.writes);
    // An s[i] := c reads its string too, but is shown written.
    std::erase_if(use.reads, [&](Cell cell) {
        return std::find(use.writes.begin(), use.writes.end(), cell) != use.writes.end();
    });
    return use;
}

Outcome writeItems(const Statement& statement, const std::vector<Value>& values, std::string& text,
                   Expression::Context context) {
    for (const OutputItem& item : statement.output) {
        std::optional<Value> value;
        if (item.value) {
            const Outcome outcome = item.value->evaluate(values, context);
            if (!outcome) return outcome;
            value = *outcome;
        }
        std::optional<std::int32_t> field, decimals;
        for (auto [expression, number] :
             {std::pair{&item.width, &field}, std::pair{&item.decimals, &decimals}})
            if (*expression) {
                const Outcome outcome = (*expression)->evaluate(values, context);
                if (!outcome) return outcome;
                *number = outcome->integer();
            }
        text += value ? written(*value, field, decimals) : padded(item.text, field.value_or(0));
    }
    return {};
}

Performed perform(const Program& program, std::size_t position, std::vector<Value>& values,
                  std::vector<std::int32_t>& passes, Journal* journal, std::vector<Cell>* reads) {
    const Statement& statement = program.statements[position];
    Performed done;
    done.next = position + 1;
    Drawing drawing(values, program.randomStore(), journal, reads);
    switch (statement.kind) {
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine:
            done.failure = writeItems(statement, values, done.output, drawing.context());
            break;
        case Statement::Kind::Assign: {
            // A for's last value first: the counter's new one must not change it.
            if (statement.limit) {
                Outcome limit = statement.limit->evaluate(values, drawing.context());
                if (!limit) return failed(std::move(limit));
                store(values, statement.limitStore, std::move(limit.value), journal);
            }
            if (statement.loop && lastCount(statement, values)) {
                done.next = statement.jump;
                countPass(program, passes, *statement.loop,
                          program.loops[*statement.loop].decidesAfter);
                done.counted = true;
                break;
            }
            if (copiesArray(program, statement)) {
                const ArrayShape& to = *program.array(statement.targets.front());
                const ArrayShape& from =
                    *program.array(Cell(statement.value.postfix.front().value.integer()));
                for (std::size_t i = 0; i < to.length(); ++i)
                    if (!(values[to.first + i] == values[from.first + i]))
                        store(values, to.first + i, values[from.first + i], journal);
                done.assigned = true;
                break;
            }
            Cell cell = 0;
            Outcome value = assignedValue(program, statement, values, drawing.context(), &cell);
            if (!value) return failed(std::move(value));
            store(values, cell, std::move(value.value), journal);
            done.assigned = true;
            break;
        }
        case Statement::Kind::Branch: {
            const Outcome value = statement.value.evaluate(values, drawing.context());
            if (!value) return failed(value);
            done.condition = value->truth();
            if (!*done.condition) done.next = statement.jump;
            if (statement.loop) {
                countPass(program, passes, *statement.loop, *done.condition);
                done.counted = true;
            }
            break;
        }
        case Statement::Kind::Read:
        case Statement::Kind::Wait:
        case Statement::Kind::Jump:
        case Statement::Kind::End:
            break;
    }
    return done;
}

std::size_t pastJumps(const Program& program, std::size_t position) {
    // A jump is no step: the run goes on where it leads.
    while (position < program.statements.size() &&
           program.statements[position].kind == Statement::Kind::Jump)
        position = program.statements[position].jump;
    return position;
}

}  // namespace swapdemo
