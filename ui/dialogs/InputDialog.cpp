#include "InputDialog.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

#include "Fonts.h"
#include "KeptInFront.h"
#include "ObjectNames.h"
#include "Pictures.h"
#include "ValueBox.h"
#include "lessons/Lessons.h"

namespace swapdemo {

namespace {

// The rows' measures: 43 px apart, boxes 189 x 37 from 38 px or, after a longer caption, further
// right; OK 73 wide.
constexpr int pitch = 43;
constexpr int nearestBox = 38;
constexpr QSize boxSize(189, 37);
constexpr int okWidth = 73;

}  // namespace

InputDialog::InputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      okButton_(new QPushButton(QStringLiteral("OK"), this)) {
    setObjectName(names::inputDialog);
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    okButton_->setObjectName(names::okButton);
    okButton_->setIcon(picture("ok"));
    okButton_->setIconSize(QSize(24, 24));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    keepInFront(*this);
    // Laid out for the read of the program shown at start-up, until a read asks for its own.
    layOut(lessonProgram(0).firstInputPrompt().value_or(InputPrompt{}));
}

void InputDialog::layOut(const InputPrompt& prompt) {
    setWindowTitle(QString::fromStdString(prompt.title));
    const QFont big = pixelFont(QStringLiteral("Tahoma"), 24);
    while (rows_.size() < prompt.captions.size()) {
        const std::size_t row = rows_.size();
        Row built{new QLabel(this), new ValueBox(this)};
        built.label->setObjectName(names::inputLabel(row));
        built.box->setObjectName(names::inputBox(row));
        built.label->setFont(big);
        built.box->setFont(big);
        // A screen reader names each box by its caption.
        built.label->setBuddy(built.box);
        built.box->installEventFilter(this);
        // Text only by typing and pasting, never dropped.
        built.box->setAcceptDrops(false);
        // Characters must come as key presses, which the filter sees, not as composed text.
        built.box->setAttribute(Qt::WA_InputMethodEnabled, false);
        rows_.push_back(built);
    }
    shownRows_ = prompt.captions.size();
    int boxLeft = nearestBox;
    for (const std::string& caption : prompt.captions)
        boxLeft = std::max(
            boxLeft,
            10 + QFontMetrics(big).horizontalAdvance(QString::fromStdString(caption) + u':') + 6);
    const int labelWidth = boxLeft - 16;
    const int okLeft = boxLeft + boxSize.width() + 15;
    const int rows = int(shownRows_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const bool shown = i < shownRows_;
        const int top = 8 + pitch * int(i);
        rows_[i].label->setVisible(shown);
        rows_[i].box->setVisible(shown);
        if (!shown) continue;
        rows_[i].label->setText(QString::fromStdString(prompt.captions[i]) + u':');
        rows_[i].box->setType(i < prompt.types.size() ? prompt.types[i] : Type::Integer);
        rows_[i].label->setGeometry(10, top + 3, labelWidth, 29);
        rows_[i].box->setGeometry(QRect(QPoint(boxLeft, top), boxSize));
    }
    okButton_->setGeometry(okLeft, 8, okWidth, pitch * rows - 5);
    setFixedSize(okLeft + okWidth + 10, 10 + pitch * rows);
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < shownRows_; ++i) {
        if (previous != nullptr) setTabOrder(previous, rows_[i].box);
        previous = rows_[i].box;
    }
    if (previous != nullptr) setTabOrder(previous, okButton_);
}

void InputDialog::ask(const InputPrompt& prompt) {
    layOut(prompt);
    open();
}

void InputDialog::resetForRequest() {
    typed_.clear();
    for (std::size_t i = 0; i < shownRows_; ++i) typed_.push_back(initial(rows_[i].box->type()));
    // Set rather than cleared: clearing is an edit that Undo would bring back.
    for (const Row& row : rows_) row.box->setText(QString());
    if (shownRows_ > 0) rows_.front().box->setFocus();
}

void InputDialog::convertBoxes() {
    typed_.clear();
    for (std::size_t i = 0; i < shownRows_; ++i) typed_.push_back(rows_[i].box->value());
}

bool InputDialog::allBoxesFilled() const {
    return std::none_of(rows_.begin(), rows_.begin() + std::ptrdiff_t(shownRows_),
                        [](const Row& row) { return !row.box->filled(); });
}

bool InputDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress)
        for (const Row& row : rows_)
            if (watched == row.box) return row.box->refuses(*static_cast<QKeyEvent*>(event));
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
    if (!allBoxesFilled() || !isVisible()) return;
    QDialog::done(result);
    emit valuesGiven(typed_);
}

// The close box and the system's close command ask the same close rule as OK.
void InputDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    done(QDialog::Accepted);
}

}  // namespace swapdemo
