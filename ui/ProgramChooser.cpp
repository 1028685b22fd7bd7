#include "ProgramChooser.h"

#include <utility>

#include "ObjectNames.h"

namespace swapdemo {

ProgramChooser::ProgramChooser(std::vector<Program> programs, QWidget* parent)
    : QComboBox(parent), programs_(std::move(programs)) {
    setObjectName(names::programChooser);
    setAccessibleName(QStringLiteral("Программа"));
    setToolTip(QStringLiteral("Какую программу показать — до начала выполнения"));
    for (const Program& program : programs_) addItem(QString::fromStdString(program.description));
}

}  // namespace swapdemo
