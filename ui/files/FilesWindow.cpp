/*
 * Shows the running program's text files, one tab per named file, and keeps them in step with the
 * demonstration's memory. setOpen() builds the window on first use, then refresh() matches tabs to
 * file slots and passes each file to show(), which changes just the part that differs from what
 * the tab last held. That last state is kept in shown_, whose index is the file slot. The run
 * counts positions in bytes of UTF-8 while the text box counts UTF-16 units, so positions go
 * through charactersIn() before they reach a cursor.
 */
#include "FilesWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

#include "Colors.h"
#include "Commands.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "SideWindow.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// Characters of UTF-16, as the text box counts them, in the first bytes of UTF-8 text.
int charactersIn(const std::string& text, std::size_t bytes) {
    // A Cyrillic letter is two bytes but one unit, so 4 bytes of "да" give 2. A count past the end
    // is cut to the text's size.
    return int(QString::fromUtf8(text.data(), qsizetype(std::min(bytes, text.size()))).size());
}

QString modeText(TextFile::Mode mode) {
    switch (mode) {
        case TextFile::Mode::Reading:
            return QStringLiteral("чтение");
        case TextFile::Mode::Writing:
            return QStringLiteral("запись");
        case TextFile::Mode::Closed:
            break;
    }
    return QStringLiteral("закрыт");
}

}  // namespace

FilesWindow::FilesWindow(const Demonstration& demonstration, Commands& commands, QWidget& window,
                         QWidget& spare, Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      commands_(commands),
      window_(window),
      spare_(spare),
      projector_(projector) {
    commands_.onTriggered(Command::Files, [this] { setOpen(!isOpen()); });
}

FilesWindow::~FilesWindow() = default;

bool FilesWindow::isOpen() const { return side_ != nullptr && side_->isOpen(); }

void FilesWindow::setOpen(bool open) {
    // Also guards side_ below: with no window built, isOpen() is false, so a request to close
    // returns here.
    if (open == isOpen()) return;
    if (open && filesWindow_ == nullptr) build();
    side_->setOpen(open);
    // Must follow the opening, as refresh() does nothing while the window is closed. Steps made in
    // the meantime are caught up here.
    if (open) refresh();
}

void FilesWindow::build() {
    filesWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint);
    filesWindow_->setObjectName(names::filesWindow);
    filesWindow_->setWindowTitle(QStringLiteral("Файлы программы"));
    none_ = new QLabel(QStringLiteral("Программа ещё не открыла ни одного файла: assign(f, "
                                      "'data.txt') даёт файлу имя, reset и rewrite открывают его."),
                       filesWindow_);
    none_->setWordWrap(true);
    tabs_ = new QTabWidget(filesWindow_);
    tabs_->setObjectName(names::filesTabs);
    told_ = new QLabel(filesWindow_);
    told_->setObjectName(names::filesTold);
    told_->setWordWrap(true);
    auto* column = new QVBoxLayout(filesWindow_);
    column->addWidget(none_);
    column->addWidget(tabs_, 1);
    column->addWidget(told_);
    side_ = new SideWindow(*filesWindow_, window_, spare_, projector_, QStringLiteral("files"),
                           [] { return QSize(460, 360); });
    connect(side_, &SideWindow::closeAsked, this, [this] { setOpen(false); });
    // The line in words describes the current tab, so it is made again when another tab is chosen.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { refresh(); });
    commands_.serve(*filesWindow_, {Command::Files, Command::Start, Command::Next, Command::Back,
                                    Command::StepInto, Command::RunToEnd, Command::ZoomIn,
                                    Command::ZoomOut, Command::ZoomHome});
}

void FilesWindow::refresh() {
    if (!isOpen()) return;
    const std::vector<TextFile>& files = demonstration_.memory().files;
    const std::vector<std::string>& names = demonstration_.program().files;
    // Another program's files: the tabs go.
    if (shown_.size() != files.size()) {
        tabs_->clear();
        // clear() takes the pages out of the tab widget without deleting them, so the boxes are
        // deleted here, before their pointers are dropped.
        for (Shown& shown : shown_) delete shown.text;
        shown_.assign(files.size(), {});
    }
    for (std::size_t slot = 0; slot < files.size(); ++slot) {
        Shown& shown = shown_[slot];
        if (shown.text == nullptr) {
            // A file without a name gets no tab yet; a later refresh makes one when the name has
            // been given.
            if (files[slot].name.empty()) continue;
            // Stored in shown before addTab(): adding the first tab emits currentChanged, which
            // runs refresh() again, and that inner call must find this box rather than make
            // another.
            shown.text = new QPlainTextEdit;
            shown.text->setObjectName(QStringLiteral("fileText_") +
                                      QString::fromStdString(names[slot]));
            shown.text->setReadOnly(true);
            shown.text->setFont(pixelFont(QStringLiteral("Courier New"), 16));
            shown.text->setLineWrapMode(QPlainTextEdit::NoWrap);
            tabs_->addTab(shown.text, QString::fromStdString(names[slot]));
        }
        show(shown, files[slot]);
    }
    none_->setVisible(tabs_->count() == 0);
    tabs_->setVisible(tabs_->count() > 0);
    // The current tab's file in words, as a screen reader says it.
    told_->clear();
    for (std::size_t slot = 0; slot < shown_.size(); ++slot) {
        if (shown_[slot].text == nullptr || shown_[slot].text != tabs_->currentWidget()) continue;
        const TextFile& file = files[slot];
        QString told = QStringLiteral("%1 — файл «%2», %3")
                           .arg(QString::fromStdString(names[slot]),
                                QString::fromStdString(file.name), modeText(file.mode));
        if (file.mode == TextFile::Mode::Reading) {
            const QTextBlock line =
                shown_[slot].text->document()->findBlock(charactersIn(file.text, file.position));
            told += fileAtEnd(file)
                        ? QStringLiteral(": прочитан до конца")
                        : QStringLiteral(": читается строка %1").arg(line.blockNumber() + 1);
        } else if (file.mode == TextFile::Mode::Writing) {
            told += QStringLiteral(": записано строк %1")
                        .arg(std::count(file.text.begin(), file.text.end(), '\n'));
        }
        told_->setText(told);
        shown_[slot].text->setAccessibleDescription(told);
    }
}

// Compares the file with what the tab last showed and picks the cheapest update: nothing, an
// insertion at the end, or the whole text. The marks are then built afresh.
void FilesWindow::show(Shown& shown, const TextFile& file) {
    QPlainTextEdit& box = *shown.text;
    const int mode = int(file.mode);
    const bool same = shown.name == file.name && shown.mode == mode;
    // Sizes are compared, not contents. This counts on a file's text, within one opening, changing
    // only by growth at the end or by being cut back.
    if (same && file.text.size() == shown.bytes && file.position == shown.position) return;
    if (!same || file.text.size() < shown.bytes) {
        // Opened anew, or a write taken back: the whole text again.
        box.setPlainText(QString::fromStdString(file.text));
        // Equal to the size, so the write mark below is not drawn: after a reload nothing counts
        // as just written.
        shown.writtenFrom = file.text.size();
    } else if (file.text.size() > shown.bytes) {
        // A write: its text added at the end.
        QTextCursor end(box.document());
        end.movePosition(QTextCursor::End);
        end.insertText(QString::fromUtf8(file.text.data() + shown.bytes,
                                         qsizetype(file.text.size() - shown.bytes)));
        // With 5 bytes shown and 9 in the file, bytes 5 to 8 are inserted and then marked as the
        // last write.
        shown.writtenFrom = shown.bytes;
    }
    shown.name = file.name;
    shown.mode = mode;
    shown.bytes = file.text.size();
    shown.position = file.position;
    QList<QTextEdit::ExtraSelection> marks;
    const auto mark = [&](int from, int to, QRgb color) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(box.document());
        selection.cursor.setPosition(from);
        selection.cursor.setPosition(to, QTextCursor::KeepAnchor);
        selection.format.setBackground(QColor::fromRgb(color));
        selection.format.setForeground(QColor::fromRgb(colors::text));
        marks.push_back(selection);
        // Kept in sight, the box's own cursor where the mark begins.
        QTextCursor at(box.document());
        at.setPosition(from);
        box.setTextCursor(at);
        box.ensureCursorVisible();
    };
    if (file.mode == TextFile::Mode::Reading && !fileAtEnd(file)) {
        // The rest of the line the next read takes from.
        const int from = charactersIn(file.text, file.position);
        const QTextBlock line = box.document()->findBlock(from);
        // A block's length includes its line end, hence the -1. In "10 20\n" at position 2 the
        // mark runs from 2 to 5; at position 5 nothing is left of the line, and from + 1 keeps the
        // mark one character wide.
        mark(from, std::max(from + 1, line.position() + line.length() - 1), colors::readCell);
    } else if (file.mode == TextFile::Mode::Writing && shown.writtenFrom < file.text.size()) {
        mark(charactersIn(file.text, shown.writtenFrom), charactersIn(file.text, file.text.size()),
             colors::writtenCell);
    }
    // An empty list removes the earlier marks, as for a closed file or one read to its end.
    box.setExtraSelections(marks);
}

}  // namespace swapdemo
