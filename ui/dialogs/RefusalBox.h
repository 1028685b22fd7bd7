#pragma once

#include <QDialog>

#include "Notice.h"
#include "language/ProgramFile.h"

class QLabel;

namespace swapdemo {

class LineMark;

// "Программа не открыта": which file, where and why it cannot be shown, and the line itself in
// the listing's font with a mark under the column. A screen reader hears the message as the box
// opens. The program shown before stays.
class RefusalBox : public QDialog {
    Q_OBJECT

public:
    explicit RefusalBox(QWidget* parent);

    // Opens the box over its window and returns at once. saved: the file of the program shown,
    // saved with the fault, whose last good version stays.
    void tell(const QString& fileName, const FileRefusal& refusal, bool saved);

private:
    QLabel* text_;
    LineMark* line_;
    Notice notice_;
};

}  // namespace swapdemo
