/*
 * Turns a Qt key press into what the running program reads, or nullopt when the key is to stay
 * with the window; named keys are matched by key code first, and whatever is left goes by its
 * text.
 */
#include "ProgramKeys.h"

#include <QKeyEvent>

namespace swapdemo {

std::optional<ProgramKey> programKey(const QKeyEvent& key, bool waited) {
    // Shift is not in this mask, so Shift+A still arrives with the text A and is passed on as that
    // character.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return ProgramKey(U'\r');
        case Qt::Key_Escape:
            return ProgramKey(char32_t(27));
        case Qt::Key_Tab:
            return ProgramKey(U'\t');
        case Qt::Key_Up:
            return ProgramKey(SpecialKey::Up);
        case Qt::Key_Down:
            return ProgramKey(SpecialKey::Down);
        case Qt::Key_Left:
            return ProgramKey(SpecialKey::Left);
        case Qt::Key_Right:
            return ProgramKey(SpecialKey::Right);
        case Qt::Key_Home:
            return ProgramKey(SpecialKey::Home);
        case Qt::Key_End:
            return ProgramKey(SpecialKey::End);
        case Qt::Key_Delete:
            return ProgramKey(SpecialKey::Delete);
        case Qt::Key_PageUp:
            return waited ? std::optional(ProgramKey(SpecialKey::PageUp)) : std::nullopt;
        case Qt::Key_PageDown:
            return waited ? std::optional(ProgramKey(SpecialKey::PageDown)) : std::nullopt;
        case Qt::Key_Backspace:
            return waited ? std::optional(ProgramKey(U'\b')) : std::nullopt;
        default:
            break;
    }
    const QString text = key.text();
    // Keys with no text, such as F5, and control characters end here, so only a printable first
    // character is passed on.
    if (text.isEmpty() || !text.at(0).isPrint()) return std::nullopt;
    return ProgramKey(char32_t(text.toUcs4().value(0)));
}

}  // namespace swapdemo
