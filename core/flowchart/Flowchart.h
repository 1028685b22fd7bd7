#pragma once

// The program's flowchart: a block for each statement in the shapes of the standard for
// program schemes, and the ways between them, laid out structurally: a sequence down one axis,
// an if's two branches side by side and joined below, a loop's way back on its left and its way
// out on its right, so that no two lines cross.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "language/Program.h"

namespace swapdemo {

enum class BlockShape {
    Terminator,   // the start and the end: a rectangle with rounded ends
    Data,         // a read or a write: a parallelogram
    Process,      // an assignment: a rectangle
    Decision,     // an if's, while's or until's condition: a diamond
    Preparation,  // a for's counter and bounds: a hexagon
    Subroutine,   // a procedure's or function's call, a predefined process: a rectangle with
                  // double sides
};

struct FlowPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const FlowPoint&) const = default;
};

struct FlowBlock {
    BlockShape shape = BlockShape::Process;
    std::string text;
    // The program's statements it stands for, by position: one, or a for's start, decision and
    // next value; the end's block stands for the program's end.
    std::vector<std::size_t> statements;
    std::int32_t line = 0;            // the listing's line of its statement; 0 for the start
    std::optional<std::size_t> loop;  // the loop a decision or a preparation decides
    std::int32_t x = 0, y = 0, width = 0, height = 0;
};

// A way from one block into another: a line through its points, its arrow at the last. A
// decision's or a preparation's ways out are taken when the condition is true or false; a
// case's, by their place among its labelled ways (one past them for "иначе"), each with its
// labels as written.
struct FlowWay {
    std::size_t from = 0;
    std::size_t to = 0;
    std::optional<bool> when;
    std::vector<FlowPoint> points;
    std::optional<std::size_t> way;
    std::string label;
};

// How wide a text is set in the listing's font, and how high a line of it, in pixels.
struct FlowMetrics {
    std::function<std::int32_t(const std::string&)> textWidth;
    std::int32_t lineHeight = 16;
};

struct Flowchart {
    std::vector<FlowBlock> blocks;
    std::vector<FlowWay> ways;
    std::int32_t width = 0;
    std::int32_t height = 0;
    // The block of each of the program's statements, by position; none for a jump.
    std::vector<std::optional<std::size_t>> blockOf;
};

// The flowchart of a program's main part, or of one of its routines, its top left corner at
// (0, 0). A routine's begins with its name and parameters, "fact(k)", and ends with its return,
// "возврат"; only its own statements have blocks.
Flowchart drawFlowchart(const Program& program, const FlowMetrics& metrics,
                        std::optional<std::size_t> routine = std::nullopt);

// The main part's flowchart and each routine's after it, side by side, tops level, in one.
Flowchart drawAllFlowcharts(const Program& program, const FlowMetrics& metrics);

// The routine a statement belongs to, by its position; none for the main part's.
std::optional<std::size_t> routineAt(const Program& program, std::size_t position);

// How far a subroutine's inner sides stand inside its outer ones.
inline std::int32_t subroutineInset(const FlowBlock& block) { return block.height / 4; }

// A block's outline, clockwise from its top left; a terminator's is its rectangle, drawn with
// ends rounded to half its height.
std::vector<FlowPoint> blockOutline(const FlowBlock& block);
// The lines drawn inside a block's outline, each from its first point to its second: a
// subroutine's inner sides; none for the other shapes.
std::vector<std::pair<FlowPoint, FlowPoint>> blockInnerLines(const FlowBlock& block);

// Where a decision's way out says "да" or "нет": beside its start, and whether the text ends
// there (on a way that leaves to the left) or begins there; a case's labels, where it turns down
// to its way.
struct WayLabelPlace {
    FlowPoint at;
    bool endsAt = false;
};
WayLabelPlace wayLabelPlace(const FlowWay& way, std::int32_t lineHeight);

// What a block is, as a screen reader says it: "Решение", "Действие", "Ввод или вывод",
// "Цикл for", "Начало или конец", "Вызов подпрограммы".
std::string blockKind(BlockShape shape);

// What a way out of a decision says: "да" or "нет", a case's labels; nothing for another way.
std::string wayLabel(const Flowchart& flowchart, const FlowWay& way);

}  // namespace swapdemo
