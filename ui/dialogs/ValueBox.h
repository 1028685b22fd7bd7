#pragma once

#include <QClipboard>
#include <QLineEdit>

#include "values/Value.h"

namespace swapdemo {

// An input box for one value of a type, an integer's at first. It holds at most maxLength
// characters: typing past it, or a paste that would pass it, is refused whole with a beep, before
// the box takes any of it in.
class ValueBox : public QLineEdit {
    Q_OBJECT

public:
    // Far above the 11 characters of any 32-bit integer.
    static constexpr int maxLength = 1000;

    explicit ValueBox(QWidget* parent);

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // What the box holds, as a value of its type.
    Value value() const;
    // Whether it may be left empty.
    bool filled() const;

    // Whether the key press would type what the box's type refuses (for an integer: a letter,
    // a minus sign anywhere but at the very start, a control character, Escape, Ctrl+V); a
    // refusal beeps. The dialog that holds the box asks first, in its key filter, before the box
    // or the dialog acts. A box of another type takes Ctrl+V as a paste.
    bool refuses(const QKeyEvent& event) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pastes from the clipboard or, on X11, the selection, if the result stays within the cap;
    // into a box of a type other than integer, only what typing it would give (a line end the
    // copied text ends with left out).
    void paste(QClipboard::Mode mode);

    Type type_ = Type::Integer;
};

}  // namespace swapdemo
