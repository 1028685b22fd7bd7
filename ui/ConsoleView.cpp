/*
 * Builds the console panel along the bottom of the given area and keeps its text box in step with
 * a list of lines. Each update is compared with the copy of the lines last shown, so only the part
 * of the document after the common beginning is rewritten.
 */
#include "ConsoleView.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "Colors.h"
#include "DemonstrationState.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "Widgets.h"

namespace swapdemo {

ConsoleView::ConsoleView(Panel* area) {
    const QRect client = area->clientRect();
    // QRect::bottom() is the last row inside, hence the + 1: a client area with rows 0 to 443 puts
    // the top at 178.
    area_ = createPanel(names::consoleArea,
                        {client.left(), client.bottom() + 1 - 266, client.width(), 266}, area,
                        Panel::Bevel::None);
    const QLabel* caption = createCaption(names::consoleCaption, QStringLiteral("Экран:"), area_);
    box_ = createTextBox(names::console, pixelFont(QStringLiteral("Courier New"), 27, true), area_);
    const int top = caption->geometry().bottom() + 2;
    box_->setGeometry(0, top, area_->width(), area_->height() - top);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setAccessibleName(QStringLiteral("Экран"));
    QPalette cream = box_->palette();
    cream.setColor(QPalette::Base, QColor::fromRgb(colors::consoleBase));
    cream.setColor(QPalette::Text, QColor::fromRgb(colors::text));
    box_->setPalette(cream);
}

void ConsoleView::show(const std::vector<std::string>& lines) {
    const std::size_t same = sameLeadingLines(shown_, lines);
    if (same == lines.size() && same == shown_.size()) return;

    QTextCursor cursor(box_->document());
    if (same > 0) {
        const QTextBlock kept = box_->document()->findBlockByNumber(int(same - 1));
        // A block's length counts its separator, so this is the end of the last kept line. Going
        // from a, b to a, c keeps one line, selects the break and b, and inserts a break and c.
        cursor.setPosition(kept.position() + kept.length() - 1);
    }
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QStringList added;
    for (std::size_t i = same; i < lines.size(); ++i) added << QString::fromStdString(lines[i]);
    // Inserting replaces the selection, so an empty string still deletes lines that are gone.
    cursor.insertText(added.isEmpty()
                          ? QString()
                          : (same > 0 ? QStringLiteral("\n") : QString()) + added.join(u'\n'));
    shown_ = lines;
    box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->maximum());
}

}  // namespace swapdemo
