#pragma once

#include <QStringList>
#include "ChooserBox.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace swapdemo {

// The choice of the program to demonstrate: the lessons by their short lines, the default first,
// under the names of their units, then the files opened most recently, by name (with as much of
// their folders as tells two of a name apart), then the entries of commands such as editing the
// program, then "Открыть файл…". Offered while idle only: a run keeps its program.
class ProgramChooser : public ChooserBox {
    Q_OBJECT

public:
    explicit ProgramChooser(QWidget* parent);

    // An entry that triggers a command, after the recent files.
    void addCommandEntry(const QString& text, QAction* command);
    // The recent files' entries, by path, the most recent first.
    void setRecentFiles(const QStringList& paths);
    // Told just before the list opens.
    void setBeforePopup(std::function<void()> beforePopup) {
        beforePopup_ = std::move(beforePopup);
    }
    void showPopup() override;
    // What an entry stands for: a lesson by its place, a file by its path, or neither for the
    // last entry, which opens a file.
    std::optional<std::size_t> lessonAt(int index) const;
    QString fileAt(int index) const;
    // The command an entry triggers; none for an entry of a program.
    QAction* commandAt(int index) const;
    // The entry of the program shown: a lesson's or a recent file's.
    void showLesson(std::size_t lesson);
    void showFile(const QString& path);

private:
    std::function<void()> beforePopup_;
    // Where the entries of commands begin.
    int firstCommandEntry() const { return count() - 1 - int(commands_.size()); }

    std::vector<QAction*> commands_;
    bool unitsShown_ = false;  // the list's view heads each unit with its name
};

}  // namespace swapdemo
