#pragma once

#include <QFont>
#include <QWidget>

#include <cstdint>

#include "FlowchartPicture.h"

namespace swapdemo {

// The program's flowchart, painted, with the run's moment on it: the current block lit, the way
// a decision has just taken bold. A click on a block chooses its line. For a screen reader, the
// view's description is the current block: its kind, its text, and which way it went.
class FlowchartView : public QWidget {
    Q_OBJECT

public:
    explicit FlowchartView(QWidget* parent = nullptr);

    // Lays the program's main part out anew, or one of its routines; nothing lit.
    void setProgram(const Program& program, std::optional<std::size_t> routine = std::nullopt);
    // The routine whose chart is shown; none for the main part's.
    std::optional<std::size_t> routine() const { return routine_; }
    void showMoment(const FlowchartMoment& moment);
    const Flowchart& chart() const { return chart_; }
    const FlowchartMoment& moment() const { return moment_; }
    // "Решение: a > b, да"; empty when no block is current.
    QString currentDescription() const;
    // The current block's place in the view, empty when none.
    QRect currentBlock() const;
    // The chart drawn at scale times its own size, 1 unless fitted to a window; a click finds
    // its block at any scale.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The chart's own size, at scale 1.
    QSize chartSize() const { return {chart_.width, chart_.height}; }

    QSize sizeHint() const override;

signals:
    void lineChosen(std::int32_t line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Program* program_ = nullptr;
    std::optional<std::size_t> routine_;
    QFont font_;
    Flowchart chart_;
    FlowchartMoment moment_;
    double scale_ = 1.0;
};

}  // namespace swapdemo
