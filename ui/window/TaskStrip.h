#pragma once

#include <functional>

#include "Panel.h"

class QCheckBox;
class QFont;

namespace swapdemo {

class Commands;
class ElidedLabel;
class PaceChooser;
class ProgramChooser;
class DemonstrationState;
struct Program;

// The strip above the listing, laid out as the pace of an automatic run and the detail mode's
// box at the left end, the program's task in the middle, centred on the strip and cut short with
// "…" where it is longer than its room, and the choice of program at the right end.
class TaskStrip : public Panel {
    Q_OBJECT

public:
    // pace: told each new pace of an automatic run; commands: the keys the lists' tooltips name,
    // and detail mode's.
    TaskStrip(QWidget* parent, const QFont& font, std::function<void(int ms)> pace,
              Commands& commands, const DemonstrationState& state);

    PaceChooser* pace() const { return pace_; }
    QCheckBox* detail() const { return detail_; }
    ProgramChooser* chooser() const { return chooser_; }
    // The task of the program now shown.
    void showProgram(const Program& program);
    // Detail mode's box checked while it is on.
    void mirror(const DemonstrationState& state);

private:
    PaceChooser* pace_;
    QCheckBox* detail_;
    ElidedLabel* task_;
    ProgramChooser* chooser_;
};

}  // namespace swapdemo
