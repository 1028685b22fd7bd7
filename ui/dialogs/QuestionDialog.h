#pragma once

#include <QDialog>

#include <optional>

#include "Notice.h"
#include "classroom/Quiz.h"

class QLabel;
class QPushButton;

namespace swapdemo {

class ValueBox;

// Question mode's dialog: the assignment, the question what its target will hold, one box with
// the input dialog's rules and OK. OK or Enter with a number gives the verdict, "Верно!" or the
// true value; Escape or the close box means "I don't know" and shows the true value too. The
// next OK, Enter or Escape closes it. A condition's question is answered by "Да" or "Нет" in the
// box's place. It opens over the console, clear of the cells and beside the listing.
class QuestionDialog : public QDialog {
    Q_OBJECT

public:
    // over: the part of the main window the dialog opens over.
    QuestionDialog(QWidget& over, QWidget* parent);

    // Opens the dialog, modal to its window, and returns at once; answered() tells the learner's
    // answer, none for "I don't know", once the dialog closes after the verdict.
    void ask(const Question& question);

    void done(int result) override;
    void reject() override;

signals:
    void answered(std::optional<swapdemo::Value> given);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void judge(std::optional<swapdemo::Value> given);
    // Closes the dialog after the verdict and hands the answer on.
    void finish();
    void place();

    QWidget& over_;
    QLabel* statement_;
    QLabel* question_;
    ValueBox* box_;
    QPushButton* yesButton_;
    QPushButton* noButton_;
    QPushButton* okButton_;
    QLabel* verdict_;
    Notice notice_;
    Question asked_{};
    std::optional<swapdemo::Value> given_;
    bool judged_ = false;
};

}  // namespace swapdemo
