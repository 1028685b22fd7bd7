/*
 * Builds the spoken line for a step by comparing the state before it with the state after it.
 * summarizeStep first settles the ended run and the unchanged state, then appends the statement,
 * its sub-step, written cells, the decision taken and new console text, in that order. Each piece
 * brings its own leading blank, so any of them can be absent. summarizeBack needs only the program
 * and a position, since a step back announces no results.
 */
#include "classroom/StepSummary.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "values/Written.h"

namespace swapdemo {

namespace {

// The console's lines that are new or changed, joined by blanks.
std::string newConsoleText(const DemonstrationState& before, const DemonstrationState& after) {
    const std::vector<std::string>& now = after.consoleLines();
    std::string text;
    for (std::size_t i = sameLeadingLines(before.consoleLines(), now); i < now.size(); ++i)
        text += (text.empty() ? "" : " ") + now[i];
    return text;
}

// A differing number of cells is already a change, so the cells are then not compared.
bool sameCells(const DemonstrationState& before, const DemonstrationState& after) {
    return before.cellCount() == after.cellCount() && after.cellsChangedFrom(before).empty();
}

// After a loop's decision: the pass it begins, or the loop's end.
std::string passText(const Loop& loop, bool condition, const DemonstrationState& after) {
    // The loop ends when the condition equals decidesAfter: a loop deciding after its body stops
    // on true, one deciding before it stops on false.
    if (condition == loop.decidesAfter) return ", цикл закончен.";
    const std::vector<LoopPass>& passes = after.passes();
    // Searched from the back, so the latest pass recorded for this loop's line is the one told.
    const auto pass = std::find_if(passes.rbegin(), passes.rend(), [&loop](const LoopPass& shown) {
        return shown.line == loop.line;
    });
    return pass == passes.rend() ? "." : ", проход " + std::to_string(pass->pass) + ".";
}

}  // namespace

std::string summarizeStep(const Program& program, const DemonstrationState& before,
                          const DemonstrationState& after) {
    const std::string screen = newConsoleText(before, after);
    const std::int32_t line = after.highlightedLine();
    // The run ended: the closing line says it all.
    if (line == 0) return before.highlightedLine() != 0 ? screen : std::string();
    const std::optional<std::size_t> current = after.currentStatement();
    const std::optional<ShownExpression>& shown = after.shownExpression();
    if (current == before.currentStatement() && screen.empty() && sameCells(before, after) &&
        shown == before.shownExpression() && after.shownBranch() == before.shownBranch())
        return {};
    // A statement taken apart goes on: its line was said at its first sub-step.
    const bool goesOn = current == before.currentStatement() && before.shownExpression();
    std::string summary;
    if (!goesOn) {
        summary = "Строка " + std::to_string(line) + ":";
        if (current && *current < program.statements.size())
            summary += " " + program.statements[*current].text + ".";
    }
    if (shown) summary += " " + shown->text + ".";
    for (const Cell cell : after.cellsChangedFrom(before)) {
        // Ends the loop instead of skipping one cell, so it relies on the program's own cells
        // coming first in the list.
        if (cell >= program.cellCount()) break;
        const CellState& state = after.cell(cell);
        if (state.mark == Mark::Written && state.value)
            summary.append(" ")
                .append(program.caption(cell))
                .append(goesOn ? " получает " : " равно ")
                .append(readable(*state.value))
                .append(".");
    }
    if (const std::optional<ShownBranch>& branch = after.shownBranch();
        branch && branch != before.shownBranch() && current &&
        *current < program.statements.size()) {
        const Statement& decided = program.statements[*current];
        if (branch->selected) {
            summary += " Выбор по " + decided.condition + ": " + *branch->selected;
            // With two ways, way 0 or 1 names its label. Way 2 means no label matched: a third
            // entry in wayLines then marks an else, and without it the case is passed over.
            summary += branch->way < decided.ways.size()
                           ? ", выполняется ветвь " + decided.wayLabels[branch->way] + "."
                       : decided.wayLines.size() > decided.ways.size()
                           ? ", ни одна метка не подходит, выполняется else."
                           : ", ни одна метка не подходит, case пропускается.";
        } else {
            summary +=
                " Условие " + decided.condition + " — " + (branch->value ? "истина" : "ложь");
            // A loop's condition is told by its pass or its end; for an if, elseFirst of 0 means
            // there is no else to run.
            if (decided.loop)
                summary += passText(program.loops.at(*decided.loop), branch->value, after);
            else
                summary += branch->value            ? ", выполняется then."
                           : decided.elseFirst != 0 ? ", выполняется else."
                                                    : ", then пропускается.";
        }
    }
    if (!screen.empty()) summary += " Экран: " + screen;
    // Without the line prefix the first piece starts with a blank: " 47 mod 10." becomes "47 mod
    // 10."
    return summary.starts_with(' ') ? summary.substr(1) : summary;
}

std::string summarizeBack(const Program& program, std::size_t nextStep,
                          const std::optional<ShownExpression>& shown) {
    if (nextStep >= program.statements.size()) return {};
    const Statement& statement = program.statements[nextStep];
    // Lines count from 1, so the listing's size is itself a valid line. Testing below 1 first
    // keeps a negative line out of the unsigned cast.
    if (statement.line < 1 || std::size_t(statement.line) > program.listing.size()) return {};
    return "Назад: строка " + std::to_string(statement.line) + ", " + statement.text +
           (shown ? ": " + shown->text : std::string());
}

}  // namespace swapdemo
