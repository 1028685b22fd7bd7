/*
 * Edits the program's text with line numbers at the left, highlighting, and a wavy underline for
 * one mistake. The numbers are a child widget lying in the viewport's left margin; the editor's
 * own signals and resizing keep its width and scrolling in step with the text, and it hands its
 * painting back to the editor. The last mistake shown is kept, so that a change of palette can
 * draw it again in a colour that suits the page.
 */
#include "CodeEditor.h"

#include <QPainter>
#include <QTextBlock>

#include "Fonts.h"
#include "ObjectNames.h"
#include "PascalHighlighter.h"

namespace swapdemo {

namespace {

// The column of line numbers: painted by the editor, which knows where each line is.
class LineNumbers : public QWidget {
public:
    explicit LineNumbers(CodeEditor& editor) : QWidget(&editor), editor_(editor) {
        setObjectName(names::lineNumbers);
    }

protected:
    void paintEvent(QPaintEvent* event) override { editor_.paintNumbers(*this, event->rect()); }

private:
    CodeEditor& editor_;
};

// Blanks between the numbers and the text, in widths of "0".
constexpr int numbersMargin = 1;

}  // namespace

CodeEditor::CodeEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      numbers_(new LineNumbers(*this)),
      highlighter_(new PascalHighlighter(document())) {
    setObjectName(names::codeEditor);
    setAccessibleName(QStringLiteral("Текст программы"));
    setFont(pixelFont(QStringLiteral("Tahoma"), 24, true));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Measured in the font set above, so it has to come after setFont().
    setTabStopDistance(8 * fontMetrics().horizontalAdvance(u' '));
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CodeEditor::placeNumbers);
    // A scroll moves the pixels already painted by dy and leaves just the uncovered strip to
    // paint; otherwise the rows that changed are repainted.
    connect(this, &QPlainTextEdit::updateRequest, numbers_, [this](const QRect& area, int dy) {
        if (dy != 0)
            numbers_->scroll(0, dy);
        else
            numbers_->update(0, area.y(), numbers_->width(), area.height());
    });
    followPalette();
    placeNumbers();
}

int CodeEditor::numbersWidth() const {
    const int digits = int(QString::number(std::max(1, blockCount())).size());
    return (std::max(digits, 2) + numbersMargin) * fontMetrics().horizontalAdvance(u'0');
}

void CodeEditor::placeNumbers() {
    setViewportMargins(numbersWidth(), 0, 0, 0);
    const QRect inside = contentsRect();
    numbers_->setGeometry(inside.left(), inside.top(), numbersWidth(), inside.height());
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    placeNumbers();
}

void CodeEditor::changeEvent(QEvent* event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        followPalette();
}

void CodeEditor::followPalette() {
    // Both the highlighter's page colour and the underline's colour depend on the base colour, so
    // both are renewed here.
    highlighter_->setPage(palette().color(QPalette::Base));
    showMistake(mistake_);
}

QColor CodeEditor::lineNumberColor() const {
    // Two thirds of the way from the column's colour to the text's: quieter than the text, still
    // readable.
    const QColor text = palette().color(QPalette::Text);
    const QColor column = palette().color(QPalette::AlternateBase);
    // Black text on a white column gives (0 + 1) / 3 for each channel, a dark grey of about 85 out
    // of 255.
    return QColor::fromRgbF((2 * text.redF() + column.redF()) / 3,
                            (2 * text.greenF() + column.greenF()) / 3,
                            (2 * text.blueF() + column.blueF()) / 3);
}

void CodeEditor::paintNumbers(QWidget& column, const QRect& area) {
    QPainter painter(&column);
    painter.fillRect(area, palette().color(QPalette::AlternateBase));
    painter.setFont(font());
    painter.setPen(lineNumberColor());
    // Half of the margin stays blank at the right: with "0" 14 px wide and a column of 42 px, the
    // numbers end at 35.
    const int right = column.width() - numbersMargin * fontMetrics().horizontalAdvance(u'0') / 2;
    QTextBlock block = firstVisibleBlock();
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    // The column and the viewport start at the same height, so the blocks' tops serve here
    // unchanged. Blocks above the area are not drawn, but their heights still count towards the
    // next top.
    while (block.isValid() && top <= area.bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && top + height >= area.top())
            painter.drawText(0, top, right, fontMetrics().height(), Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        block = block.next();
        top += height;
    }
}

// No mistake leaves the list empty, which removes the underline. Extra selections are drawn over
// the text without changing it or its undo history.
void CodeEditor::showMistake(const std::optional<Mistake>& mistake) {
    mistake_ = mistake;
    QList<QTextEdit::ExtraSelection> underlined;
    if (mistake) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = cursorAt(*mistake);
        // Stops at the end of the line, as a block's length counts its separator too. In a first
        // line "x := 1", of length 7, a mistake from 4 with length 5 would end at 9 and is cut to
        // 6.
        selection.cursor.setPosition(
            std::min(selection.cursor.position() + mistake->length,
                     selection.cursor.block().position() + selection.cursor.block().length() - 1),
            QTextCursor::KeepAnchor);
        const bool dark = palette().color(QPalette::Base).lightness() < 128;
        selection.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        selection.format.setUnderlineColor(dark ? QColor(0xFF, 0x6B, 0x6B)
                                                : QColor(0xD0, 0x00, 0x00));
        underlined << selection;
    }
    setExtraSelections(underlined);
}

QTextCursor CodeEditor::cursorAt(const Mistake& mistake) const {
    const QTextBlock line = document()->findBlockByNumber(mistake.line - 1);
    QTextCursor cursor(document());
    // Lines count from 1 and from counts from 0. A place past the line's end becomes its end; a
    // line that does not exist leaves the cursor at the start of the document.
    if (line.isValid())
        cursor.setPosition(line.position() + std::min(mistake.from, line.length() - 1));
    return cursor;
}

void CodeEditor::goToMistake(const Mistake& mistake) {
    // Moving the cursor scrolls no further than needed to show it; centring then brings the lines
    // around the mistake into view.
    setTextCursor(cursorAt(mistake));
    centerCursor();
}

}  // namespace swapdemo
