#include "classroom/TraceColumns.h"

#include "classroom/Quiz.h"
#include "values/Decimal.h"
#include "values/Written.h"

namespace swapdemo {

std::vector<TracePlace> traceColumns(const Program& program, bool answers) {
    std::vector<TracePlace> columns{{TraceColumn::Line}, {TraceColumn::Statement}};
    if (!program.routines.empty()) columns.push_back({TraceColumn::Depth});
    for (Cell cell = 0; cell < program.variableCount(); ++cell)
        columns.push_back({TraceColumn::Variable, cell});
    // Each routine's own variables under its name: its value parameters, locals and result, of
    // the call under way after each step. A var parameter is its caller's variable, and has that
    // variable's column.
    for (std::size_t routine = 0; routine < program.routines.size(); ++routine) {
        const Routine& declared = program.routines[routine];
        for (std::size_t slot = 0; slot < declared.variables.names.size(); ++slot)
            if (!(slot < declared.parameters && declared.byReference[slot]) &&
                !declared.variables.arrays[slot])
                columns.push_back({TraceColumn::Variable, frameCell(routine, slot)});
    }
    columns.push_back({TraceColumn::Output});
    if (branches(program)) columns.push_back({TraceColumn::Condition});
    if (loops(program)) columns.push_back({TraceColumn::Pass});
    if (answers) columns.push_back({TraceColumn::Answer});
    return columns;
}

std::string traceHeader(const Program& program, TracePlace place) {
    switch (place.column) {
        case TraceColumn::Line:
            return "Строка";
        case TraceColumn::Statement:
            return "Оператор";
        case TraceColumn::Depth:
            return "Глубина";
        case TraceColumn::Variable: {
            if (!isFrameCell(place.variable)) return program.caption(place.variable);
            const FrameSlot slot = frameSlot(place.variable);
            const Routine& routine = program.routines[slot.routine];
            return routine.name + ": " +
                   (routine.isFunction() && slot.slot == routine.resultSlot()
                        ? "результат"
                        : routine.variables.names[slot.slot]);
        }
        case TraceColumn::Output:
            return "Экран";
        case TraceColumn::Condition:
            // A case's rows show the value it selects by.
            return std::any_of(program.statements.begin(), program.statements.end(),
                               [](const Statement& statement) {
                                   return statement.kind == Statement::Kind::Select;
                               })
                       ? "Условие, выбор"
                       : "Условие";
        case TraceColumn::Pass:
            return "Проход";
        case TraceColumn::Answer:
            break;
    }
    return "Ответ";
}

namespace {

// What a step gave an array's elements: "a[4] = 7", several "; " apart; nothing where it gave none.
std::string changedElements(const Program& program, const HistoryStep& step, Cell array) {
    // A copy of a whole array is told in a few of its elements.
    constexpr std::size_t toldElements = 5;
    std::string text;
    std::size_t told = 0;
    // The step's elements may belong to several arrays, while a column tells of one, so the others
    // are passed over before counting.
    for (const auto& [cell, value] : step.elements) {
        if (program.arrayOf(cell) != array) continue;
        // Counted before the text is added: the sixth match ends it, so a copy of ten elements
        // shows five and then "; …".
        if (++told > toldElements) return text + "; …";
        text += (text.empty() ? "" : "; ") + program.caption(cell) + " = " + readable(value);
    }
    return text;
}

}  // namespace

std::string traceText(const Program& program, const HistoryStep& step, TracePlace place) {
    const Statement& statement = program.statements[step.position];
    switch (place.column) {
        case TraceColumn::Line:
            return decimal(statement.line);
        case TraceColumn::Statement:
            // A call and a return say what they did, "вызов fact(3)", "fact вернула 6"; a
            // statement taken apart carries its chain: "b := n div 10 mod 10: 472 div 10 mod 10
            // = 47 mod 10 = 7".
            if (!step.call.empty()) return step.call;
            return statement.text + (step.chain.empty() ? "" : ": " + step.chain);
        case TraceColumn::Depth:
            return decimal(std::int32_t(step.depth));
        case TraceColumn::Variable: {
            if (isFrameCell(place.variable)) {
                // Empty outside a call of its routine.
                const FrameSlot slot = frameSlot(place.variable);
                if (step.routineAfter != slot.routine) return {};
                const std::optional<Value>& value = step.frameAfter.at(slot.slot);
                return value ? readable(*value) : "?";
            }
            if (program.array(place.variable) != nullptr)
                return changedElements(program, step, place.variable);
            const std::optional<Value>& value = step.after.at(place.variable);
            return value ? readable(*value) : "?";
        }
        case TraceColumn::Output:
            return step.output;
        case TraceColumn::Condition:
            if (!step.selected.empty()) return step.selected;
            if (!step.condition) return {};
            return *step.condition ? "истина" : "ложь";
        case TraceColumn::Pass:
            return step.pass > 0 ? decimal(step.pass) : std::string();
        case TraceColumn::Answer:
            break;
    }
    std::string answers;
    for (const QuizAnswer& answer : step.answers)
        answers += (answers.empty() ? "" : "; ") + answerText(answer);
    return answers;
}

}  // namespace swapdemo
