#include "run/Machine.h"

#include <algorithm>

#include "run/Passes.h"
#include "values/Decimal.h"

namespace swapdemo {

namespace {

// A for's counter stands at the largest integer (the least, going down): its loop has had its
// last pass.
bool lastCount(const Statement& next, const std::vector<std::int32_t>& values) {
    const bool up = next.value.postfix.back().op == Expression::Op::Add;
    return values[next.targets.front()] == (up ? INT32_MAX : INT32_MIN);
}

Performed failed() {
    Performed done;
    done.dividedByZero = true;
    return done;
}

}  // namespace

bool writeItems(const Statement& statement, const std::vector<std::int32_t>& values,
                std::string& text) {
    for (const OutputItem& item : statement.output) {
        std::string shown = item.text;
        if (item.value) {
            const std::optional<std::int32_t> value = item.value->evaluate(values);
            if (!value) return false;
            shown = decimal(*value);
        }
        std::int32_t width = 0;
        if (item.width) {
            const std::optional<std::int32_t> value = item.width->evaluate(values);
            if (!value) return false;
            width = std::clamp(*value, 0, widestField);
        }
        const std::size_t length = characterCount(shown);
        if (length < std::size_t(width)) text.append(std::size_t(width) - length, ' ');
        text += shown;
    }
    return true;
}

Performed perform(const Program& program, std::size_t position, std::vector<std::int32_t>& values,
                  std::vector<std::int32_t>& passes) {
    const Statement& statement = program.statements[position];
    Performed done;
    done.next = position + 1;
    switch (statement.kind) {
        case Statement::Kind::Write:
        case Statement::Kind::WriteLine:
            done.dividedByZero = !writeItems(statement, values, done.output);
            break;
        case Statement::Kind::Assign: {
            // A for's last value first: the counter's new one must not change it.
            if (statement.limit) {
                const std::optional<std::int32_t> limit = statement.limit->evaluate(values);
                if (!limit) return failed();
                values.at(statement.limitStore) = *limit;
            }
            if (statement.loop && lastCount(statement, values)) {
                done.next = statement.jump;
                countPass(program, passes, *statement.loop,
                          program.loops[*statement.loop].decidesAfter);
                done.counted = true;
                break;
            }
            const std::optional<std::int32_t> value = statement.value.evaluate(values);
            if (!value) return failed();
            values[statement.targets.front()] = *value;
            done.assigned = true;
            break;
        }
        case Statement::Kind::Branch: {
            const std::optional<std::int32_t> value = statement.value.evaluate(values);
            if (!value) return failed();
            done.condition = *value != 0;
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
