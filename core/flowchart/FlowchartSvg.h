#pragma once

#include <cstdint>
#include <string>

#include "flowchart/Flowchart.h"

namespace swapdemo {

// The flowchart as an SVG picture in black on white, for a worksheet: each block a group of
// its outline and its text, each way a line with an arrow head, a decision's ways labelled "да"
// and "нет". Blocks and ways carry what they are (data-shape, data-line, data-from, data-to,
// data-label), so that a picture can be checked against its program.
std::string flowchartSvg(const Flowchart& chart, const std::string& fontFamily,
                         std::int32_t fontPixels);

}  // namespace swapdemo
