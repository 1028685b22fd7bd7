/*
 * Ties the editor tab to the program being demonstrated. Text comes in through load(), from the
 * source or the new-program template, and document_ travels with it to say how it is checked,
 * named and saved. Typing restarts a timer that ends in showCheck(), which only reports;
 * showEdited() and startNew() are what hand a checked program to the demonstration. Whatever would
 * replace the text asks mayReplace() first, and its answer depends on the document's modified
 * flag, which load() and write() clear. The page is built lazily, so methods reached from outside
 * test page_ for null.
 */
#include "ProgramEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTimer>

#include "Beep.h"
#include "CodeEditor.h"
#include "Commands.h"
#include "EditorPage.h"
#include "ObjectNames.h"
#include "ProgramChooser.h"
#include "RunUnderWay.h"
#include "lessons/Lessons.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

// How long typing must pause before the text is checked.
constexpr int checkDelay = 400;

// Serves as the document's name, which the check and the questions use, and as the origin shown
// while there is no path.
const QString newProgramName = QStringLiteral("Новая программа");

// A new file's format: UTF-8 with the system's line ends.
TextFormat newFileFormat() {
#ifdef Q_OS_WIN
    return {TextFormat::Encoding::Utf8, false, "\r\n"};
#else
    return {TextFormat::Encoding::Utf8, false, "\n"};
#endif
}

// UTF-8 with a mark and "\r\n" gives "UTF-8 с меткой порядка байтов, концы строк CR LF".
QString formatName(const TextFormat& format) {
    QString name = format.encoding == TextFormat::Encoding::Utf8 ? QStringLiteral("UTF-8")
                                                                 : QStringLiteral("Windows-1251");
    if (format.byteOrderMark) name += QStringLiteral(" с меткой порядка байтов");
    const QString ends = format.lineEnd == "\r\n" ? QStringLiteral("CR LF")
                         : format.lineEnd == "\r" ? QStringLiteral("CR")
                                                  : QStringLiteral("LF");
    return name + QStringLiteral(", концы строк ") + ends;
}

}  // namespace

ProgramEditor::ProgramEditor(Demonstration& demonstration, ProgramSource& source,
                             Commands& commands, QTabWidget& tabs, ProgramChooser& chooser,
                             QWidget& window)
    : QObject(&window),
      demonstration_(demonstration),
      source_(source),
      commands_(commands),
      tabs_(tabs),
      window_(window),
      checkSoon_(new QTimer(this)) {
    checkSoon_->setObjectName(names::editorCheckTimer);
    // Each change calls start() again, which restarts the wait: keys at 0 and 300 ms give one
    // check, at 700 ms.
    checkSoon_->setSingleShot(true);
    checkSoon_->setInterval(checkDelay);
    connect(checkSoon_, &QTimer::timeout, this, &ProgramEditor::showCheck);
    commands.onTriggered(Command::Edit, [this] { toggle(); });
    commands.onTriggered(Command::NewProgram, [this] { startNew(); });
    commands.onTriggered(Command::SaveProgram, [this] { save(); });
    commands.onTriggered(Command::ShowEdited, [this] { showEdited(); });
    chooser.addCommandEntry(QStringLiteral("Изменить программу…"), commands.action(Command::Edit));
    chooser.addCommandEntry(QStringLiteral("Новая программа…"),
                            commands.action(Command::NewProgram));
    source.setReplaceCheck([this](ProgramSource::Replacing why) { return mayReplace(why); });
    // Without a page there is nothing to update: page() loads the shown text itself when it is
    // first built.
    connect(&source, &ProgramSource::textRead, this, [this] {
        if (page_ != nullptr) loadShown();
    });
    window.installEventFilter(this);
}

EditorPage& ProgramEditor::page() {
    if (page_ != nullptr) return *page_;
    // page_ must be set before loadShown() runs, because load() calls page() again and would
    // otherwise build a second page without end. runStateChanged() then makes the text read-only
    // if a run is already under way.
    page_ = new EditorPage(commands_);
    tabs_.addTab(page_, QStringLiteral("Изменить программу"));
    CodeEditor& editor = page_->editor();
    connect(&editor, &QPlainTextEdit::textChanged, checkSoon_, qOverload<>(&QTimer::start));
    connect(editor.document(), &QTextDocument::modificationChanged, &window_,
            &QWidget::setWindowModified);
    loadShown();
    runStateChanged();
    return *page_;
}

void ProgramEditor::toggle() {
    if (page_ != nullptr && tabs_.currentWidget() == page_) {
        tabs_.setCurrentIndex(0);
        return;
    }
    tabs_.setCurrentWidget(&page());
    // From the flowchart's or the table's window too: the typing goes to the text.
    window_.activateWindow();
    page_->editor().setFocus();
}

void ProgramEditor::startNew() {
    if (!demonstration_.isIdle()) {
        tellRunUnderWay(window_, QStringLiteral("начать новую программу"));
        return;
    }
    // Asked before anything is touched, so a cancelled question leaves both the text and the tab
    // as they were.
    if (!mayReplace(ProgramSource::Replacing::ByChoice)) return;
    // The page has to exist before load() is called. Built inside load(), it would run loadShown()
    // and overwrite the document_ just set.
    tabs_.setCurrentWidget(&page());
    load(QString::fromStdString(newProgramText()), {{}, newProgramName, newFileFormat(), {}});
    // The new program is the one shown, and the title names it, not the program before it.
    std::variant<Program, Mistake> checked = check();
    if (auto* program = std::get_if<Program>(&checked))
        demonstration_.setProgram(std::move(*program));
    // On the empty line between begin and end.
    QTextCursor cursor = page_->editor().textCursor();
    // From the end of the text two lines up, so the place reached depends on how newProgramText()
    // ends; a change to that template's last lines needs a change here.
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Up);
    cursor.movePosition(QTextCursor::Up);
    cursor.movePosition(QTextCursor::EndOfBlock);
    page_->editor().setTextCursor(cursor);
    page_->editor().setFocus();
}

void ProgramEditor::loadShown() {
    const ProgramSource::Text shown = source_.text();
    const std::variant<FileText, FileRefusal> read =
        readProgramText(std::string_view(shown.bytes.constData(), std::size_t(shown.bytes.size())));
    // A version of the followed file that is no text leaves the text as it was.
    const auto* file = std::get_if<FileText>(&read);
    if (file == nullptr) return;
    // A lesson has no file whose format should be kept, so it takes the new-file format; a file
    // keeps the one it was read with.
    load(QString::fromStdString(file->text),
         {shown.path, shown.name, shown.lesson ? newFileFormat() : file->format, shown.lesson});
}

void ProgramEditor::load(const QString& text, Document document) {
    // Set first, since showCheck() and showOrigin() below read it.
    document_ = std::move(document);
    CodeEditor& editor = page().editor();
    editor.setPlainText(text);
    editor.document()->setModified(false);
    // setPlainText() has just started the timer through textChanged; the check is made at once
    // instead, so the delayed one is dropped.
    checkSoon_->stop();
    showCheck();
    showOrigin();
}

void ProgramEditor::showOrigin() {
    QString origin;
    // The lesson is tested before the path, because a lesson's path is empty too and it would pass
    // for a new program.
    if (document_.lesson)
        origin = QStringLiteral("Урок «%1»")
                     .arg(QString::fromStdString(lesson(*document_.lesson).description));
    else if (document_.path.isEmpty())
        origin = newProgramName;
    else
        origin = QDir::toNativeSeparators(document_.path) + QStringLiteral(" — ") +
                 formatName(document_.format);
    page_->setOrigin(origin);
}

bool ProgramEditor::isModified() const {
    return page_ != nullptr && page_->editor().document()->isModified();
}

std::string ProgramEditor::text() const {
    // The raw text keeps no-break spaces; its paragraph and line separators are line ends.
    QString raw = page_->editor().document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, u'\n');
    raw.replace(QChar::LineSeparator, u'\n');
    return raw.toStdString();
}

std::variant<Program, Mistake> ProgramEditor::check() const {
    // The same text can be judged differently by origin: a lesson's goes to a check that knows
    // which lesson it is, and that lasts until write() clears the lesson.
    if (document_.lesson) return checkLessonText(text(), *document_.lesson);
    return checkProgramText(text(), document_.name.toStdString());
}

void ProgramEditor::showCheck() {
    // During a run the message gives way to the reason the text is locked, and no check is made;
    // runStateChanged() calls this again when the run ends.
    if (!demonstration_.isIdle()) {
        page_->tell(
            QStringLiteral("Программа выполняется: текст можно будет изменить, когда "
                           "выполнение закончится или будет прервано."));
        return;
    }
    const std::variant<Program, Mistake> checked = check();
    const auto* mistake = std::get_if<Mistake>(&checked);
    // nullopt takes away the mark of an earlier mistake once the text is correct.
    page_->editor().showMistake(mistake != nullptr ? std::optional(*mistake) : std::nullopt);
    if (mistake == nullptr) {
        page_->tell(QStringLiteral("Ошибок нет: «Показать» (%1) показывает программу с начала.")
                        .arg(commands_.keys(Command::ShowEdited)));
        return;
    }
    page_->tell(QStringLiteral("Ошибка в строке %1, позиция %2: %3")
                    .arg(mistake->line)
                    .arg(mistake->from + 1)
                    .arg(QString::fromStdString(mistake->message)));
}

void ProgramEditor::showEdited() {
    if (page_ == nullptr || !demonstration_.isIdle()) return;
    // The check happens now, so a pending one would only repeat it.
    checkSoon_->stop();
    std::variant<Program, Mistake> checked = check();
    // Updates the mark and the message; it returns nothing, so the result used below comes from
    // the separate check() above.
    showCheck();
    if (const auto* mistake = std::get_if<Mistake>(&checked)) {
        beep();
        tabs_.setCurrentWidget(page_);
        page_->editor().goToMistake(*mistake);
        page_->editor().setFocus();
        return;
    }
    demonstration_.setProgram(std::move(std::get<Program>(checked)));
    tabs_.setCurrentIndex(0);
}

bool ProgramEditor::save() {
    // True means nothing is left unsaved. mayReplace() passes this result on, so false, from a
    // cancelled dialog or a failed write, also stops the replacement.
    if (page_ == nullptr) return true;
    if (document_.path.isEmpty()) return saveAs();
    return write(document_.path, document_.format);
}

bool ProgramEditor::saveAs() {
    const QString suggested = document_.lesson ? document_.name : QStringLiteral("программа.pas");
    QString path = QFileDialog::getSaveFileName(
        &window_, QStringLiteral("Сохранить программу"),
        QDir(source_.startFolder()).filePath(suggested),
        QStringLiteral("Программы на Паскале (*.pas *.pp *.txt);;Все файлы (*)"));
    if (path.isEmpty()) return false;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pas");
    return write(path, document_.format);
}

// Tries the document's own format first. If a character can't be written in it, the user is shown
// where and may switch to UTF-8. The format is a copy, so the switch reaches document_ only after
// the file is written.
bool ProgramEditor::write(const QString& path, TextFormat format) {
    std::variant<std::string, FileRefusal> bytes = writeProgramText(text(), format);
    if (const auto* refusal = std::get_if<FileRefusal>(&bytes)) {
        const auto answer = QMessageBox::question(
            &window_, QStringLiteral("Сохранить программу"),
            QStringLiteral("В строке %1, позиция %2: %3. Сохранить файл в UTF-8?")
                .arg(refusal->line)
                .arg(refusal->column)
                .arg(QString::fromStdString(refusal->message)));
        if (answer != QMessageBox::Yes) return false;
        format.encoding = TextFormat::Encoding::Utf8;
        bytes = writeProgramText(text(), format);
    }
    const QByteArray written = QByteArray::fromStdString(std::get<std::string>(bytes));
    // QSaveFile writes to a temporary file and puts it in place at commit(), so a failure in any
    // of the three steps leaves the earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size() ||
        !file.commit()) {
        QMessageBox::warning(&window_, QStringLiteral("Сохранить программу"),
                             QStringLiteral("Программа не сохранена в %1: %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // From here on the text belongs to this file: the empty lesson sends later checks to
    // checkProgramText(), and the next save() goes straight to this path.
    document_ = {absolute, QFileInfo(absolute).fileName(), format, {}};
    page_->editor().document()->setModified(false);
    source_.savedTo(absolute, written);
    showOrigin();
    return true;
}

// True lets the caller replace the text at once. Unmodified text is given up without a question.
bool ProgramEditor::mayReplace(ProgramSource::Replacing why) {
    if (!isModified()) return true;
    if (why == ProgramSource::Replacing::BySaveOutside) {
        // Kept until the teacher answers: the file's version comes in only when chosen.
        auto* box = new QMessageBox(
            QMessageBox::Question, QStringLiteral("Файл изменён"),
            QStringLiteral("Файл «%1» изменён другой программой, а в редакторе есть "
                           "несохранённые изменения. Что оставить?")
                .arg(document_.name),
            QMessageBox::NoButton, &window_);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // As the only reject button it is also what Escape stands for, so dismissing the box keeps
        // the editor's text.
        QPushButton* mine =
            box->addButton(QStringLiteral("Текст из редактора"), QMessageBox::RejectRole);
        box->addButton(QStringLiteral("Версию из файла"), QMessageBox::AcceptRole);
        box->setDefaultButton(mine);
        connect(box, &QMessageBox::buttonClicked, this, [this, mine](QAbstractButton* clicked) {
            if (clicked != mine) source_.takeFollowed();
        });
        // open() returns without waiting, so the answer for now is no; choosing the file's version
        // later brings it in through takeFollowed().
        box->open();
        return false;
    }
    const auto answer = QMessageBox::question(
        &window_, QStringLiteral("Программа изменена"),
        QStringLiteral("Изменения программы «%1» не сохранены. Сохранить их?").arg(document_.name),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Save allows the replacement only if the saving succeeds, Discard allows it outright, and
    // Cancel or a closed box refuses it.
    if (answer == QMessageBox::Save) return save();
    return answer == QMessageBox::Discard;
}

void ProgramEditor::runStateChanged() {
    const bool idle = demonstration_.isIdle();
    // Set even before the page exists, as the command can be reached without it.
    commands_.setEnabled(Command::ShowEdited, idle);
    if (page_ == nullptr) return;
    page_->editor().setReadOnly(!idle);
    showCheck();
}

bool ProgramEditor::eventFilter(QObject* watched, QEvent* event) {
    // The window closes only once its changes are saved or given up.
    if (watched == &window_ && event->type() == QEvent::Close &&
        !mayReplace(ProgramSource::Replacing::ByChoice)) {
        // Returning true keeps the event from the window, and ignore() tells Qt the close was
        // refused. Other events pass through untouched.
        event->ignore();
        return true;
    }
    return false;
}

}  // namespace swapdemo
