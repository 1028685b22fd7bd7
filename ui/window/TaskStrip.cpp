#include "TaskStrip.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>

#include "Commands.h"
#include "ElidedLabel.h"
#include "ObjectNames.h"
#include "PaceChooser.h"
#include "ProgramChooser.h"
#include "language/Program.h"
#include "run/DemonstrationState.h"

namespace swapdemo {

namespace {

// Each end of the strip is as wide as the program's list with its margin, so that the task
// between them stands centred on the whole strip.
constexpr int endWidth = 252;
constexpr QSize listSize(250, 21);
constexpr QSize paceSize(120, 21);
constexpr int paceIndent = 7;
// Detail mode's box after the pace, as far from it as the pace from the strip's edge.
constexpr QSize detailSize(endWidth - 3 * paceIndent - paceSize.width(), 21);

}  // namespace

TaskStrip::TaskStrip(QWidget* parent, const QFont& font, std::function<void(int ms)> pace,
                     Commands& commands, const DemonstrationState& state)
    : Panel(names::taskStrip, parent),
      pace_(new PaceChooser(this, std::move(pace))),
      detail_(new QCheckBox(QStringLiteral("Подробно"), this)),
      task_(new ElidedLabel(this)),
      chooser_(new ProgramChooser(this)) {
    setBevel(Bevel::Raised);
    task_->setObjectName(names::taskLabel);
    task_->setFont(font);
    task_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    task_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pace_->setFixedSize(paceSize);
    chooser_->setFixedSize(listSize);
    pace_->setToolTip(
        QStringLiteral("Темп автоматического выполнения: время между операторами — "
                       "%1 %2, %3 %4")
            .arg(commands.keys(Command::Slower), commands.action(Command::Slower)->text(),
                 commands.keys(Command::Faster), commands.action(Command::Faster)->text()));
    detail_->setObjectName(names::detailBox);
    detail_->setFixedSize(detailSize);
    commands.bind(detail_, Command::Detailed, [&state] { return state.isDetailed(); });
    chooser_->setToolTip(
        QStringLiteral("Какую программу показать — до начала выполнения; %1 %2")
            .arg(commands.keys(Command::OpenFile), commands.action(Command::OpenFile)->text()));

    // Inside the bevel: the pace a little in from the left, the list at the right, each 2 px
    // below the top; the task takes the strip's whole height between them.
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(1, 1, 1, 1);
    strip->setSpacing(0);
    auto* left = new QHBoxLayout;
    left->setContentsMargins(paceIndent, 2, paceIndent, 2);
    left->setSpacing(paceIndent);
    left->addWidget(pace_, 0, Qt::AlignTop);
    left->addWidget(detail_, 0, Qt::AlignTop);
    auto* right = new QHBoxLayout;
    right->setContentsMargins(endWidth - listSize.width() - 2, 2, 2, 2);
    right->addWidget(chooser_, 0, Qt::AlignTop);
    strip->addLayout(left);
    strip->addWidget(task_, 1);
    strip->addLayout(right);
}

void TaskStrip::showProgram(const Program& program) {
    task_->setText(QString::fromStdString(program.task));
}

void TaskStrip::mirror(const DemonstrationState& state) { detail_->setChecked(state.isDetailed()); }

}  // namespace swapdemo
