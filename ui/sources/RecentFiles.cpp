/*
 * Keeps the list of recent files in the settings and makes up the names under which they are
 * shown. Nothing is cached: each change reads the stored list, edits it and writes it back, cut to
 * the limit.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "Settings.h"

namespace swapdemo {

namespace {

const QString recentKey = QStringLiteral("recentFiles");

// The last count folders a path lies in, "a/b" for count 2.
QString lastFolders(const QString& path, qsizetype count) {
    const QStringList folders =
        QDir::fromNativeSeparators(QFileInfo(path).path()).split(u'/', Qt::SkipEmptyParts);
    // The start is held at 0, so a count beyond the path's depth gives the whole folder:
    // "/a/b/c.pas" gives "b" for 1 and "a/b" for 2 or more.
    return QDir::toNativeSeparators(
        folders.mid(std::max<qsizetype>(0, folders.size() - count)).join(u'/'));
}

}  // namespace

QStringList RecentFiles::paths() const {
    return programSettings()->value(recentKey).toStringList().mid(0, most);
}

void RecentFiles::store(const QStringList& paths) {
    programSettings()->setValue(recentKey, paths.mid(0, most));
}

void RecentFiles::remember(const QString& path) {
    QStringList recent = paths();
    // Removed before it is put in front, so a file opened again moves up instead of standing
    // twice; a sixth file pushes out the oldest.
    recent.removeAll(path);
    recent.prepend(path);
    store(recent);
}

void RecentFiles::forget(const QString& path) {
    QStringList recent = paths();
    recent.removeAll(path);
    store(recent);
}

bool RecentFiles::forgetMissing() {
    QStringList recent = paths();
    const qsizetype before = recent.size();
    // A path that is now a folder counts as gone too.
    recent.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    if (recent.size() == before) return false;
    store(recent);
    return true;
}

QStringList RecentFiles::entryNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) {
        const QString name = QFileInfo(path).fileName();
        QStringList namesakes;
        for (const QString& other : paths)
            if (QFileInfo(other).fileName() == name && other != path) namesakes << other;
        if (namesakes.isEmpty()) {
            names << name;
            continue;
        }
        // As many folders from the end as no namesake shares, or the whole folder.
        qsizetype count = 1;
        // For "/x/7/a.pas" and "/y/7/a.pas", count 1 gives "7" for both, and count 2 gives "x/7"
        // against "y/7", which ends the loop. The loop's second condition ends it when the path
        // has no more folders to add, as for "/7/a.pas" beside "/x/7/a.pas", where the shorter one
        // stays "7".
        const auto shared = [&] {
            return std::any_of(namesakes.begin(), namesakes.end(), [&](const QString& other) {
                return lastFolders(other, count) == lastFolders(path, count);
            });
        };
        while (shared() && lastFolders(path, count) != lastFolders(path, count + 1)) ++count;
        const QString folders = lastFolders(path, count);
        // A file in the root has no folder to show and keeps its bare name.
        names << (folders.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, folders));
    }
    return names;
}

}  // namespace swapdemo
