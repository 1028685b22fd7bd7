/*
 * Holds the input text prepared for the program on show, passes it to the demonstration and stores
 * it between sessions. Each new text goes through use(), whether typed, taken from a file or
 * loaded; typing also starts a timer, and keep() writes when it runs out. The place follows the
 * program: a file beside it, a settings entry for a lesson, or memory alone. When another program
 * is read, the pending text is written to the old place before the new one is worked out. This
 * works without the window, which is built at its first opening.
 */
#include "PreparedInputWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWidget>

#include <variant>

#include "Commands.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "ProgramSource.h"
#include "Settings.h"
#include "SideWindow.h"
#include "language/ProgramFile.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// The most a prepared input holds, in characters: what a class reads in a lesson, and bounded.
constexpr qsizetype longestText = qsizetype(largestProgramFile);
// How long typing pauses before the text is written where it is kept.
constexpr int keepAfterMs = 400;

// "урок.pas" → "урок.input.txt", in the program's own folder.
QString fileBeside(const QString& program) {
    const QFileInfo info(program);
    // Just the last ending is dropped: "a.b.pas" gives "a.b.input.txt".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".input.txt"));
}

// A text file's text, decoded as a program file is; or why it was not read.
struct ReadText {
    QString text;
    std::optional<QString> failure;
};
ReadText readText(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path)) return {{}, QStringLiteral("нет такого файла")};
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("файл не открывается")};
    // One byte past the limit: the read stays bounded, yet a file that is too long still differs
    // from one of exactly the largest size.
    const QByteArray bytes = file.read(qint64(largestProgramFile) + 1);
    const std::variant<FileText, FileRefusal> text =
        readProgramText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const FileRefusal* refusal = std::get_if<FileRefusal>(&text))
        return {{}, QString::fromStdString(refusal->message)};
    return {QString::fromStdString(std::get<FileText>(text).text), std::nullopt};
}

}  // namespace

PreparedInputWindow::PreparedInputWindow(Demonstration& demonstration, ProgramSource& source,
                                         Commands& commands, QWidget& window, QWidget& spare,
                                         Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      source_(source),
      commands_(commands),
      window_(window),
      spare_(spare),
      projector_(projector) {
    keeping_.setSingleShot(true);
    keeping_.setInterval(keepAfterMs);
    connect(&keeping_, &QTimer::timeout, this, &PreparedInputWindow::keep);
    connect(&source_, &ProgramSource::textRead, this, &PreparedInputWindow::programRead);
    commands_.onTriggered(Command::PreparedInput, [this] { setOpen(!isOpen()); });
    // Loads the input of a program already on show, before the first textRead; the demonstration
    // has it even if the window is not opened.
    programRead();
}

PreparedInputWindow::~PreparedInputWindow() {
    // Typing from the last moments, still waiting for the timer, would otherwise be lost.
    if (keeping_.isActive()) keep();
}

bool PreparedInputWindow::isOpen() const { return side_ != nullptr && side_->isOpen(); }

void PreparedInputWindow::setOpen(bool open) {
    if (open == isOpen()) return;
    if (open && inputWindow_ == nullptr) build();
    if (!open && keeping_.isActive()) keep();
    side_->setOpen(open);
    // A window to type in: unlike the table and the chart, it takes the keyboard, and Ctrl+I
    // gives it back.
    if (open) {
        inputWindow_->activateWindow();
        inputWindow_->raise();
        box_->setFocus();
    }
}

void PreparedInputWindow::build() {
    inputWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint);
    inputWindow_->setObjectName(names::preparedInputWindow);
    inputWindow_->setWindowTitle(QStringLiteral("Входные данные"));
    auto* help = new QLabel(
        QStringLiteral("Значения для read и readln, как в текстовом файле: числа через пробел или "
                       "с новой строки, readln переходит на следующую строку. Каждый запуск "
                       "читает их с начала; когда они закончатся, программа спросит."),
        inputWindow_);
    help->setWordWrap(true);
    box_ = new QPlainTextEdit(inputWindow_);
    box_->setObjectName(names::preparedInputBox);
    box_->setAccessibleName(QStringLiteral("Входные данные"));
    box_->setFont(pixelFont(QStringLiteral("Courier New"), 16));
    // Filled before textChanged is connected, so that showing the loaded text does not count as
    // typing and start the timer.
    box_->setPlainText(text_);
    box_->setTabChangesFocus(true);
    connect(box_, &QPlainTextEdit::textChanged, this, [this] { setText(box_->toPlainText()); });
    where_ = new QLabel(inputWindow_);
    where_->setObjectName(names::preparedInputWhere);
    where_->setWordWrap(true);
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* column = new QVBoxLayout(inputWindow_);
    column->addWidget(help);
    column->addWidget(box_, 1);
    column->addWidget(where_);
    // Earlier calls had no label to write to, so the place is told now.
    tellWhere();
    side_ = new SideWindow(*inputWindow_, window_, spare_, projector_,
                           QStringLiteral("preparedInput"), [] { return QSize(420, 320); });
    connect(side_, &SideWindow::closeAsked, this, [this] { setOpen(false); });
    commands_.serve(*inputWindow_, {Command::PreparedInput, Command::Start, Command::Next,
                                    Command::StepInto, Command::StepOut, Command::RunToEnd,
                                    Command::ZoomIn, Command::ZoomOut, Command::ZoomHome});
}

void PreparedInputWindow::programRead() {
    const ProgramSource::Text shown = source_.text();
    // A program is known by its path, or by its lesson's name behind a prefix; text with neither
    // gets an empty key. An empty key does not count as the same program, so each such reading
    // starts with empty input.
    const QString program = !shown.path.isEmpty() ? shown.path
                            : shown.lesson        ? QStringLiteral("lesson:") + shown.name
                                                  : QString();
    // The same program read anew (its file saved again): the same input.
    if (program == program_ && !program.isEmpty()) return;
    // Must precede the assignments below: keep() writes text_ to the current keptFile_ or
    // lessonKey_, and after them the old program's input would land in the new program's place.
    if (keeping_.isActive()) keep();
    program_ = program;
    keptFile_ = shown.path.isEmpty() ? QString() : fileBeside(shown.path);
    lessonKey_ = shown.path.isEmpty() && shown.lesson
                     ? QStringLiteral("preparedInput/") + shown.name
                     : QString();
    QString loaded, failure;
    // At most one of the two places is set. If nothing is stored there, or the file cannot be
    // read, loaded stays empty and the previous program's input is cleared.
    if (!keptFile_.isEmpty() && QFileInfo::exists(keptFile_)) {
        const ReadText read = readText(keptFile_);
        loaded = read.text;
        if (read.failure)
            failure = QStringLiteral("Файл %1 не прочитан: %2")
                          .arg(QDir::toNativeSeparators(keptFile_), *read.failure);
    } else if (!lessonKey_.isEmpty()) {
        loaded = programSettings()->value(lessonKey_).toString();
    }
    use(loaded, true);
    tellWhere(failure);
}

void PreparedInputWindow::setText(const QString& text) {
    // The box is rewritten just when the text was cut, since setPlainText would move the cursor
    // and drop the undo history at every keystroke.
    use(text.left(longestText), text.size() > longestText);
    // Starting a running timer begins its 400 ms again, so a burst of typing is written once,
    // after its last change.
    keeping_.start();
}

std::optional<QString> PreparedInputWindow::takeFile(const QString& path) {
    const ReadText read = readText(path);
    // A file that cannot be read leaves the present input as it was.
    if (read.failure) return read.failure;
    use(read.text, true);
    return std::nullopt;
}

void PreparedInputWindow::use(const QString& text, bool intoBox) {
    text_ = text;
    demonstration_.setPreparedInput(text_.toStdString());
    if (intoBox && box_ != nullptr) {
        // Without this, textChanged would call setText, and through it use(), again from inside
        // this change.
        const QSignalBlocker quiet(box_);
        box_->setPlainText(text_);
    }
}

void PreparedInputWindow::keep() {
    // keep() is also called directly, on closing, on a change of program and on destruction;
    // stopping the timer spares a second write.
    keeping_.stop();
    if (!lessonKey_.isEmpty()) {
        if (text_.isEmpty())
            programSettings()->remove(lessonKey_);
        else
            programSettings()->setValue(lessonKey_, text_);
        return;
    }
    if (keptFile_.isEmpty()) return;
    // Empty input is stored as no file at all, so clearing the box removes the one written before.
    if (text_.isEmpty()) {
        if (QFileInfo::exists(keptFile_) && !QFile::remove(keptFile_))
            tellWhere(QStringLiteral("Файл %1 не удалён").arg(QDir::toNativeSeparators(keptFile_)));
        else
            tellWhere();
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure at any
    // of the three steps leaves the earlier input file whole.
    QSaveFile file(keptFile_);
    const QByteArray bytes = text_.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        tellWhere(QStringLiteral("Не сохранено в %1: %2")
                      .arg(QDir::toNativeSeparators(keptFile_), file.errorString()));
        return;
    }
    tellWhere();
}

// A failure takes precedence over the place, and stays on show until the next call without one,
// such as after a later successful write.
void PreparedInputWindow::tellWhere(const QString& failure) {
    if (where_ == nullptr) return;
    if (!failure.isEmpty())
        where_->setText(failure);
    else if (!keptFile_.isEmpty())
        where_->setText(QStringLiteral("Хранятся рядом с программой, в файле %1")
                            .arg(QFileInfo(keptFile_).fileName()));
    else if (!lessonKey_.isEmpty())
        where_->setText(QStringLiteral("Хранятся для этого урока в настройках программы"));
    else
        where_->setText(
            QStringLiteral("Хранятся, пока показана эта программа: сохраните её в файл, и они "
                           "сохранятся рядом"));
}

}  // namespace swapdemo
