#include "ValueBox.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <string>
#include <string_view>

#include "Beep.h"
#include "classroom/InputRules.h"

namespace swapdemo {

namespace {

// The characters a key press would type, usually one or none. Qt reports keys, not characters:
// Ctrl with a letter or one of @[\]^_ types the matching control character, Ctrl with Backspace
// types DEL (127) and with Enter a line feed (10), and keys that only move the caret or the focus
// type nothing, whatever text the platform attaches to them. Ctrl with any other key that types
// a character on its own (a digit, "+", "-", "=", the zoom keys among them) is a combination
// the boxes refuse, given here as a character no box accepts.
std::u16string typedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) &&
                         !event.modifiers().testFlag(Qt::AltModifier);
    switch (key) {
        case Qt::Key_Escape:
            return u"\x1b";
        case Qt::Key_Backspace:
            return control ? u"\x7f" : u"\b";
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return control ? u"\n" : u"\r";
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return {};
        default:
            break;
    }
    if (control && key >= Qt::Key_At && key <= Qt::Key_Underscore)
        return std::u16string(1, static_cast<char16_t>(key - Qt::Key_At));
    constexpr char16_t refusedCombination = u'\uFFFF';
    if (control && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return std::u16string(1, refusedCombination);
    return event.text().toStdU16String();
}

}  // namespace

ValueBox::ValueBox(QWidget* parent) : QLineEdit(parent) { setMaxLength(maxLength); }

Value ValueBox::value() const { return typedValue(type_, text().toStdString()); }

bool ValueBox::filled() const { return mayBeEmpty(type_) || !text().isEmpty(); }

bool ValueBox::refuses(const QKeyEvent& event) const {
    // An integer's box refuses Ctrl+V as the control character it types; the others paste.
    if (type_ != Type::Integer && event.matches(QKeySequence::Paste)) return false;
    const QString current = text();
    const int selectionStart = hasSelectedText() ? this->selectionStart() : cursorPosition();
    // A refused character never reaches the box; nor does the rest of a key press that types it.
    for (const char16_t key : typedCharacters(event)) {
        if (refusesKey(type_, key,
                       std::u16string_view(QStringView(current).utf16(), current.size()),
                       static_cast<std::size_t>(selectionStart),
                       static_cast<std::size_t>(selectedText().size()))) {
            beep();
            return true;
        }
    }
    return false;
}

void ValueBox::paste(QClipboard::Mode mode) {
    QString pasted = QApplication::clipboard()->text(mode);
    if (text().size() - selectedText().size() + pasted.size() > maxLength) {
        beep();
        return;
    }
    if (type_ != Type::Integer) {
        while (pasted.endsWith(u'\n') || pasted.endsWith(u'\r')) pasted.chop(1);
        // Each character as if typed where the caret stands, over the selection.
        std::u16string typed = text().toStdU16String();
        std::size_t at = std::size_t(hasSelectedText() ? selectionStart() : cursorPosition());
        typed.erase(at, std::size_t(selectedText().size()));
        for (const QChar character : pasted) {
            if (refusesKey(type_, character.unicode(), typed, at, 0)) {
                beep();
                return;
            }
            typed.insert(at++, 1, character.unicode());
        }
    }
    insert(pasted);
}

void ValueBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        paste(QClipboard::Clipboard);
        return;
    }
    if (!event->text().isEmpty() && event->text().front().isPrint() && !hasSelectedText() &&
        text().size() >= maxLength) {
        beep();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection on X11.
void ValueBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// The box's own menu, with its paste under the same cap.
void ValueBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (auto* pasteAction = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
        pasteAction->disconnect();
        connect(pasteAction, &QAction::triggered, this, [this] { paste(QClipboard::Clipboard); });
    }
    menu->popup(event->globalPos());
}

}  // namespace swapdemo
