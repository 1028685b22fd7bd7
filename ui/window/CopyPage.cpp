/*
 * Keeps the program's text and fills a text box that is created at the first showing; text set
 * before then waits in text_.
 */
#include "CopyPage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "Fonts.h"
#include "ObjectNames.h"
#include "Widgets.h"

namespace swapdemo {

CopyPage::CopyPage(QWidget* parent) : QWidget(parent) {
    setObjectName(names::copyPage);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
}

void CopyPage::setText(const QString& text) {
    text_ = text;
    if (box_ != nullptr) box_->setPlainText(text_);
}

void CopyPage::showEvent(QShowEvent* event) {
    // The page is shown each time its tab is chosen; the null check keeps it to one box.
    if (box_ == nullptr) {
        box_ = createTextBox(names::programTextBox, pixelFont(QStringLiteral("Tahoma"), 24), this);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box_->setAccessibleName(QStringLiteral("Скопировать текст программы"));
        box_->setPlainText(text_);
        layout()->addWidget(box_);
    }
    QWidget::showEvent(event);
}

}  // namespace swapdemo
