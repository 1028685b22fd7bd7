/*
 * Turns a laid out flowchart into one SVG document, built up as a string. The ways are written
 * first and the blocks after them, because SVG paints in document order and the blocks' white fill
 * then covers any line beneath. Outlines, inner lines and label places come from the shared shape
 * functions, so only the markup is decided here. Text from the chart and the font's name pass
 * through the escaping before they enter the markup.
 */
#include "flowchart/FlowchartSvg.h"

namespace swapdemo {

namespace {

// Works byte by byte, which leaves UTF-8 letters whole, as no byte of a multibyte character equals
// one of these four. Apostrophes can stay because the attributes here are in double quotes.
std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Fixed English words for the data-shape attribute, apart from the Russian ones blockKind gives to
// be read aloud.
std::string shapeName(BlockShape shape) {
    switch (shape) {
        case BlockShape::Terminator:
            return "terminator";
        case BlockShape::Data:
            return "data";
        case BlockShape::Process:
            return "process";
        case BlockShape::Decision:
            return "decision";
        case BlockShape::Preparation:
            return "preparation";
        case BlockShape::Subroutine:
            return "subroutine";
    }
    return {};
}

// Joins pairs in the form a points attribute takes: (0, 0) and (10, 5) become "0,0 10,5".
std::string points(const std::vector<FlowPoint>& line) {
    std::string text;
    for (const FlowPoint& point : line)
        text += (text.empty() ? "" : " ") + std::to_string(point.x) + "," + std::to_string(point.y);
    return text;
}

}  // namespace

std::string flowchartSvg(const Flowchart& chart, const std::string& fontFamily,
                         std::int32_t fontPixels) {
    const std::string width = std::to_string(chart.width), height = std::to_string(chart.height);
    // The view box equals the size, so one chart unit is one pixel. The marker's reference point
    // is its tip, which puts the arrow's end exactly on a way's last point; its size scales with
    // the stroke, 8 by 1.5 making 12 pixels.
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
        "\" font-family=\"" + escaped(fontFamily) + "\" font-size=\"" + std::to_string(fontPixels) +
        "\">\n"
        "<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" "
        "markerWidth=\"8\" markerHeight=\"8\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10 z\" "
        "fill=\"black\"/></marker></defs>\n"
        "<rect width=\"" +
        width + "\" height=\"" + height + "\" fill=\"white\"/>\n";
    for (const FlowWay& way : chart.ways) {
        const std::string label = wayLabel(chart, way);
        svg += "<polyline class=\"way\" data-from=\"" + std::to_string(way.from) + "\" data-to=\"" +
               std::to_string(way.to) + "\"" +
               (label.empty() ? "" : " data-label=\"" + escaped(label) + "\"") + " points=\"" +
               points(way.points) +
               "\" fill=\"none\" stroke=\"black\" stroke-width=\"1.5\" "
               "marker-end=\"url(#arrow)\"/>\n";
        if (label.empty()) continue;
        // The font's size stands in for the line height, so 16 pixels set a label 4 away from its
        // line.
        const WayLabelPlace place = wayLabelPlace(way, fontPixels);
        svg += "<text class=\"label\" x=\"" + std::to_string(place.at.x) + "\" y=\"" +
               std::to_string(place.at.y) + "\" text-anchor=\"" + (place.endsAt ? "end" : "start") +
               "\">" + escaped(label) + "</text>\n";
    }
    // The position in the list becomes the id, so data-from="3" on a way refers to block3.
    for (std::size_t i = 0; i < chart.blocks.size(); ++i) {
        const FlowBlock& block = chart.blocks[i];
        svg += "<g class=\"block\" id=\"block" + std::to_string(i) + "\" data-shape=\"" +
               shapeName(block.shape) + "\" data-line=\"" + std::to_string(block.line) + "\">";
        if (block.shape == BlockShape::Terminator) {
            // The outline has only square corners for a terminator, so a rect is used with its
            // radius at half the height, 20 for a height of 40.
            svg += "<rect x=\"" + std::to_string(block.x) + "\" y=\"" + std::to_string(block.y) +
                   "\" width=\"" + std::to_string(block.width) + "\" height=\"" +
                   std::to_string(block.height) + "\" rx=\"" + std::to_string(block.height / 2) +
                   "\"";
        } else {
            svg += "<polygon points=\"" + points(blockOutline(block)) + "\"";
        }
        // Closes the tag that either branch above left open.
        svg += " fill=\"white\" stroke=\"black\" stroke-width=\"1.5\"/>";
        for (const auto& [from, to] : blockInnerLines(block))
            svg += "<line x1=\"" + std::to_string(from.x) + "\" y1=\"" + std::to_string(from.y) +
                   "\" x2=\"" + std::to_string(to.x) + "\" y2=\"" + std::to_string(to.y) +
                   "\" stroke=\"black\" stroke-width=\"1.5\"/>";
        // Written last in the group so that the fill doesn't hide it, and centred both ways on the
        // block's middle.
        svg += "<text x=\"" + std::to_string(block.x + block.width / 2) + "\" y=\"" +
               std::to_string(block.y + block.height / 2) +
               "\" text-anchor=\"middle\" dominant-baseline=\"central\">" + escaped(block.text) +
               "</text></g>\n";
    }
    return svg + "</svg>\n";
}

}  // namespace swapdemo
