#include "QuestionDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Beep.h"
#include "Fonts.h"
#include "KeptInFront.h"
#include "ObjectNames.h"
#include "Pictures.h"
#include "ValueBox.h"

namespace swapdemo {

QuestionDialog::QuestionDialog(QWidget& over, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      over_(over),
      statement_(new QLabel(this)),
      question_(new QLabel(this)),
      box_(new ValueBox(this)),
      yesButton_(new QPushButton(QStringLiteral("Да"), this)),
      noButton_(new QPushButton(QStringLiteral("Нет"), this)),
      okButton_(new QPushButton(QStringLiteral("OK"), this)),
      verdict_(new QLabel(this)),
      notice_(names::verdictNotice, *this) {
    setObjectName(names::questionDialog);
    setFont(pixelFont(QStringLiteral("Tahoma"), 11));
    setFixedSize(410, 186);
    keepInFront(*this);

    const QFont big = pixelFont(QStringLiteral("Tahoma"), 24);
    const struct {
        QWidget* widget;
        const char* name;
        QRect geometry;
    } rows[] = {
        {statement_, names::questionStatement, {10, 6, 390, 32}},
        {question_, names::questionText, {10, 42, 390, 30}},
        {box_, names::answerBox, {10, 80, 300, 37}},
        {yesButton_, names::yesButton, {10, 80, 145, 37}},
        {noButton_, names::noButton, {165, 80, 145, 37}},
        {okButton_, names::questionOkButton, {320, 80, 80, 37}},
        {verdict_, names::verdict, {10, 126, 390, 54}},
    };
    for (const auto& row : rows) {
        row.widget->setObjectName(row.name);
        row.widget->setGeometry(row.geometry);
        row.widget->setFont(big);
    }
    statement_->setFont(pixelFont(QStringLiteral("Tahoma"), 24, true));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A screen reader names the box by the question.
    question_->setBuddy(box_);
    box_->installEventFilter(this);
    box_->setAcceptDrops(false);
    box_->setAttribute(Qt::WA_InputMethodEnabled, false);

    okButton_->setIcon(picture("ok"));
    okButton_->setIconSize(QSize(24, 24));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* choice : {yesButton_, noButton_}) {
        // Enter answers as the focused choice, as Space does.
        choice->setAutoDefault(true);
        connect(choice, &QPushButton::clicked, this, [this, choice] {
            if (!judged_) judge(Value::truth(choice == yesButton_));
        });
    }
    setTabOrder(box_, okButton_);
}

void QuestionDialog::ask(const Question& question) {
    asked_ = question;
    given_.reset();
    judged_ = false;
    const QString statement = QString::fromStdString(question.statement);
    setWindowTitle(QStringLiteral("Вопрос: ") + statement);
    statement_->setText(statement);
    question_->setText(QString::fromStdString(questionText(question)));
    // Set rather than cleared: clearing is an edit that Undo would bring back.
    box_->setText(QString());
    box_->setType(question.value.type());
    box_->setReadOnly(false);
    verdict_->clear();
    box_->setVisible(!question.truth());
    for (QPushButton* choice : {yesButton_, noButton_}) {
        choice->setVisible(question.truth());
        choice->setEnabled(true);
    }
    okButton_->setVisible(!question.truth());
    // Enter is OK's again once a choice that took it for a while is hidden.
    okButton_->setDefault(true);
    (question.truth() ? static_cast<QWidget*>(yesButton_) : box_)->setFocus();
    place();
    open();
}

// Over the console: centred across it, just below the cells, so that the cells and the listing
// stay in sight.
void QuestionDialog::place() {
    const QRect area(over_.mapToGlobal(QPoint(0, 0)), over_.size());
    move(area.center().x() - width() / 2, area.top());
}

void QuestionDialog::judge(std::optional<Value> given) {
    judged_ = true;
    given_ = given;
    box_->setReadOnly(true);
    const QString verdict = QString::fromStdString(
        verdictText({0, asked_.value, given, asked_.operation, 0, asked_.call}, asked_.target));
    verdict_->setText(verdict);
    notice_.say(verdict);
    for (QPushButton* choice : {yesButton_, noButton_}) choice->setEnabled(false);
    okButton_->show();
    okButton_->setFocus();
}

void QuestionDialog::finish() {
    if (!isVisible()) return;
    QDialog::done(QDialog::Accepted);
    emit answered(given_);
}

// OK and Enter: a number is judged; after the verdict, the dialog closes.
void QuestionDialog::done(int) {
    if (judged_) {
        finish();
        return;
    }
    if (asked_.truth() || !box_->filled()) {
        beep();
        return;
    }
    judge(box_->value());
}

// Escape: "I don't know", then the verdict; after it, Escape closes as OK does.
void QuestionDialog::reject() {
    if (judged_)
        finish();
    else
        judge(std::nullopt);
}

void QuestionDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    reject();
}

bool QuestionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Escape belongs to the dialog: "I don't know".
        if (key.key() == Qt::Key_Escape) return false;
        return box_->refuses(key);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace swapdemo
