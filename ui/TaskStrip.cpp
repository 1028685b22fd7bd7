#include "TaskStrip.h"

#include <QLabel>

#include "ObjectNames.h"
#include "PaceChooser.h"
#include "Program.h"
#include "ProgramChooser.h"
#include "Widgets.h"

namespace swapdemo {

TaskStrip::TaskStrip(QWidget* page, const QFont& font, std::function<void(int ms)> pace) {
    Panel* strip = createPanel(names::taskStrip, {0, 0, 874, 27}, page);
    // The pace, in the free left end of the strip, clear of the task's text.
    pace_ = new PaceChooser(strip, std::move(pace));
    pace_->setGeometry(8, 3, 120, 21);
    task_ = createLabel(names::taskLabel, QString(), font, strip);
    task_->setGeometry(strip->clientRect());
    task_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The choice of program, in the free right end of the strip.
    chooser_ = new ProgramChooser(strip);
    chooser_->setGeometry(strip->clientRect().right() - 2 - 250 + 1, 3, 250, 21);
}

void TaskStrip::showProgram(const Program& program) {
    task_->setText(QString::fromStdString(program.task));
}

}  // namespace swapdemo
