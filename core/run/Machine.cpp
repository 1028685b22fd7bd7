#include "run/Machine.h"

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

Performed failed(Fault fault) {
    Performed done;
    done.fault = fault;
    return done;
}

}  // namespace

Outcome assignedValue(const Program& program, const Statement& statement,
                      const std::vector<Value>& values) {
    const Cell target = statement.targets.front();
    std::optional<std::int32_t> index;
    if (statement.index) {
        const Outcome place = statement.index->evaluate(values);
        if (!place) return place;
        index = place->integer();
    }
    const Outcome value = statement.value.evaluate(values);
    if (!value) return value;
    if (!index) return {converted(*value, program.types[target])};
    std::u32string characters = values[target].text();
    if (*index < 1 || std::size_t(*index) > characters.size()) return {{}, Fault::StringIndex};
    characters[std::size_t(*index) - 1] = value->character();
    return {Value::text(std::move(characters))};
}

Fault writeItems(const Statement& statement, const std::vector<Value>& values, std::string& text) {
    for (const OutputItem& item : statement.output) {
        std::optional<Value> value;
        if (item.value) {
            const Outcome outcome = item.value->evaluate(values);
            if (!outcome) return outcome.fault;
            value = *outcome;
        }
        std::optional<std::int32_t> field, decimals;
        for (auto [expression, number] :
             {std::pair{&item.width, &field}, std::pair{&item.decimals, &decimals}})
            if (*expression) {
                const Outcome outcome = (*expression)->evaluate(values);
                if (!outcome) return outcome.fault;
                *number = outcome->integer();
            }
        text += value ? written(*value, field, decimals) : padded(item.text, field.value_or(0));
    }
    return Fault::None;
}

Performed perform(const Program& program, std::size_t position, std::vector<Value>& values,
                  std::vector<std::int32_t>& passes) {
    const Statement& statement = program.statements[position];
    Performed done;
    done.next = position + 1;
    switch (statement.kind) {
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine:
            done.fault = writeItems(statement, values, done.output);
            break;
        case Statement::Kind::Assign: {
            // A for's last value first: the counter's new one must not change it.
            if (statement.limit) {
                const Outcome limit = statement.limit->evaluate(values);
                if (!limit) return failed(limit.fault);
                values.at(statement.limitStore) = *limit;
            }
            if (statement.loop && lastCount(statement, values)) {
                done.next = statement.jump;
                countPass(program, passes, *statement.loop,
                          program.loops[*statement.loop].decidesAfter);
                done.counted = true;
                break;
            }
            const Outcome value = assignedValue(program, statement, values);
            if (!value) return failed(value.fault);
            values[statement.targets.front()] = *value;
            done.assigned = true;
            break;
        }
        case Statement::Kind::Branch: {
            const Outcome value = statement.value.evaluate(values);
            if (!value) return failed(value.fault);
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
