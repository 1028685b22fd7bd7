/*
 * Holds one laid-out chart and the run's moment on it, and turns them into pixels, a spoken
 * description and clicks. setProgram replaces the chart and clears the moment; showMoment then
 * brings a new one, whose block index must belong to that chart. Blocks stay in the chart's own
 * units: what goes to the screen is multiplied by the scale, and what comes from it, clicks and
 * exposed rectangles, is divided by it.
 */
#include "FlowchartView.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "ObjectNames.h"

namespace swapdemo {

FlowchartView::FlowchartView(QWidget* parent) : QWidget(parent), font_(flowchartFont()) {
    setObjectName(names::flowchartView);
    setAccessibleName(QStringLiteral("Блок-схема"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FlowchartView::setProgram(const Program& program, std::optional<std::size_t> routine) {
    // Kept by address and read again at each paint, so the program must outlive its showing here.
    program_ = &program;
    routine_ = routine;
    chart_ = layOutFlowchart(program, font_, routine);
    moment_ = {};
    // After the layout, since the widget's size comes from the new chart's width and height; the
    // scale itself stays.
    setScale(scale_);
    setAccessibleDescription({});
    update();
}

void FlowchartView::showMoment(const FlowchartMoment& moment) {
    if (moment.current == moment_.current && moment.decided == moment_.decided &&
        moment.chosen == moment_.chosen && moment.passes == moment_.passes)
        return;
    moment_ = moment;
    // Only what is in sight is painted.
    update();
    const QString description = currentDescription();
    // A moment can differ in its loop passes alone; the description is then the same and nothing
    // is announced.
    if (description != accessibleDescription()) {
        setAccessibleDescription(description);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QString FlowchartView::currentDescription() const {
    if (!moment_.current) return {};
    const FlowBlock& block = chart_.blocks[*moment_.current];
    QString text = QString::fromStdString(blockKind(block.shape) + ": " + block.text);
    if (block.shape == BlockShape::Decision && moment_.decided)
        text += *moment_.decided ? QStringLiteral(", да") : QStringLiteral(", нет");
    if (moment_.chosen)
        for (const FlowWay& way : chart_.ways)
            if (way.from == *moment_.current && way.way == moment_.chosen)
                text += QStringLiteral(", ветвь ") + QString::fromStdString(way.label);
    return text;
}

QRect FlowchartView::currentBlock() const {
    if (!moment_.current) return {};
    const FlowBlock& block = chart_.blocks[*moment_.current];
    return QRectF(block.x * scale_, block.y * scale_, block.width * scale_, block.height * scale_)
        .toAlignedRect();
}

void FlowchartView::setScale(double scale) {
    scale_ = scale;
    setFixedSize(QSizeF(chart_.width * scale_, chart_.height * scale_).toSize());
    update();
}

QSize FlowchartView::sizeHint() const { return size(); }

void FlowchartView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (program_ == nullptr) return;
    painter.scale(scale_, scale_);
    // The exposed rectangle in chart units, widened by one on each side against rounding: at scale
    // 0.5, x 20 and width 100 become 40 and 200, then 39 and 202.
    paintFlowchart(
        painter, *program_, chart_, font_, moment_,
        QRectF(QPointF(event->rect().topLeft()) / scale_, QSizeF(event->rect().size()) / scale_)
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1));
}

void FlowchartView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = (event->position() / scale_).toPoint();
    for (const FlowBlock& block : chart_.blocks)
        if (block.line > 0 && QRect(block.x, block.y, block.width, block.height).contains(at)) {
            emit lineChosen(block.line);
            return;
        }
    QWidget::mousePressEvent(event);
}

}  // namespace swapdemo
