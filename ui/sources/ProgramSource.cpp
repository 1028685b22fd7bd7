/*
 * Switches the demonstration between lessons and files on disk, and keeps the list, the recent
 * files and the file watch in step with what is shown. A lesson or file picked by the user must
 * pass the replace check before it reaches setProgram(); after that the followed path changes, and
 * then textRead() goes out, so that text() already answers for the new source. An empty followed
 * path means that a lesson is shown. Saves made outside come in through the follower and
 * checkFollowed(), which puts them off while a run is under way.
 */
#include "ProgramSource.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

#include <cstdio>

#include "LoadProgramFile.h"
#include "ProgramChooser.h"
#include "RefusalBox.h"
#include "RunUnderWay.h"
#include "lessons/Lessons.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// The lessons as files, installed beside the program on Windows and in its data folder
// elsewhere; in a build tree, the source's.
QString examplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    // The first of these folders that exists is taken; with none, the home folder serves.
    for (const QString& candidate : {program + QStringLiteral("/examples"),
                                     program + QStringLiteral("/../share/swapdemo/examples"),
                                     QStringLiteral(SWAPDEMO_SOURCE_EXAMPLES)})
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    return QDir::homePath();
}

}  // namespace

ProgramSource::ProgramSource(Demonstration& demonstration, ProgramChooser& chooser, QWidget& window)
    : demonstration_(demonstration), chooser_(chooser), window_(window) {
    chooser_.setRecentFiles(recent_.paths());
    chooser_.setBeforePopup([this] { showRecentFiles(); });
    connect(&chooser_, &QComboBox::activated, this, &ProgramSource::choose);
}

ProgramSource::~ProgramSource() = default;

bool ProgramSource::open(const QString& path) {
    if (!demonstration_.isIdle()) return false;
    // The list may already stand on the entry just picked; showCurrent() puts it back on the
    // program that stays.
    if (!mayReplace_(Replacing::ByChoice)) {
        showCurrent();
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QByteArray bytes;
    std::variant<Program, FileRefusal> loaded = loadProgramFile(absolute, bytes);
    if (auto* refusal = std::get_if<FileRefusal>(&loaded)) {
        refuse(absolute, *refusal, false);
        showCurrent();
        return false;
    }
    demonstration_.setProgram(std::move(std::get<Program>(loaded)));
    recent_.remember(absolute);
    chooser_.setRecentFiles(recent_.paths());
    // Must come before showCurrent() and textRead(): the first reads the followed path, and a
    // listener of the second may ask text() for it.
    follow(absolute, bytes);
    showCurrent();
    emit textRead();
    return true;
}

void ProgramSource::refuse(const QString& path, const FileRefusal& refusal, bool saved) {
    const std::string line = compilerMessage(QDir::toNativeSeparators(path).toStdString(), refusal);
    std::fprintf(stderr, "%s\n", line.c_str());
    // A file named on the command line is told over the window, not before it.
    if (!window_.isVisible()) window_.show();
    // Made at the first refusal and used again for later ones.
    if (box_ == nullptr) box_ = new RefusalBox(&window_);
    box_->tell(QFileInfo(path).fileName(), refusal, saved);
}

void ProgramSource::askForFile() {
    if (!demonstration_.isIdle()) {
        tellRunUnderWay(window_, QStringLiteral("открыть другую программу"));
        return;
    }
    const QString path = QFileDialog::getOpenFileName(
        &window_, QStringLiteral("Открыть программу"), startFolder(),
        QStringLiteral("Программы на Паскале (*.pas *.pp *.txt);;Все файлы (*)"));
    if (path.isEmpty() || !open(path)) showCurrent();
}

QString ProgramSource::startFolder() const {
    const QStringList recent = recent_.paths();
    // Just the newest file counts: if its folder is gone, older ones are not tried.
    if (!recent.isEmpty() && QFileInfo(recent.front()).dir().exists())
        return QFileInfo(recent.front()).absolutePath();
    return examplesFolder();
}

void ProgramSource::choose(int index) {
    if (const std::optional<std::size_t> lesson = chooser_.lessonAt(index)) {
        // A lesson's files are kept in a folder of the program's data, made when one is written.
        Program chosen = lessonProgram(*lesson);
        chosen.folder =
            (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/lesson-files")
                .toStdString();
        // The question comes first, so that a declined choice never reaches setProgram(). If
        // either says no, lesson_ and the followed file stay as they were.
        if (mayReplace_(Replacing::ByChoice) && demonstration_.setProgram(std::move(chosen))) {
            lesson_ = *lesson;
            // The empty path ends the following, which turns text() and showCurrent() to lesson_,
            // set just above.
            follow({}, {});
            emit textRead();
        }
        showCurrent();
        return;
    }
    if (QAction* command = chooser_.commandAt(index)) {
        // A command's entry stands for no program, so the list goes back to the shown one before
        // the command runs.
        showCurrent();
        command->trigger();
        return;
    }
    const QString path = chooser_.fileAt(index);
    if (path.isEmpty()) {
        askForFile();
        return;
    }
    // The list is cleaned as it opens, but a file can still vanish before its entry is picked.
    if (!QFileInfo::exists(path)) {
        recent_.forget(path);
        chooser_.setRecentFiles(recent_.paths());
        refuse(path, {0, 0, "файл не найден: его нет больше на месте, он убран из списка", {}},
               false);
        showCurrent();
        return;
    }
    open(path);
}

void ProgramSource::showRecentFiles() {
    if (recent_.forgetMissing()) chooser_.setRecentFiles(recent_.paths());
}

void ProgramSource::follow(const QString& path, const QByteArray& bytes) {
    follower_.follow(path);
    followedBytes_ = bytes;
    // A save still waiting for a run's end belonged to the file followed until now, so it is
    // dropped.
    pending_ = false;
}

void ProgramSource::runStateChanged() {
    if (pending_ && demonstration_.isIdle()) checkFollowed();
}

void ProgramSource::checkFollowed() {
    const QString followed = follower_.path();
    if (followed.isEmpty()) return;
    if (!demonstration_.isIdle()) {
        // Nothing is read during a run: however many saves come, one flag is left, and
        // runStateChanged() has the file read once, as it is by then.
        pending_ = true;
        return;
    }
    pending_ = false;
    QByteArray bytes;
    std::variant<Program, FileRefusal> loaded = loadProgramFile(followed, bytes);
    // The follower watches the folder too, so a change to a neighbouring file can also lead here;
    // equal bytes mean there is nothing new to show.
    if (bytes == followedBytes_) return;
    // Noted before the question is asked, so that a declined version is not asked about again at
    // the next signal.
    followedBytes_ = bytes;
    if (mayReplace_(Replacing::BySaveOutside)) show(followed, std::move(loaded));
}

void ProgramSource::takeFollowed() {
    const QString followed = follower_.path();
    if (followed.isEmpty() || !demonstration_.isIdle()) return;
    // Reads without comparing: a version declined in checkFollowed() already has its bytes noted
    // there, and a comparison would hide it.
    std::variant<Program, FileRefusal> loaded = loadProgramFile(followed, followedBytes_);
    show(followed, std::move(loaded));
}

void ProgramSource::show(const QString& followed, std::variant<Program, FileRefusal> loaded) {
    if (auto* program = std::get_if<Program>(&loaded))
        demonstration_.setProgram(std::move(*program));
    else
        refuse(followed, std::get<FileRefusal>(loaded), true);
    // Sent after a refusal too: text() then gives the faulty version's bytes, while the
    // demonstration keeps its earlier program.
    emit textRead();
}

ProgramSource::Text ProgramSource::text() const {
    if (!follower_.path().isEmpty())
        return {follower_.path(), QFileInfo(follower_.path()).fileName(), followedBytes_, {}};
    const Lesson& shown = lesson(lesson_);
    return {{}, QString::fromStdString(shown.file), QByteArray::fromStdString(shown.text), lesson_};
}

void ProgramSource::savedTo(const QString& path, const QByteArray& bytes) {
    recent_.remember(path);
    chooser_.setRecentFiles(recent_.paths());
    // With these bytes noted, the watcher's signal for this very save finds no difference in
    // checkFollowed() and changes nothing.
    follow(path, bytes);
    showCurrent();
}

void ProgramSource::showCurrent() {
    if (follower_.path().isEmpty())
        chooser_.showLesson(lesson_);
    else
        chooser_.showFile(follower_.path());
}

}  // namespace swapdemo
