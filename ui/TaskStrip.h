#pragma once

#include <memory>

class QFont;
class QLabel;
class QWidget;

namespace swapdemo {

class History;
class ProgramChooser;
class ScoreLine;
struct Program;

// The strip above the listing: the program's task in the middle, the choice of program at the
// right end and, after a run with questions, the score at the left end.
class TaskStrip {
public:
    TaskStrip(QWidget* page, const QFont& font);
    ~TaskStrip();

    ProgramChooser* chooser() const { return chooser_; }
    // The task of the program now shown.
    void showProgram(const Program& program);
    void showScore(const History& history);

private:
    QLabel* task_;
    ProgramChooser* chooser_;
    std::unique_ptr<ScoreLine> score_;
};

}  // namespace swapdemo
