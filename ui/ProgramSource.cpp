/*
 * Decides which program the demonstration holds: a built-in lesson, or a file that comes from the
 * chooser, the open dialog, a drop or a caller's path. Files chosen in these ways go through open,
 * which reads and checks the file, hands the program over, then records the path as recent and as
 * followed. Choosing a lesson clears the followed path, so an empty follower_.path() means that
 * lesson_ is current, and showCurrent sets the chooser by that rule. checkFollowed reloads the
 * followed file when its bytes differ; during a run it only sets pending_, and runStateChanged
 * tries again once idle.
 */
#include "ProgramSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "Demonstration.h"
#include "Lessons.h"
#include "ProgramChooser.h"
#include "RefusalBox.h"

namespace swapdemo {

namespace {

const QString recentKey = QStringLiteral("recentFiles");
constexpr qsizetype recentCount = 5;

// The program's one setting, the recent files: in the user's configuration folder, or on
// Windows in the user's part of the registry.
std::unique_ptr<QSettings> settings() {
    // Each caller gets a fresh object that lives to the end of its expression; destroying it
    // writes a changed value out.
    return std::make_unique<QSettings>(QStringLiteral("swapdemo"), QStringLiteral("swapdemo"));
}

// The lessons as files, installed beside the program on Windows and in its data folder
// elsewhere; in a build tree, the source's.
QString examplesFolder() {
    const QString program = QCoreApplication::applicationDirPath();
    // The first folder that exists wins, so installed examples come before the source's, and the
    // home folder is the last resort.
    for (const QString& candidate : {program + QStringLiteral("/examples"),
                                     program + QStringLiteral("/../share/swapdemo/examples"),
                                     QStringLiteral(SWAPDEMO_SOURCE_EXAMPLES)})
        if (QFileInfo(candidate).isDir()) return QDir::cleanPath(candidate);
    return QDir::homePath();
}

// The first local file a drag carries.
QString droppedFile(const QMimeData* data) {
    if (data == nullptr) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

ProgramSource::ProgramSource(Demonstration& demonstration, ProgramChooser& chooser, QWidget& window)
    : demonstration_(demonstration), chooser_(chooser), window_(window) {
    chooser_.setRecentFiles(recentFiles());
    // activated comes from the user's choice only, so showCurrent can move the selection without
    // calling choose again.
    connect(&chooser_, &QComboBox::activated, this, &ProgramSource::choose);
    window_.setAcceptDrops(true);
    window_.installEventFilter(this);
}

ProgramSource::~ProgramSource() = default;

// Returns false without a message during a run or a statement. A refused file leaves the program,
// the recent list and the followed file as they were.
bool ProgramSource::open(const QString& path) {
    if (!demonstration_.isIdle() || demonstration_.isInStatement()) return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QByteArray bytes;
    FileRefusal refusal;
    std::optional<Program> program = read(absolute, bytes, refusal);
    if (!program) {
        refuse(absolute, refusal, false);
        showCurrent();
        return false;
    }
    demonstration_.setProgram(std::move(*program));
    // remember refills the chooser's list and follow sets the path that showCurrent reads, so both
    // come before it.
    remember(absolute);
    follow(absolute, bytes);
    showCurrent();
    return true;
}

// The bytes are handed back even when programFromFile refuses them, and stay untouched when the
// file is missing or cannot be opened. checkFollowed relies on this to tell a new failure from one
// already reported.
std::optional<Program> ProgramSource::read(const QString& path, QByteArray& bytes,
                                           FileRefusal& refusal) {
    const QFileInfo info(path);
    QFile file(path);
    if (!info.exists()) {
        refusal = {0, 0, "файл не найден", {}};
        return std::nullopt;
    }
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        refusal = {0, 0, "файл не удаётся прочитать", {}};
        return std::nullopt;
    }
    // Enough to tell a file over the limit, and no more.
    bytes = file.read(qint64(largestProgramFile) + 1);
    // A failed read can look like a short file, so the error is asked for separately.
    if (file.error() != QFileDevice::NoError) {
        refusal = {0, 0, "файл не удаётся прочитать", {}};
        return std::nullopt;
    }
    std::variant<Program, FileRefusal> result =
        programFromFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                        info.fileName().toStdString());
    if (auto* refused = std::get_if<FileRefusal>(&result)) {
        refusal = std::move(*refused);
        return std::nullopt;
    }
    return std::move(std::get<Program>(result));
}

void ProgramSource::refuse(const QString& path, const FileRefusal& refusal, bool saved) {
    const std::string line = compilerMessage(QDir::toNativeSeparators(path).toStdString(), refusal);
    std::fprintf(stderr, "%s\n", line.c_str());
    // A file named on the command line is told over the window, not before it.
    if (!window_.isVisible()) window_.show();
    // Made at the first refusal and used again for later ones; the window, as its parent, deletes
    // it.
    if (box_ == nullptr) box_ = new RefusalBox(&window_);
    box_->tell(QFileInfo(path).fileName(), refusal, saved);
}

bool ProgramSource::handleKey(const QKeyEvent& event) {
    // The key counts as handled even during a run, when no dialog opens.
    if (!event.matches(QKeySequence::Open)) return false;
    if (demonstration_.isIdle()) askForFile();
    return true;
}

void ProgramSource::askForFile() {
    const QString path = QFileDialog::getOpenFileName(
        &window_, QStringLiteral("Открыть программу"), startFolder(),
        QStringLiteral("Программы на Паскале (*.pas *.pp *.txt);;Все файлы (*)"));
    // A cancelled dialog would leave the chooser on the entry that asked for a file. open can also
    // return false without resetting it, when a run is in progress.
    if (path.isEmpty() || !open(path)) showCurrent();
}

QString ProgramSource::startFolder() const {
    const QStringList recent = recentFiles();
    // Only the folder has to exist: the newest recent file itself may be gone.
    if (!recent.isEmpty() && QFileInfo(recent.front()).dir().exists())
        return QFileInfo(recent.front()).absolutePath();
    return examplesFolder();
}

void ProgramSource::choose(int index) {
    if (const std::optional<std::size_t> lesson = chooser_.lessonAt(index)) {
        // lesson_ and the followed file change only if the demonstration takes the lesson;
        // otherwise showCurrent returns the chooser to what is still loaded.
        if (demonstration_.setProgram(lessonProgram(*lesson))) {
            lesson_ = *lesson;
            follow({}, {});
        }
        showCurrent();
        return;
    }
    const QString path = chooser_.fileAt(index);
    if (path.isEmpty()) {
        askForFile();
        return;
    }
    // Checked here as well as in read, because only a choice from the list removes the missing
    // path from it.
    if (!QFileInfo::exists(path)) {
        forget(path);
        refuse(path, {0, 0, "файл не найден: его нет больше на месте, он убран из списка", {}},
               false);
        showCurrent();
        return;
    }
    open(path);
}

QStringList ProgramSource::recentFiles() const {
    return settings()->value(recentKey).toStringList().mid(0, recentCount);
}

void ProgramSource::storeRecentFiles(QStringList paths) {
    paths = paths.mid(0, recentCount);
    settings()->setValue(recentKey, paths);
    chooser_.setRecentFiles(paths);
}

void ProgramSource::remember(const QString& path) {
    QStringList recent = recentFiles();
    // Removing before prepending keeps a path from appearing twice. With A, B, C, D, E stored,
    // remembering C gives C, A, B, D, E, and remembering F instead gives F, A, B, C, D, since
    // storeRecentFiles cuts the list to five.
    recent.removeAll(path);
    recent.prepend(path);
    storeRecentFiles(recent);
}

void ProgramSource::forget(const QString& path) {
    QStringList recent = recentFiles();
    recent.removeAll(path);
    storeRecentFiles(recent);
}

void ProgramSource::follow(const QString& path, const QByteArray& bytes) {
    follower_.follow(path);
    followedBytes_ = bytes;
    // A check put off for the previous file must not carry over to this one.
    pending_ = false;
}

void ProgramSource::runStateChanged() {
    if (pending_ && demonstration_.isIdle() && !demonstration_.isInStatement()) checkFollowed();
}

void ProgramSource::checkFollowed() {
    const QString followed = follower_.path();
    if (followed.isEmpty()) return;
    if (!demonstration_.isIdle() || demonstration_.isInStatement()) {
        pending_ = true;
        return;
    }
    pending_ = false;
    QByteArray bytes;
    FileRefusal refusal;
    std::optional<Program> program = read(followed, bytes, refusal);
    // Saving the same content neither reloads the program nor repeats a refusal. A file that
    // vanished reads as empty, so its return with the old content counts as a change and loads it
    // again.
    if (bytes == followedBytes_) return;
    followedBytes_ = bytes;
    if (program)
        demonstration_.setProgram(std::move(*program));
    else
        refuse(followed, refusal, true);
}

void ProgramSource::showCurrent() {
    if (follower_.path().isEmpty())
        chooser_.showLesson(lesson_);
    else
        chooser_.showFile(follower_.path());
}

bool ProgramSource::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (demonstration_.isIdle() && !droppedFile(drag->mimeData()).isEmpty())
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = droppedFile(drop->mimeData());
            // The run may have begun since the drag was accepted, and open checks once more when
            // the timer fires.
            if (path.isEmpty() || !demonstration_.isIdle()) return true;
            drop->acceptProposedAction();
            // Opened once the drop is over, so that the file manager is not held meanwhile.
            QTimer::singleShot(0, this, [this, path] { open(path); });
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
    }
}

}  // namespace swapdemo
