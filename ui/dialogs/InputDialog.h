#pragma once

#include <QDialog>

#include <cstdint>
#include <vector>

#include "run/Demonstration.h"

class QLabel;
class QPushButton;

namespace swapdemo {

class ValueBox;

// The dialog that plays the demonstrated program's keyboard: one box per variable the read names,
// each labelled with the variable's caption, that takes only what the variable's type takes, and
// OK, as tall as all the rows, which closes the dialog only when every box that must hold
// something does (a string's may stay empty, an empty line).
class InputDialog : public QDialog {
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);

    // The read statement's input request: opens the dialog, modal to its window, with a row per
    // caption and the prompt's title, and returns at once; valuesGiven() tells what was typed,
    // one value per row, once the dialog closes.
    void ask(const InputPrompt& prompt);
    // The values the boxes held at the last attempt to close, 0 for text that is no number.
    const std::vector<Value>& typed() const { return typed_; }

    void done(int result) override;
    // Nothing rejects this dialog: there is no cancel, and Escape does not close it.
    void reject() override {}

signals:
    void valuesGiven(const std::vector<Value>& values);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // One row per caption, the boxes wide enough apart for the longest caption.
    void layOut(const InputPrompt& prompt);
    // Every request starts with empty boxes, whatever was typed last time.
    void resetForRequest();
    // The boxes' texts as values of their types, into typed().
    void convertBoxes();
    // The close rule: the dialog may close only when no box that must hold something is empty.
    bool allBoxesFilled() const;

    struct Row {
        QLabel* label;
        ValueBox* box;
    };
    std::vector<Row> rows_;
    std::size_t shownRows_ = 0;
    QPushButton* okButton_;
    std::vector<Value> typed_;
};

}  // namespace swapdemo
