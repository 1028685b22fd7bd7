#include "ProgramChooser.h"

#include <QDir>

#include "Lessons.h"
#include "ObjectNames.h"
#include "RecentFiles.h"
#include "Widgets.h"

namespace swapdemo {

namespace {

const QString openEntry = QStringLiteral("Открыть файл…");

}  // namespace

ProgramChooser::ProgramChooser(QWidget* parent) : ChooserBox(parent) {
    setObjectName(names::programChooser);
    nameForScreenReader(this, names::programChooserLabel, QStringLiteral("Программа"));
    for (std::size_t index = 0; index < lessonCount; ++index)
        addItem(QString::fromUtf8(lesson(index).description));
    addItem(openEntry);
}

void ProgramChooser::setRecentFiles(const QStringList& paths) {
    const QString shown = fileAt(currentIndex());
    while (count() > int(lessonCount) + 1) removeItem(int(lessonCount));
    int at = int(lessonCount);
    const QStringList entries = RecentFiles::entryNames(paths);
    for (qsizetype i = 0; i < paths.size(); ++i, ++at) {
        insertItem(at, entries[i], paths[i]);
        setItemData(at, QDir::toNativeSeparators(paths[i]), Qt::ToolTipRole);
    }
    if (!shown.isEmpty()) showFile(shown);
}

std::optional<std::size_t> ProgramChooser::lessonAt(int index) const {
    if (index >= 0 && index < int(lessonCount)) return std::size_t(index);
    return std::nullopt;
}

QString ProgramChooser::fileAt(int index) const {
    if (index < int(lessonCount) || index >= count() - 1) return {};
    return itemData(index).toString();
}

void ProgramChooser::showPopup() {
    if (beforePopup_) beforePopup_();
    ChooserBox::showPopup();
}

void ProgramChooser::showLesson(std::size_t lesson) { setCurrentIndex(int(lesson)); }

void ProgramChooser::showFile(const QString& path) {
    const int index = findData(path);
    if (index >= 0) setCurrentIndex(index);
}

}  // namespace swapdemo
