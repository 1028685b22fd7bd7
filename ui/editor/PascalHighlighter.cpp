/*
 * Turns the spans that highlightLine() finds into character formats, one block of the document at
 * a time. setPage() fills the table of formats that highlightBlock() indexes by Highlight, and
 * each block's end state is stored for the block after it.
 */
#include "PascalHighlighter.h"

#include "editing/Highlighting.h"

namespace swapdemo {

PascalHighlighter::PascalHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {
    setPage(Qt::white);
}

void PascalHighlighter::setPage(const QColor& page) {
    // In the order of Highlight: reserved words, strings, numbers, comments.
    const bool dark = page.lightness() < 128;
    const std::array<QColor, 4> colors =
        dark ? std::array<QColor, 4>{QColor(0x8A, 0xB4, 0xF8), QColor(0xF2, 0x8B, 0x82),
                                     QColor(0x81, 0xC9, 0x95), QColor(0xB4, 0xB4, 0xB4)}
             : std::array<QColor, 4>{QColor(0x00, 0x00, 0xC8), QColor(0xA3, 0x15, 0x15),
                                     QColor(0x00, 0x6E, 0x28), QColor(0x5C, 0x5C, 0x5C)};
    for (std::size_t kind = 0; kind < formats_.size(); ++kind) {
        formats_[kind] = QTextCharFormat();
        formats_[kind].setForeground(colors[kind]);
    }
    formats_[std::size_t(Highlight::Comment)].setFontItalic(true);
    rehighlight();
}

void PascalHighlighter::highlightBlock(const QString& text) {
    // Qt gives -1 when there is no block before or it has no state yet, and such a line starts as
    // Plain.
    const int before = previousBlockState();
    auto state = before < 0 ? LineState::Plain : LineState(before);
    for (const HighlightSpan& span : highlightLine(text.toStdString(), state))
        setFormat(span.from, span.length, formats_[std::size_t(span.kind)]);
    // When this differs from the value stored before, Qt highlights the next block too, so a
    // change can travel down the text.
    setCurrentBlockState(int(state));
}

}  // namespace swapdemo
