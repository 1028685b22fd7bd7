#pragma once

#include <QDialog>

#include <cstdint>

#include "Demonstration.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace swapdemo {
class NumberBox;
}

namespace swapdemo {

// The dialog that plays the demonstrated program's keyboard: two boxes that take only integer
// text, and OK, which closes the dialog only when both boxes hold something.
class InputDialog : public QDialog {
    Q_OBJECT

public:
    explicit InputDialog(QWidget* parent = nullptr);

    // The read statement's input request: shows the dialog modally, returns what was typed.
    TypedNumbers request();
    // The numbers the boxes held at the last attempt to close, 0 for text that is no number.
    TypedNumbers typed() const { return typed_; }

    void done(int result) override;
    // Nothing rejects this dialog: there is no cancel, and Escape does not close it.
    void reject() override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Every request starts with two empty boxes, whatever was typed last time.
    void resetForRequest();
    // The boxes' texts as numbers, 0 for text that is no number, into typed().
    void convertBoxes();
    // The close rule: the dialog may close only when neither box is empty.
    bool bothBoxesFilled() const;

    QLabel* xLabel_;
    QLabel* yLabel_;
    NumberBox* xBox_;
    NumberBox* yBox_;
    QPushButton* okButton_;
    TypedNumbers typed_;
};

}  // namespace swapdemo
