#pragma once

#include <QPlainTextEdit>

#include <optional>

#include "editing/ProgramCheck.h"

namespace swapdemo {

class PascalHighlighter;

// The program's text to type in: the listing's font, each line's number in a column on its
// left, the text coloured, and the first mistake underlined with a wavy line.
class CodeEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeEditor(QWidget* parent);

    // Underlines the mistake's part of its line; none takes the underline away.
    void showMistake(const std::optional<Mistake>& mistake);
    // Puts the text cursor at the mistake's start.
    void goToMistake(const Mistake& mistake);
    // The colour the line numbers are written in.
    QColor lineNumberColor() const;
    // The number column's width for the text's number of lines.
    int numbersWidth() const;
    // Paints the numbers of the lines in sight.
    void paintNumbers(QWidget& column, const QRect& area);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeNumbers();
    // At the mistake's start, within the text whatever the text has become.
    QTextCursor cursorAt(const Mistake& mistake) const;
    // The colours of the text and the underline for the palette now in force.
    void followPalette();

    QWidget* numbers_;
    PascalHighlighter* highlighter_;
    std::optional<Mistake> mistake_;
};

}  // namespace swapdemo
