/*
 * Measures, paints and saves flowcharts with Qt. Layout needs text sizes, so a QFontMetrics is
 * wrapped as FlowMetrics and given to the drawing code, which returns a chart of blocks and ways
 * in pixels. paintFlowchart() draws that chart for a moment of a run, lighting the current block
 * and the way it takes, and skips what lies outside the asked area. saveFlowchart() lays out all
 * the charts together and writes them as SVG text or, through the same painting with an empty
 * moment, as a PNG.
 */
#include "FlowchartPicture.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "Colors.h"
#include "Fonts.h"
#include "flowchart/FlowchartSvg.h"

namespace swapdemo {

namespace {

constexpr int lineWidth = 2;
constexpr int boldWidth = 5;

QPoint point(FlowPoint at) { return {at.x, at.y}; }

// The tip lies on the last point and the base is size back along the line. From (0,0) to (0,100)
// with size 12 the base is at y 88 and reaches 4.8 to each side. The minimum length of 1 avoids
// dividing by zero when both points coincide.
void paintArrowHead(QPainter& painter, FlowPoint from, FlowPoint to, int size) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::max(std::hypot(dx, dy), 1.0);
    const double ux = dx / length, uy = dy / length;
    const QPointF tip(to.x, to.y);
    const QPointF base = tip - QPointF(ux * size, uy * size);
    const QPointF side(-uy * size / 2.5, ux * size / 2.5);
    painter.drawPolygon(QPolygonF{tip, base + side, base - side});
}

}  // namespace

QFont flowchartFont() { return pixelFont(QStringLiteral("Tahoma"), 24, true); }

namespace {

// The function inside keeps a reference to the metrics, so the result must not outlive them; both
// callers hold them in a local variable during the layout.
FlowMetrics metricsOf(const QFontMetrics& metrics) {
    return {[&metrics](const std::string& text) {
                return metrics.horizontalAdvance(QString::fromStdString(text));
            },
            metrics.height()};
}

}  // namespace

// Block sizes come from this font, so painting needs the same one for the texts to fit.
Flowchart layOutFlowchart(const Program& program, const QFont& font,
                          std::optional<std::size_t> routine) {
    const QFontMetrics metrics(font);
    return drawFlowchart(program, metricsOf(metrics), routine);
}

void paintFlowchart(QPainter& painter, const Program& program, const Flowchart& chart,
                    const QFont& font, const FlowchartMoment& moment, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, QColor::fromRgb(colors::white));
    // A label or a pass reaches a line's height beyond what it belongs to.
    const QRect reach = area.adjusted(-font.pixelSize() * 4, -font.pixelSize() * 2,
                                      font.pixelSize() * 4, font.pixelSize() * 2);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QColor ink = QColor::fromRgb(colors::text);
    // The ways not taken first, so that the way taken is drawn over any part they share.
    std::vector<const FlowWay*> ways;
    for (const FlowWay& way : chart.ways) {
        QRect bounds;
        // Each point counts as a 1 by 1 rectangle, so a straight vertical or horizontal way still
        // has bounds that are not empty and can intersect.
        for (const FlowPoint& at : way.points) bounds |= QRect(at.x, at.y, 1, 1);
        if (bounds.intersects(reach)) ways.push_back(&way);
    }
    // Three answers: true for the way taken, false for one passed over, nullopt when the way
    // leaves another block or nothing is decided yet. A numbered way is compared with the chosen
    // number, otherwise its condition with the decision. With decided true, the current block's
    // "when true" way gives true and its "when false" way gives false.
    const auto taken = [&](const FlowWay& way) -> std::optional<bool> {
        if (!moment.current || way.from != *moment.current) return std::nullopt;
        if (way.way && moment.chosen) return *way.way == *moment.chosen;
        if (!moment.decided || !way.when) return std::nullopt;
        return *way.when == *moment.decided;
    };
    std::stable_sort(ways.begin(), ways.end(), [&](const FlowWay* a, const FlowWay* b) {
        // Unknown counts as not taken, and false sorts before true, so the taken way comes last.
        // The stable sort leaves the others in the chart's order.
        return taken(*a).value_or(false) < taken(*b).value_or(false);
    });
    for (const FlowWay* way : ways) {
        const std::optional<bool> went = taken(*way);
        // An empty optional is not equal to false, so an undecided way stays in full ink and only
        // a way passed over is dimmed.
        const QColor colour = went == false ? QColor::fromRgb(colors::dimmedLine) : ink;
        painter.setPen(QPen(colour, went == true ? boldWidth : lineWidth, Qt::SolidLine,
                            Qt::FlatCap, Qt::MiterJoin));
        QPolygon line;
        for (const FlowPoint& at : way->points) line << point(at);
        painter.drawPolyline(line);
        painter.setBrush(colour);
        painter.setPen(Qt::NoPen);
        // Needs at least two points in a way, since the arrow head takes its direction from the
        // last two.
        const std::size_t last = way->points.size() - 1;
        paintArrowHead(painter, way->points[last - 1], way->points[last],
                       metrics.height() / 2 + (went == true ? boldWidth : 0));
        const std::string label = wayLabel(chart, *way);
        if (label.empty()) continue;
        const WayLabelPlace place = wayLabelPlace(*way, metrics.height());
        const QString text = QString::fromStdString(label);
        // When the place marks the label's end, the text's width is taken off to find its start.
        // drawText() takes a baseline, so the descent is subtracted below to rest the text's lower
        // edge on the given y.
        const int x = place.endsAt ? place.at.x - metrics.horizontalAdvance(text) : place.at.x;
        painter.setPen(colour);
        painter.drawText(QPoint(x, place.at.y - metrics.descent()), text);
    }
    for (std::size_t i = 0; i < chart.blocks.size(); ++i) {
        const FlowBlock& block = chart.blocks[i];
        const QRect box(block.x, block.y, block.width, block.height);
        if (!box.intersects(reach)) continue;
        // An empty current equals no index, so without a moment no block is lit.
        const bool lit = moment.current == i;
        painter.setPen(QPen(ink, lit ? boldWidth - 1 : lineWidth));
        painter.setBrush(QColor::fromRgb(lit ? colors::highlightedLine : colors::white));
        if (block.shape == BlockShape::Terminator) {
            painter.drawRoundedRect(box, block.height / 2.0, block.height / 2.0);
        } else {
            QPolygon outline;
            for (const FlowPoint& at : blockOutline(block)) outline << point(at);
            painter.drawPolygon(outline);
        }
        for (const auto& [from, to] : blockInnerLines(block))
            painter.drawLine(point(from), point(to));
        painter.setPen(ink);
        painter.drawText(box, Qt::AlignCenter, QString::fromStdString(block.text));
        if (!block.loop) continue;
        const std::int32_t line = program.loops[*block.loop].line;
        // Passes are looked up by the loop's source line, not by its index. A loop with no entry,
        // or with a count of 0, gets no label.
        const auto pass = std::find_if(moment.passes.begin(), moment.passes.end(),
                                       [line](const auto& each) { return each.first == line; });
        if (pass == moment.passes.end() || pass->second <= 0) continue;
        // Above the block, right of the way coming in.
        QFont small = font;
        // Three quarters of the font, 24 giving 18, but not under 8 pixels.
        small.setPixelSize(std::max(font.pixelSize() * 3 / 4, 8));
        painter.setFont(small);
        painter.drawText(QPoint(block.x + block.width / 2 + metrics.height() / 3, block.y - 3),
                         QStringLiteral("проход %1").arg(pass->second));
        painter.setFont(font);
    }
    painter.restore();
}

std::optional<QString> saveFlowchart(const Program& program, const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    const QFont font = flowchartFont();
    const QFontMetrics metrics(font);
    const Flowchart chart = drawAllFlowcharts(program, metricsOf(metrics));
    if (ending == u"svg") {
        QFile file(path);
        const std::string svg = flowchartSvg(chart, font.family().toStdString(), font.pixelSize());
        // flush() pushes out buffered bytes, so a write error shows up here and not after success
        // has been reported.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(svg.data(), qint64(svg.size())) != qint64(svg.size()) || !file.flush())
            return QStringLiteral("не удалось записать %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (ending != u"png")
        return QStringLiteral("блок-схема сохраняется в файл .svg или .png, а не «%1»")
            .arg(QFileInfo(path).fileName());
    // A new QImage holds undefined pixels; passing its whole rectangle as the area makes
    // paintFlowchart() fill it with white first.
    QImage image(chart.width, chart.height, QImage::Format_RGB32);
    QPainter painter(&image);
    paintFlowchart(painter, program, chart, font, {}, image.rect());
    painter.end();
    if (!image.save(path, "PNG")) return QStringLiteral("не удалось записать %1").arg(path);
    return std::nullopt;
}

}  // namespace swapdemo
