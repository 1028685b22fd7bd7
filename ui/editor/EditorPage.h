#pragma once

#include <QWidget>

#include "Notice.h"

class QLabel;
class QPushButton;

namespace swapdemo {

class CodeEditor;
class Commands;

// The editor's tab: the program's text, under it what the check found (said to a screen reader
// as well), then the buttons that show and save the text, and how its file is written.
class EditorPage : public QWidget {
    Q_OBJECT

public:
    explicit EditorPage(Commands& commands);

    CodeEditor& editor() const { return *editor_; }
    // What the check found, or why the text only reads; said when it changes.
    void tell(const QString& message);
    QString message() const;
    // The program's file, or where the text came from, and how it is written.
    void setOrigin(const QString& origin);

private:
    CodeEditor* editor_;
    QLabel* message_;
    QLabel* origin_;
    Notice notice_;
};

}  // namespace swapdemo
