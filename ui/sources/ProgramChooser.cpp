/*
 * Keeps one combo box in four runs of entries, in fixed order: lessons, recent files, commands,
 * and the entry that opens a file. No entry stores its kind: lessonAt, fileAt and commandAt tell
 * it from the index alone, by the lesson count and firstCommandEntry(). Whatever inserts or
 * removes entries must therefore keep the order and the length of commands_ in step. The unit
 * headings are only painted, by a delegate set when the list first opens.
 */
#include "ProgramChooser.h"

#include <QAbstractItemView>
#include <QDir>
#include <QPainter>
#include <QStyledItemDelegate>

#include "ObjectNames.h"
#include "RecentFiles.h"
#include "Widgets.h"
#include "lessons/Lessons.h"

namespace swapdemo {

namespace {

const QString openEntry = QStringLiteral("Открыть файл…");

// The list's entries, the first lesson of each unit under the unit's name: a heading that is no
// entry of its own, so that the entries keep their places.
class UnitHeadings : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (heading(index.row())) size.rheight() += headingHeight(option);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const std::optional<QString> name = heading(index.row());
        if (!name) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The heading takes the upper part of the row that sizeHint made taller, and the entry is
        // drawn in what is left.
        QRect top = option.rect;
        top.setHeight(headingHeight(option));
        QFont bold = option.font;
        bold.setBold(true);
        painter->save();
        painter->fillRect(top, option.palette.window());
        painter->setFont(bold);
        painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
        painter->drawText(top.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, *name);
        painter->restore();
        QStyleOptionViewItem entry = option;
        // QRect::bottom() is the last row inside, hence the 1: a heading 20 high from y = 0 ends
        // at 19 and the entry starts at 20.
        entry.rect.setTop(top.bottom() + 1);
        QStyledItemDelegate::paint(painter, entry, index);
    }

private:
    static int headingHeight(const QStyleOptionViewItem& option) {
        return option.fontMetrics.height() + 4;
    }
    // A row is compared with a lesson's index directly, which holds because the lessons come first
    // in the list.
    static std::optional<QString> heading(int row) {
        for (const Unit& unit : units())
            if (row == int(unit.firstLesson)) return QString::fromUtf8(unit.name);
        return std::nullopt;
    }
};

}  // namespace

ProgramChooser::ProgramChooser(QWidget* parent) : ChooserBox(parent) {
    setObjectName(names::programChooser);
    nameForScreenReader(this, names::programChooserLabel, QStringLiteral("Программа"));
    for (std::size_t index = 0; index < lessonCount(); ++index) {
        addItem(QString::fromUtf8(lesson(index).description));
        // Each later match overwrites the tooltip, so the last unit starting at or before the
        // lesson names it: with units at 0 and 5, lesson 6 ends with the second. This relies on
        // units() being in ascending order.
        for (const Unit& unit : units())
            if (unit.firstLesson <= index)
                setItemData(int(index), QString::fromUtf8(unit.name), Qt::ToolTipRole);
    }
    addItem(openEntry);
}

// The entry goes in before the last one, and commands_ grows with it, so firstCommandEntry() stays
// put and commands keep the order they were added in.
void ProgramChooser::addCommandEntry(const QString& text, QAction* command) {
    insertItem(count() - 1, text);
    commands_.push_back(command);
}

void ProgramChooser::setRecentFiles(const QStringList& paths) {
    // Removing the current entry moves the selection, so the file shown is noted first and
    // selected again by its path at the end.
    const QString shown = fileAt(currentIndex());
    while (firstCommandEntry() > int(lessonCount())) removeItem(int(lessonCount()));
    int at = int(lessonCount());
    const QStringList entries = RecentFiles::entryNames(paths);
    for (qsizetype i = 0; i < paths.size(); ++i, ++at) {
        insertItem(at, entries[i], paths[i]);
        setItemData(at, QDir::toNativeSeparators(paths[i]), Qt::ToolTipRole);
    }
    if (!shown.isEmpty()) showFile(shown);
}

std::optional<std::size_t> ProgramChooser::lessonAt(int index) const {
    if (index >= 0 && index < int(lessonCount())) return std::size_t(index);
    return std::nullopt;
}

QString ProgramChooser::fileAt(int index) const {
    if (index < int(lessonCount()) || index >= firstCommandEntry()) return {};
    return itemData(index).toString();
}

// With 10 lessons, 2 recent files and 1 command, count() is 14 and the commands begin at 12: index
// 12 gives commands_[0], and 13, the entry that opens a file, gives null.
QAction* ProgramChooser::commandAt(int index) const {
    if (index < firstCommandEntry() || index >= count() - 1) return nullptr;
    return commands_[std::size_t(index - firstCommandEntry())];
}

void ProgramChooser::showPopup() {
    if (beforePopup_) beforePopup_();
    // Set as the list first opens: the view is built then, not at start-up.
    if (!unitsShown_) {
        unitsShown_ = true;
        // The view does not take ownership of a delegate, so it is made the parent too.
        view()->setItemDelegate(new UnitHeadings(view()));
    }
    ChooserBox::showPopup();
}

void ProgramChooser::showLesson(std::size_t lesson) { setCurrentIndex(int(lesson)); }

// Only recent files carry a path as data; a path not in the list leaves the selection alone.
void ProgramChooser::showFile(const QString& path) {
    const int index = findData(path);
    if (index >= 0) setCurrentIndex(index);
}

}  // namespace swapdemo
