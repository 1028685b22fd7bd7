#pragma once

#include <QComboBox>

#include <vector>

#include "Program.h"

namespace swapdemo {

// The choice of the program to demonstrate, by its description; the default first. Offered
// while idle only: a run keeps its program.
class ProgramChooser : public QComboBox {
    Q_OBJECT

public:
    ProgramChooser(std::vector<Program> programs, QWidget* parent);

    const Program& program(int index) const { return programs_.at(std::size_t(index)); }

private:
    std::vector<Program> programs_;
};

}  // namespace swapdemo
