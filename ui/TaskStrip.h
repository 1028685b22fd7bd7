#pragma once

#include <functional>

class QFont;
class QLabel;
class QWidget;

namespace swapdemo {

class PaceChooser;
class ProgramChooser;
struct Program;

// The strip above the listing: the pace of an automatic run at the left end, the program's task
// in the middle, the choice of program at the right end.
class TaskStrip {
public:
    // pace: told each new pace of an automatic run.
    TaskStrip(QWidget* page, const QFont& font, std::function<void(int ms)> pace);

    PaceChooser* pace() const { return pace_; }
    ProgramChooser* chooser() const { return chooser_; }
    // The task of the program now shown.
    void showProgram(const Program& program);

private:
    PaceChooser* pace_;
    QLabel* task_;
    ProgramChooser* chooser_;
};

}  // namespace swapdemo
