#pragma once

#include <QComboBox>

namespace swapdemo {

// A list whose popup is built when it is first opened, not at start-up. QComboBox answers a font
// change, the window's font reaching the list as it is built among them, by building its popup
// to pass the font on; here the change waits, and reaches the popup as it first opens. The list
// has its place from the layout tables, so no size hint waits on the change.
class ChooserBox : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool popupHasFont_ = false;
};

}  // namespace swapdemo
