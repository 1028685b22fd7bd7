#include "ProgramChooser.h"

#include <QLabel>

#include "Lessons.h"
#include "ObjectNames.h"

namespace swapdemo {

ProgramChooser::ProgramChooser(QWidget* parent) : QComboBox(parent) {
    setObjectName(names::programChooser);
    // A screen reader names a list by the label it is labelled by; the window shows no label,
    // so this one stays hidden, there only for the relation.
    auto* label = new QLabel(QStringLiteral("Программа"), parent);
    label->setObjectName(names::programChooserLabel);
    label->setBuddy(this);
    label->hide();
    setToolTip(QStringLiteral("Какую программу показать — до начала выполнения"));
    for (std::size_t index = 0; index < lessonCount; ++index)
        addItem(QString::fromUtf8(lesson(index).description));
}

Program ProgramChooser::program(int index) const { return lessonProgram(std::size_t(index)); }

}  // namespace swapdemo
