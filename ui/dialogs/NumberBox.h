#pragma once

#include <QClipboard>
#include <QLineEdit>

namespace swapdemo {

// An input box for one integer. It holds at most maxLength characters: typing past it, or a paste
// that would pass it, is refused whole with a beep, before the box takes any of it in.
class NumberBox : public QLineEdit {
    Q_OBJECT

public:
    // Far above the 11 characters of any 32-bit integer.
    static constexpr int maxLength = 1000;

    explicit NumberBox(QWidget* parent);

    // Whether the key press would type what an integer's box refuses (a letter, a minus sign
    // anywhere but at the very start, a control character, Escape); a refusal beeps. The dialog
    // that holds the box asks first, in its key filter, before the box or the dialog acts.
    bool refuses(const QKeyEvent& event) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Pastes from the clipboard or, on X11, the selection, if the result stays within the cap.
    void paste(QClipboard::Mode mode);
};

}  // namespace swapdemo
