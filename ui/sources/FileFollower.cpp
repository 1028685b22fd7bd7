#include "FileFollower.h"

#include <QFileInfo>

#include <utility>

namespace swapdemo {

FileFollower::FileFollower(std::function<void()> saved) : saved_(std::move(saved)) {
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &FileFollower::settled);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileFollower::touched);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileFollower::touched);
}

void FileFollower::follow(const QString& path) {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    settle_.stop();
    path_ = path;
    if (path.isEmpty()) return;
    // The folder too: an editor that saves a new file and renames it over the old one leaves the
    // watch on the file behind.
    watcher_.addPath(path);
    watcher_.addPath(QFileInfo(path).absolutePath());
}

void FileFollower::touched() {
    if (!path_.isEmpty()) settle_.start();
}

void FileFollower::settled() {
    // Between an editor's removing the old file and renaming the new one, nothing to tell yet:
    // the folder's next change brings the follower back.
    if (path_.isEmpty() || !QFileInfo::exists(path_)) return;
    if (!watcher_.files().contains(path_)) watcher_.addPath(path_);
    saved_();
}

}  // namespace swapdemo
