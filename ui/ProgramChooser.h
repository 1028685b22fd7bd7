#pragma once

#include <QComboBox>

#include "Program.h"

namespace swapdemo {

// The choice of the program to demonstrate, by its short line; the default first. Offered while
// idle only: a run keeps its program.
class ProgramChooser : public QComboBox {
    Q_OBJECT

public:
    explicit ProgramChooser(QWidget* parent);

    // The program of an entry, read from its text when chosen.
    Program program(int index) const;
};

}  // namespace swapdemo
