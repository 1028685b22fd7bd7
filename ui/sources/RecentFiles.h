#pragma once

#include <QStringList>

namespace swapdemo {

// The files opened most recently, the newest first, at most five, remembered across starts: the
// program's one setting, in the user's configuration folder, or on Windows in the user's part of
// the registry.
class RecentFiles {
public:
    static constexpr qsizetype most = 5;

    QStringList paths() const;
    void remember(const QString& path);
    void forget(const QString& path);
    // Forgets the files that are gone; true when there were any.
    bool forgetMissing();

    // How the list names each path: its file's name, and where two share a name, as much of
    // their folders as tells them apart: "урок.pas (7а)", "урок.pas (7б)".
    static QStringList entryNames(const QStringList& paths);

private:
    void store(const QStringList& paths);
};

}  // namespace swapdemo
