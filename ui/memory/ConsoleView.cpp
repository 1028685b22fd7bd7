/*
 * Keeps a text box equal to a list of console lines while rewriting as little of it as it can.
 * show() compares the new lines with shown_, its copy of what the box holds, replaces the text
 * from the first difference on and then updates the copy. placeBelow() sizes the area from the
 * panel's lower edge upwards; both end by scrolling to the last line.
 */
#include "ConsoleView.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

#include "Colors.h"
#include "Fonts.h"
#include "ObjectNames.h"
#include "Widgets.h"
#include "run/DemonstrationState.h"

namespace swapdemo {

namespace {

constexpr int usualHeight = 266;

}  // namespace

ConsoleView::ConsoleView(Panel* area) : panel_(area) {
    const QRect client = area->clientRect();
    area_ =
        createPanel(names::consoleArea,
                    {client.left(), client.bottom() + 1 - usualHeight, client.width(), usualHeight},
                    area, Panel::Bevel::None);
    caption_ = createCaption(names::consoleCaption, QStringLiteral("Экран:"), area_);
    box_ = createTextBox(names::console, pixelFont(QStringLiteral("Courier New"), 27, true), area_);
    // Needs the area, the caption and the box, so it follows the creation of all three.
    placeBelow(0);
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setAccessibleName(QStringLiteral("Экран"));
    QPalette cream = box_->palette();
    cream.setColor(QPalette::Base, QColor::fromRgb(colors::consoleBase));
    cream.setColor(QPalette::Text, QColor::fromRgb(colors::text));
    box_->setPalette(cream);
}

void ConsoleView::placeBelow(int y) {
    constexpr int gap = 4;
    const QRect client = panel_->clientRect();
    // In a client 600 high from 0, y = 100 gives max(334, 104) = 334 and the usual height; y = 400
    // gives 404 and a height of 196.
    const int top = std::max(client.bottom() + 1 - usualHeight, y + gap);
    area_->setGeometry(client.left(), top, client.width(), client.bottom() + 1 - top);
    const int boxTop = caption_->geometry().bottom() + 2;
    box_->setGeometry(0, boxTop, area_->width(), area_->height() - boxTop);
    box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->maximum());
}

void ConsoleView::show(const std::vector<std::string>& lines, std::size_t dropped) {
    // One change since the last: every line both hold but the last of the shorter is the same.
    std::size_t same = 0;
    // Once more lines have been let go, the same index means another line, so same stays 0 and the
    // whole text is set again.
    if (dropped == dropped_) {
        same = std::min(shown_.size(), lines.size());
        if (same > 0 && shown_[same - 1] != lines[same - 1]) --same;
    }
    dropped_ = dropped;
    if (same == lines.size() && same == shown_.size()) return;

    QStringList added;
    for (std::size_t i = same; i < lines.size(); ++i) added << QString::fromStdString(lines[i]);
    if (same == 0) {
        // A new text: the document starts again, so that the text it replaced, kept in its
        // pieces until then, goes.
        box_->setPlainText(added.join(u'\n'));
    } else {
        QTextCursor cursor(box_->document());
        const QTextBlock kept = box_->document()->findBlockByNumber(int(same - 1));
        // A block's length counts its separator, so this is the position right after the kept
        // line's text. This relies on one line being one block. To turn "a", "b" into "a", "bx",
        // the cursor goes to 1, selects the line break and "b", and puts a line break and "bx"
        // there; with nothing to add, the selection is just removed.
        cursor.setPosition(kept.position() + kept.length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(added.isEmpty() ? QString() : QStringLiteral("\n") + added.join(u'\n'));
    }
    shown_.resize(same);
    shown_.insert(shown_.end(), lines.begin() + std::ptrdiff_t(same), lines.end());
    box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->maximum());
}

}  // namespace swapdemo
