#include "InputXY.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <string_view>

#include "Beep.h"
#include "Fonts.h"
#include "InputRules.h"

namespace {

// The characters a key press would type, usually one or none. Qt reports keys, not characters:
// Ctrl with a letter or one of @[\]^_ types the matching control character, and keys that only
// move the caret or the focus type nothing, whatever text the platform attaches to them.
std::u16string TypedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Escape:
            return u"\x1b";
        case Qt::Key_Backspace:
            return u"\b";
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return u"\r";
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return {};
        default:
            break;
    }
    const bool control = event.modifiers().testFlag(Qt::ControlModifier) &&
                         !event.modifiers().testFlag(Qt::AltModifier);
    if (control && key >= Qt::Key_At && key <= Qt::Key_Underscore)
        return std::u16string(1, static_cast<char16_t>(key - Qt::Key_At));
    return event.text().toStdU16String();
}

}  // namespace

TFormInputXY::TFormInputXY(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Label1(new QLabel(QStringLiteral("X:"), this)),
      Label2(new QLabel(QStringLiteral("Y:"), this)),
      Edit1(new QLineEdit(this)),
      Edit2(new QLineEdit(this)),
      BitBtn1(new QPushButton(QStringLiteral("OK"), this)) {
    using swapdemo::PixelFont;
    setObjectName(QStringLiteral("FormInputXY"));
    // The first variable is the Cyrillic letter х, the second the Latin y.
    setWindowTitle(QStringLiteral("Введите \u0445 и y:"));
    setFont(PixelFont(QStringLiteral("Tahoma"), 11));
    setFixedSize(325, 96);

    const QFont big = PixelFont(QStringLiteral("Tahoma"), 24);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 11, 22, 29);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 54, 22, 29);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(38, 8, 189, 37);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(38, 51, 189, 37);
    for (QWidget* widget : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                            static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Edit2)})
        widget->setFont(big);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        edit->installEventFilter(this);
        // Characters must come as key presses, which the filter sees, not as composed text.
        edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(242, 8, 73, 81);
    BitBtn1->setIcon(QIcon(QStringLiteral(":/pictures/ok.svg")));
    BitBtn1->setIconSize(QSize(24, 24));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);
}

swapdemo::InputXY TFormInputXY::Request() {
    exec();
    return {x, y};
}

void TFormInputXY::FormShow() {
    x = 0;
    y = 0;
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

void TFormInputXY::Edit1KeyPress(QLineEdit* Sender, char16_t& Key) {
    const QString text = Sender->text();
    const int selStart =
        Sender->hasSelectedText() ? Sender->selectionStart() : Sender->cursorPosition();
    if (swapdemo::KeyRefused(Key, std::u16string_view(QStringView(text).utf16(), text.size()),
                             static_cast<std::size_t>(selStart))) {
        Key = 0;
        swapdemo::MessageBeep();
    }
}

void TFormInputXY::FormCloseQuery(bool& CanClose) {
    if (Edit1->text().isEmpty() || Edit2->text().isEmpty()) CanClose = false;
    x = swapdemo::StrToIntDef(Edit1->text().toStdString(), 0);
    y = swapdemo::StrToIntDef(Edit2->text().toStdString(), 0);
}

bool TFormInputXY::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != Edit1 && watched != Edit2))
        return QDialog::eventFilter(watched, event);
    // A refused character never reaches the box; nor does the rest of a key press that types it.
    for (char16_t Key : TypedCharacters(*static_cast<QKeyEvent*>(event))) {
        Edit1KeyPress(static_cast<QLineEdit*>(watched), Key);
        if (Key == 0) return true;
    }
    return false;
}

void TFormInputXY::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

// OK, Enter and accept() all end here; the close rule decides.
void TFormInputXY::done(int result) {
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose) QDialog::done(result);
}

// The close box and the system's close command ask the same close rule as OK.
void TFormInputXY::closeEvent(QCloseEvent* event) {
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (!CanClose) {
        event->ignore();
        return;
    }
    setResult(QDialog::Accepted);
    event->accept();
}
