#include "ProgramChooser.h"

#include <QLabel>

#include <utility>

#include "ObjectNames.h"

namespace swapdemo {

ProgramChooser::ProgramChooser(std::vector<Program> programs, QWidget* parent)
    : QComboBox(parent), programs_(std::move(programs)) {
    setObjectName(names::programChooser);
    // A screen reader names a list by the label it is labelled by; the window shows no label,
    // so this one stays hidden, there only for the relation.
    auto* label = new QLabel(QStringLiteral("Программа"), parent);
    label->setObjectName(names::programChooserLabel);
    label->setBuddy(this);
    label->hide();
    setToolTip(QStringLiteral("Какую программу показать — до начала выполнения"));
    for (const Program& program : programs_) addItem(QString::fromStdString(program.description));
}

}  // namespace swapdemo
