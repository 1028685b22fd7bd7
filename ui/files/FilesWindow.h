#pragma once

#include <QObject>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QWidget;

namespace swapdemo {

class Commands;
class Demonstration;
class Projector;
class SideWindow;
struct TextFile;

// "Файлы программы": the text files a run has opened, in a window of its own beside the main
// window (side/SideWindow.h), opened and closed by its command (Ctrl+L). A tab for each file a
// program has given a name: its lines, where the next read takes from in the read colour, what
// the last write added in the write colour, and a line that says so to a screen reader. While
// open it follows the run, step by step and back; a write adds its text, a step back takes it
// out, so a step costs what it changed. Built when it first opens.
class FilesWindow : public QObject {
    Q_OBJECT

public:
    FilesWindow(const Demonstration& demonstration, Commands& commands, QWidget& window,
                QWidget& spare, Projector& projector);
    ~FilesWindow() override;

    bool isOpen() const;
    void setOpen(bool open);
    // The run has moved on or back: its files are shown as they are now, while the window is
    // open.
    void refresh();

private:
    // What one tab shows of its file.
    struct Shown {
        QPlainTextEdit* text = nullptr;
        std::string name;
        int mode = -1;
        std::size_t bytes = 0;  // of the file's text, shown
        std::size_t position = 0;
        std::size_t writtenFrom = 0;  // where the last write began, in bytes
    };
    void build();
    void show(Shown& shown, const TextFile& file);

    const Demonstration& demonstration_;
    Commands& commands_;
    QWidget& window_;
    QWidget& spare_;
    Projector& projector_;
    QWidget* filesWindow_ = nullptr;
    SideWindow* side_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QLabel* none_ = nullptr;
    QLabel* told_ = nullptr;
    std::vector<Shown> shown_;  // by file slot
};

}  // namespace swapdemo
