#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace swapdemo {

// Follows one file while a teacher edits it: tells once a save has settled, whether the editor
// wrote the file in place or wrote a new file and renamed it over the old one.
class FileFollower : public QObject {
    Q_OBJECT

public:
    explicit FileFollower(std::function<void()> saved);

    // The file to follow; an empty path follows none.
    void follow(const QString& path);
    const QString& path() const { return path_; }

private:
    // The file or its folder changed: told a moment later, once the save is over.
    void touched();
    void settled();

    QFileSystemWatcher watcher_;
    QTimer settle_;
    QString path_;
    std::function<void()> saved_;
};

}  // namespace swapdemo
