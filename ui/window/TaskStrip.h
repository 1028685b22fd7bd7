#pragma once

#include <functional>

#include "Panel.h"

class QFont;

namespace swapdemo {

class Commands;
class ElidedLabel;
class PaceChooser;
class ProgramChooser;
struct Program;

// The strip above the listing, laid out as the pace of an automatic run at the left end, the
// program's task in the middle, centred on the strip and cut short with "…" where it is longer
// than its room, and the choice of program at the right end.
class TaskStrip : public Panel {
    Q_OBJECT

public:
    // pace: told each new pace of an automatic run; commands: the keys the lists' tooltips name.
    TaskStrip(QWidget* parent, const QFont& font, std::function<void(int ms)> pace,
              const Commands& commands);

    PaceChooser* pace() const { return pace_; }
    ProgramChooser* chooser() const { return chooser_; }
    // The task of the program now shown.
    void showProgram(const Program& program);

private:
    PaceChooser* pace_;
    ElidedLabel* task_;
    ProgramChooser* chooser_;
};

}  // namespace swapdemo
