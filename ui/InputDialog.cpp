#include "InputDialog.h"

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
#include "NumberBox.h"
#include "ObjectNames.h"
#include "Pictures.h"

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

InputDialog::InputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      xLabel_(new QLabel(QStringLiteral("X:"), this)),
      yLabel_(new QLabel(QStringLiteral("Y:"), this)),
      xBox_(new NumberBox(this)),
      yBox_(new NumberBox(this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(names::inputDialog);
    // The first variable is the Cyrillic letter х, the second the Latin y.
    setWindowTitle(QStringLiteral("Введите \u0445 и y:"));
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    setFixedSize(325, 96);

    const struct {
        QWidget* widget;
        const char* name;
        QRect geometry;
    } rows[] = {
        {xLabel_, names::xLabel, {10, 11, 22, 29}},
        {yLabel_, names::yLabel, {10, 54, 22, 29}},
        {xBox_, names::xBox, {38, 8, 189, 37}},
        {yBox_, names::yBox, {38, 51, 189, 37}},
    };
    const QFont big = pixelFont(QStringLiteral("Tahoma"), 24);
    for (const auto& row : rows) {
        row.widget->setObjectName(row.name);
        row.widget->setGeometry(row.geometry);
        row.widget->setFont(big);
    }
    // A screen reader names each box by its caption.
    xLabel_->setBuddy(xBox_);
    yLabel_->setBuddy(yBox_);
    for (QLineEdit* box : {xBox_, yBox_}) {
        box->installEventFilter(this);
        // Text only by typing and pasting, never dropped.
        box->setAcceptDrops(false);
        // Characters must come as key presses, which the filter sees, not as composed text.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
    }

    okButton_->setObjectName(names::okButton);
    okButton_->setGeometry(242, 8, 73, 81);
    okButton_->setIcon(picture("ok"));
    okButton_->setIconSize(QSize(24, 24));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    setTabOrder(xBox_, yBox_);
    setTabOrder(yBox_, okButton_);
}

TypedNumbers InputDialog::request() {
    exec();
    return typed_;
}

void InputDialog::resetForRequest() {
    typed_ = {};
    // Set rather than cleared: clearing is an edit that Undo would bring back.
    xBox_->setText(QString());
    yBox_->setText(QString());
    xBox_->setFocus();
}

bool InputDialog::filterKey(const QLineEdit& box, const QKeyEvent& event) {
    const QString text = box.text();
    const int selectionStart = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    // A refused character never reaches the box; nor does the rest of a key press that types it.
    for (const char16_t key : typedCharacters(event)) {
        if (refusesKey(key, std::u16string_view(QStringView(text).utf16(), text.size()),
                       static_cast<std::size_t>(selectionStart))) {
            beep();
            return true;
        }
    }
    return false;
}

void InputDialog::convertBoxes() {
    typed_ = {toInt32OrZero(xBox_->text().toStdString()),
              toInt32OrZero(yBox_->text().toStdString())};
}

bool InputDialog::bothBoxesFilled() const {
    return !xBox_->text().isEmpty() && !yBox_->text().isEmpty();
}

bool InputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == xBox_ || watched == yBox_))
        return filterKey(*static_cast<QLineEdit*>(watched), *static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void InputDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) resetForRequest();
    QDialog::showEvent(event);
}

// OK, Enter and accept() all end here; the close rule decides, after the boxes are converted
// whether or not the dialog closes.
void InputDialog::done(int result) {
    convertBoxes();
    if (bothBoxesFilled()) QDialog::done(result);
}

// The close box and the system's close command ask the same close rule as OK.
void InputDialog::closeEvent(QCloseEvent* event) {
    convertBoxes();
    if (!bothBoxesFilled()) {
        event->ignore();
        return;
    }
    setResult(QDialog::Accepted);
    event->accept();
}

}  // namespace swapdemo
