#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

#include "run/Demonstration.h"

class QLabel;
class QPushButton;

namespace swapdemo {

class NumberBox;

// The dialog that plays the demonstrated program's keyboard: one box per variable the read names,
// each labelled with the variable's caption, that take only integer text, and OK, as tall as all
// the rows, which closes the dialog only when every box holds something.
class InputDialog : public QDialog {
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);

    // The read statement's input request: opens the dialog, modal to its window, with a row per
    // caption and the prompt's title, and returns at once; numbersGiven() tells what was typed,
    // one number per row, once the dialog closes.
    void ask(const InputPrompt& prompt);
    // The numbers the boxes held at the last attempt to close, 0 for text that is no number.
    const std::vector<std::int32_t>& typed() const { return typed_; }

    void done(int result) override;
    // Nothing rejects this dialog: there is no cancel, and Escape does not close it.
    void reject() override {}

signals:
    void numbersGiven(const std::vector<std::int32_t>& numbers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One row per caption, the boxes wide enough apart for the longest caption.
    void layOut(const InputPrompt& prompt);
    // Every request starts with empty boxes, whatever was typed last time.
    void resetForRequest();
    // The boxes' texts as numbers, 0 for text that is no number, into typed().
    void convertBoxes();
    // The close rule: the dialog may close only when no box is empty.
    bool allBoxesFilled() const;

    struct Row {
        QLabel* label;
        NumberBox* box;
    };
    std::vector<Row> rows_;
    std::size_t shownRows_ = 0;
    QPushButton* okButton_;
    std::vector<std::int32_t> typed_;
};

}  // namespace swapdemo
