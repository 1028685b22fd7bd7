#pragma once

// The grid of many cells in the memory panel: the room of the two rows of larger cells, four
// units to a row, each place a caption above its cell; rows at a fixed pitch, so that the grid
// always scrolls to a row's top.

#include <QRect>

#include "CellPlace.h"
#include "layout/CellFlow.h"

namespace swapdemo::grid {

inline constexpr QRect room(6, 28, 414, 180);
inline constexpr int units = 4;
inline constexpr int unitWidth = 96;
inline constexpr int unitGap = 4;
inline constexpr int width = units * unitWidth + (units - 1) * unitGap;
inline constexpr int pitch = 50;
inline constexpr int captionHeight = 18;
inline constexpr int cellHeight = 30;
inline constexpr int captionSize = 14;
inline constexpr int valueSize = 17;

// A place of the flow in the grid; inset, its units narrower to leave that much at each side.
inline CellGeometry geometry(const FlowPlace& place, int inset = 0) {
    const int unit = (width - 2 * inset - (units - 1) * unitGap) / units;
    const int left = inset + place.unit * (unit + unitGap);
    const int top = place.row * pitch;
    const int cellWidth = place.width * unit + (place.width - 1) * unitGap;
    return {
        {left, top}, {left, top + captionHeight, cellWidth, cellHeight}, valueSize, captionSize};
}

}  // namespace swapdemo::grid
