#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

namespace swapdemo {

// Colours a program's reserved words, strings, numbers and comments as it is typed: strong
// colours on a light page, light ones on a dark page, each readable from the back of a class.
class PascalHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit PascalHighlighter(QTextDocument* document);

    // The colours for a page of this colour.
    void setPage(const QColor& page);

protected:
    void highlightBlock(const QString& text) override;

private:
    std::array<QTextCharFormat, 4> formats_;
};

}  // namespace swapdemo
