#pragma once

// The flowchart drawn: laid out in the listing's font, painted for the window and for a PNG,
// and saved as SVG or PNG.

#include <QFont>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "flowchart/Flowchart.h"

class QPainter;

namespace swapdemo {

// The listing's font, in which the flowchart's texts are set.
QFont flowchartFont();

// The main part's flowchart, or a routine's, laid out in a font.
Flowchart layOutFlowchart(const Program& program, const QFont& font,
                          std::optional<std::size_t> routine = std::nullopt);

// What a picture of a run shows beyond the chart: the current block, the way out of it that a
// decision has just taken (the other drawn faint), and each loop's pass, by its line.
struct FlowchartMoment {
    std::optional<std::size_t> current;
    std::optional<bool> decided;
    std::optional<std::size_t> chosen;  // a case's way taken, as its ways out count them
    std::vector<std::pair<std::int32_t, std::int32_t>> passes;  // a loop's line and its pass
};

// Black on white whatever the desktop's palette, the current block on the listing's yellow; only
// what reaches into area.
void paintFlowchart(QPainter& painter, const Program& program, const Flowchart& chart,
                    const QFont& font, const FlowchartMoment& moment, const QRect& area);

// Saves the program's flowcharts, the main part's and each routine's side by side, as the path's
// ending says, .svg or .png; on failure, says why.
std::optional<QString> saveFlowchart(const Program& program, const QString& path);

}  // namespace swapdemo
