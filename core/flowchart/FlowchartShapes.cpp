// What the flowchart's blocks and ways look like and say, for whatever draws them.

#include <algorithm>

#include "flowchart/Flowchart.h"

namespace swapdemo {

// Needs one shape per case, since a decision has no top left corner and starts at its top tip
// instead. For a block at (0, 0), 100 wide and 40 high, data gives (20,0) (100,0) (80,40) (0,40).
std::vector<FlowPoint> blockOutline(const FlowBlock& block) {
    const std::int32_t left = block.x, top = block.y, right = block.x + block.width,
                       bottom = block.y + block.height, middle = block.y + block.height / 2;
    // Half the height, so a preparation's slopes run at 45 degrees to its side tips; its width
    // must be at least its height or its top edge would turn back on itself.
    const std::int32_t slant = block.height / 2;
    switch (block.shape) {
        case BlockShape::Terminator:
        case BlockShape::Process:
        case BlockShape::Subroutine:
            return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        case BlockShape::Data:
            return {{left + slant, top}, {right, top}, {right - slant, bottom}, {left, bottom}};
        case BlockShape::Preparation:
            return {{left + slant, top},     {right - slant, top},   {right, middle},
                    {right - slant, bottom}, {left + slant, bottom}, {left, middle}};
        case BlockShape::Decision: {
            const std::int32_t centre = block.x + block.width / 2;
            return {{centre, top}, {right, middle}, {centre, bottom}, {left, middle}};
        }
    }
    return {};
}

std::vector<std::pair<FlowPoint, FlowPoint>> blockInnerLines(const FlowBlock& block) {
    if (block.shape != BlockShape::Subroutine) return {};
    const std::int32_t inset = subroutineInset(block), top = block.y,
                       bottom = block.y + block.height;
    // With x 10, width 100 and height 40 the inset is 10, so the sides stand at x 20 and 100.
    return {{{block.x + inset, top}, {block.x + inset, bottom}},
            {{block.x + block.width - inset, top}, {block.x + block.width - inset, bottom}}};
}

WayLabelPlace wayLabelPlace(const FlowWay& way, std::int32_t lineHeight) {
    // A line height of 16 gives 4; below 12 the floor of 2 keeps the text off the line.
    const std::int32_t space = std::max(lineHeight / 4, 2);
    // A case's way turns down from the line under its decision at its third point.
    if (way.way) {
        // A way with fewer than three points falls back to its last one; it must have at least
        // one.
        const FlowPoint turn = way.points[std::min<std::size_t>(2, way.points.size() - 1)];
        return {{turn.x + space, turn.y + lineHeight}, false};
    }
    const FlowPoint start = way.points.front();
    // A single point counts as its own next, so it is labelled like a way going straight down.
    const FlowPoint next = way.points.size() > 1 ? way.points[1] : start;
    // Leaving sideways, the label sits above the line: from (100, 50) with a space of 4 it ends at
    // (96, 46).
    if (next.x < start.x) return {{start.x - space, start.y - space}, true};
    if (next.x > start.x) return {{start.x + space, start.y - space}, false};
    return {{start.x + space, start.y + lineHeight}, false};
}

std::string blockKind(BlockShape shape) {
    switch (shape) {
        case BlockShape::Terminator:
            return "Начало или конец";
        case BlockShape::Data:
            return "Ввод или вывод";
        case BlockShape::Process:
            return "Действие";
        case BlockShape::Decision:
            return "Решение";
        case BlockShape::Preparation:
            return "Цикл for";
        case BlockShape::Subroutine:
            return "Вызов подпрограммы";
    }
    return {};
}

std::string wayLabel(const Flowchart& flowchart, const FlowWay& way) {
    if (way.way) return way.label;
    // A preparation's ways may carry a condition too, but stay unlabelled.
    if (!way.when || flowchart.blocks[way.from].shape != BlockShape::Decision) return {};
    return *way.when ? "да" : "нет";
}

}  // namespace swapdemo
