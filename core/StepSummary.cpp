/*
 * Puts a step forward or back into one line of text by comparing the state before and after it.
 * The step's line comes first, then newly written values, then new console text; a step that
 * changed nothing gives an empty string. The caller must keep a copy of the state from before the
 * step.
 */
#include "StepSummary.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "Decimal.h"

namespace swapdemo {

namespace {

// Indexed by the Cell's number, so the order must match Cell's values.
constexpr std::string_view cellNames[] = {"X", "Y", "T"};

// The console's lines that are new or changed, joined by blanks.
std::string newConsoleText(const DemonstrationState& before, const DemonstrationState& after) {
    const std::vector<std::string>& now = after.consoleLines();
    std::string text;
    // A continued line counts as changed and is given whole, not just its added part.
    for (std::size_t i = sameLeadingLines(before.consoleLines(), now); i < now.size(); ++i)
        text += (text.empty() ? "" : " ") + now[i];
    return text;
}

bool sameCells(const DemonstrationState& before, const DemonstrationState& after) {
    return std::all_of(allCells.begin(), allCells.end(),
                       [&](Cell cell) { return before.cell(cell) == after.cell(cell); });
}

}  // namespace

std::string summarizeStep(const Program& program, const DemonstrationState& before,
                          const DemonstrationState& after) {
    const std::string screen = newConsoleText(before, after);
    // 0 means no highlight: if there was one before, the run has just ended and only the console
    // text is returned.
    const std::int32_t line = after.highlightedLine();
    // The run ended: the closing line says it all.
    if (line == 0) return before.highlightedLine() != 0 ? screen : std::string();
    if (line == before.highlightedLine() && screen.empty() && sameCells(before, after)) return {};
    std::string summary =
        "Строка " + std::to_string(line) + ": " + program.statementText(line) + ".";
    // A cell is named only if it is marked written, has a value and differs from before, so cells
    // merely read stay out.
    for (const Cell cell : allCells) {
        const CellState& state = after.cell(cell);
        if (state.mark == Mark::Written && state.value && state != before.cell(cell))
            summary += " " + std::string(cellNames[std::size_t(cell)]) + " равно " +
                       decimal(*state.value) + ".";
    }
    if (!screen.empty()) summary += " Экран: " + screen;
    return summary;
}

std::string summarizeBack(const Program& program, std::size_t nextStep) {
    // A position past the last statement has no line to name.
    if (nextStep >= program.statements.size()) return {};
    const std::int32_t line = program.statements[nextStep].line;
    if (line < 1 || std::size_t(line) > program.listing.size()) return {};
    return "Назад: строка " + std::to_string(line) + ", " + program.statementText(line);
}

}  // namespace swapdemo
