#pragma once

class QLabel;
class QWidget;

namespace swapdemo {

class History;

// The score of question mode, "Верных ответов: 2 из 3", at the right end of the button strip,
// above the program's short line, once a run with questions has ended, until the next run begins.
class ScoreLine {
public:
    explicit ScoreLine(QWidget* strip);

    void show(const History& history);

private:
    QLabel* label_;
};

}  // namespace swapdemo
