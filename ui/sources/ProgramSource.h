#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

#include "FileFollower.h"
#include "RecentFiles.h"
#include "language/ProgramFile.h"

class QWidget;

namespace swapdemo {

class Demonstration;
class ProgramChooser;
class RefusalBox;

// Where the program shown comes from, while no run is under way: the lessons we ship, or a
// teacher's file, opened from the list (a recent file, or its last entry's file dialog), by path
// (the command line, a drop, Ctrl+O's dialog). While a file's program is shown, the file is
// followed: a saved version is shown at once when no run is under way, else when the run ends; a
// version with a fault is told once, and the last good one stays.
class ProgramSource : public QObject {
    Q_OBJECT

public:
    // What the program shown was read from: a followed file's path and its bytes as last read,
    // or, with no path, a lesson's file name and text.
    struct Text {
        QString path;
        QString name;
        QByteArray bytes;
        std::optional<std::size_t> lesson;
    };
    // Why the program shown is about to be replaced from outside the editor: a choice of the
    // list, a file opened or dropped; or the followed file saved by another program.
    enum class Replacing { ByChoice, BySaveOutside };

    ProgramSource(Demonstration& demonstration, ProgramChooser& chooser, QWidget& window);
    ~ProgramSource() override;

    // Opens a file's program; a file that cannot be shown is told in a box and on standard error,
    // and the program shown stays. False when it was not opened.
    bool open(const QString& path);
    // The file dialog, while no run is under way.
    void askForFile();
    // A run began or ended: a version saved during the run is shown once it has ended.
    void runStateChanged();
    // The file dialog's starting folder: the last file's, else the examples'.
    QString startFolder() const;
    // The followed file's path; empty while a lesson is shown.
    QString followedFile() const { return follower_.path(); }
    Text text() const;
    // Asked before the program shown is replaced: false keeps it, and the followed file's version
    // saved outside is then taken as seen, until takeFollowed().
    void setReplaceCheck(std::function<bool(Replacing)> mayReplace) {
        mayReplace_ = std::move(mayReplace);
    }
    // The followed file's version as it is now, shown and read anew, while no run is under way.
    void takeFollowed();
    // The program's text was saved to a file from the window: the file is followed and
    // remembered from now on, this version of it already seen.
    void savedTo(const QString& path, const QByteArray& bytes);

signals:
    // The program shown was read anew: a lesson, a file, or a version of the followed file saved
    // outside, with a fault or not.
    void textRead();

private:
    void choose(int index);
    void refuse(const QString& path, const FileRefusal& refusal, bool saved);
    // The recent files into the list, the gone ones left out.
    void showRecentFiles();
    void follow(const QString& path, const QByteArray& bytes);
    // The followed file was saved: its new version is shown when no run is under way.
    void checkFollowed();
    void showCurrent();
    // The followed file's version just read, shown or told as refused.
    void show(const QString& followed, std::variant<Program, FileRefusal> loaded);

    Demonstration& demonstration_;
    ProgramChooser& chooser_;
    QWidget& window_;
    RecentFiles recent_;
    RefusalBox* box_ = nullptr;
    FileFollower follower_{[this] { checkFollowed(); }};
    std::size_t lesson_ = 0;    // the lesson shown while no file is followed
    QByteArray followedBytes_;  // the followed file's version last read, good or not
    bool pending_ = false;      // a good version saved during a run waits for its end
    std::function<bool(Replacing)> mayReplace_ = [](Replacing) { return true; };
};

}  // namespace swapdemo
