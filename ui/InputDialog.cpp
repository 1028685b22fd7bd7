#include "InputDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Fonts.h"
#include "InputRules.h"
#include "NumberBox.h"
#include "ObjectNames.h"
#include "Pictures.h"

namespace swapdemo {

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

void InputDialog::convertBoxes() {
    typed_ = {toInt32OrZero(xBox_->text().toStdString()),
              toInt32OrZero(yBox_->text().toStdString())};
}

bool InputDialog::bothBoxesFilled() const {
    return !xBox_->text().isEmpty() && !yBox_->text().isEmpty();
}

bool InputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == xBox_ || watched == yBox_))
        return (watched == xBox_ ? xBox_ : yBox_)->refuses(*static_cast<QKeyEvent*>(event));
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
