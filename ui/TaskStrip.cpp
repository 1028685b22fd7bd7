#include "TaskStrip.h"

#include <QLabel>

#include "ObjectNames.h"
#include "Program.h"
#include "ProgramChooser.h"
#include "ScoreLine.h"
#include "Widgets.h"

namespace swapdemo {

TaskStrip::TaskStrip(QWidget* page, const QFont& font) {
    Panel* strip = createPanel(names::taskStrip, {0, 0, 874, 27}, page);
    task_ = createLabel(names::taskLabel, QString(), font, strip);
    task_->setGeometry(strip->clientRect());
    task_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The choice of program, in the free right end of the strip.
    chooser_ = new ProgramChooser(strip);
    chooser_->setGeometry(strip->clientRect().right() - 2 - 250 + 1, 3, 250, 21);
    score_ = std::make_unique<ScoreLine>(strip);
}

TaskStrip::~TaskStrip() = default;

void TaskStrip::showProgram(const Program& program) {
    task_->setText(QString::fromStdString(program.task));
}

void TaskStrip::showScore(const History& history) { score_->show(history); }

}  // namespace swapdemo
