#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace swapdemo {

class Commands;
class Demonstration;
class Projector;
class ProgramSource;
class SideWindow;

// "Входные данные": a run's input a teacher writes once, in a window of its own beside the main
// window (side/SideWindow.h), opened and closed by its command (Ctrl+I, and a button on the
// editor's tab); it opens with the keyboard in its box, and closes giving it back. Each read of a
// run takes its values from it as from a text file, until it runs out (run/PreparedInput.h). The
// text is kept with the program: for a file, in a file beside it named after it ("урок.pas":
// "урок.input.txt"), written as the teacher types and taken away when the text is emptied; for a
// lesson, among the program's settings; and it comes back when the program is shown again. Built
// when it first opens.
class PreparedInputWindow : public QObject {
    Q_OBJECT

public:
    PreparedInputWindow(Demonstration& demonstration, ProgramSource& source, Commands& commands,
                        QWidget& window, QWidget& spare, Projector& projector);
    ~PreparedInputWindow() override;

    bool isOpen() const;
    void setOpen(bool open);
    // The text the runs read, as the window shows it.
    QString text() const { return text_; }
    // The text typed into the window: the runs read it from the next run on, and it is kept.
    void setText(const QString& text);
    // A file's text as the runs' input for the program shown, not kept beside it unless changed
    // (swapdemo FILE --input DATA); why it was not read, else none.
    std::optional<QString> takeFile(const QString& path);

private:
    void build();
    // The program shown is read anew: another program's text comes in.
    void programRead();
    // The text into the run and, when asked, into the window's box.
    void use(const QString& text, bool intoBox);
    // Writes the text where the program's is kept, once typing pauses.
    void keep();
    void tellWhere(const QString& failure = {});

    Demonstration& demonstration_;
    ProgramSource& source_;
    Commands& commands_;
    QWidget& window_;
    QWidget& spare_;
    Projector& projector_;
    QWidget* inputWindow_ = nullptr;
    SideWindow* side_ = nullptr;
    QPlainTextEdit* box_ = nullptr;
    QLabel* where_ = nullptr;
    QString text_;
    // Which program the text is the input of: its file's path, or its lesson's name.
    QString program_;
    QString keptFile_;
    QString lessonKey_;
    QTimer keeping_;
};

}  // namespace swapdemo
