#pragma once

#include <QDialog>

#include <cstdint>

#include "Demonstration.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that plays the demonstrated program's keyboard: two boxes that take only integer
// text, and OK, which closes the dialog only when both boxes hold something.
class TFormInputXY : public QDialog {
    Q_OBJECT

public:
    explicit TFormInputXY(QWidget* parent = nullptr);

    // The read statement's input request: shows the dialog modally, returns what was typed.
    swapdemo::InputXY Request();

    void done(int result) override;
    // Nothing rejects this dialog: there is no cancel, and Escape does not close it.
    void reject() override {}

    std::int32_t x = 0;
    std::int32_t y = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void Edit1KeyPress(QLineEdit* Sender, char16_t& Key);
    void FormCloseQuery(bool& CanClose);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
};
