/*
 * Lays out the number, gap and code columns and fills two parallel vertical layouts, one row in
 * each per program line. Replacing the lines rebuilds both layouts; moving the current line
 * touches only the row left and the row entered, found through pointers whose widgets belong to
 * the code panel.
 */
#include "ListingView.h"

#include <QLayoutItem>
#include <QVBoxLayout>

#include "Colors.h"
#include "Fonts.h"
#include "ListingLine.h"
#include "ObjectNames.h"
#include "Widgets.h"

namespace swapdemo {

namespace {

void clear(QVBoxLayout* rows) {
    // takeAt() returns null once the layout is empty. A layout item does not own its widget, so
    // both are deleted.
    while (QLayoutItem* item = rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace

ListingView::ListingView(QWidget* page) {
    Panel* listing = createPanel(names::listing, {0, 27, 448, 444}, page);
    const QRect client = listing->clientRect();
    numbers_ = createPanel(names::numberColumn, {client.topLeft(), QSize(30, client.height())},
                           listing, Panel::Bevel::None);
    Panel* gap =
        createPanel(names::gapColumn, {client.left() + 30, client.top(), 15, client.height()},
                    listing, Panel::Bevel::None);
    code_ =
        createPanel(names::codeColumn, client.adjusted(45, 0, 0, 0), listing, Panel::Bevel::None);
    for (Panel* white : {numbers_, gap, code_}) white->setColor(QColor::fromRgb(colors::white));
    // Read as one list of numbered lines; the number column would only repeat the numbers.
    code_->setAccessibleRole(QAccessible::List);
    code_->setAccessibleName(QStringLiteral("Программа"));
    numbers_->setChildrenAccessible(false);

    codeRows_ = new QVBoxLayout(code_);
    numberRows_ = new QVBoxLayout(numbers_);
    for (QVBoxLayout* rows : {codeRows_, numberRows_}) {
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
    }
}

void ListingView::setLines(const std::vector<std::string>& lines) {
    clear(codeRows_);
    clear(numberRows_);
    lines_.clear();
    // The old rows are gone, so the old number must not mark a row of the new program.
    current_ = 0;
    const QFont font = pixelFont(QStringLiteral("Tahoma"), 24, true);
    for (std::size_t line = 1; line <= lines.size(); ++line) {
        auto* text = new ListingLine(line, QString::fromStdString(lines[line - 1]), code_);
        text->setFont(font);
        codeRows_->addWidget(text);
        lines_.push_back(text);

        QLabel* number =
            createLabel(names::lineNumber(line), QString::number(line), font, numbers_);
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // The same font and fixed height as the code row keep each number level with its line.
        number->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setTextColor(number, QColor::fromRgb(colors::lineNumber));
        setBackground(number, QColor::fromRgb(colors::white));
        numberRows_->addWidget(number);
    }
    // The stretch takes the spare height, so a short program stays at the top.
    codeRows_->addStretch();
    numberRows_->addStretch();
}

void ListingView::setCurrentLine(std::int32_t line) {
    // Going from 2 to 3 clears row 2 and then sets row 3. With 0, only the old row is cleared, as
    // the range check skips numbers that have no row.
    for (const std::int32_t changed : {current_, line})
        if (changed >= 1 && std::size_t(changed) <= lines_.size())
            lines_[std::size_t(changed - 1)]->setCurrent(changed == line);
    current_ = line;
}

}  // namespace swapdemo
