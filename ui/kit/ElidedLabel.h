#pragma once

#include <QLabel>

namespace swapdemo {

// A one-line label whose text, when longer than its room, ends in "…", with the whole text in
// its tooltip; a screen reader reads the whole text.
class ElidedLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setText(const QString& text);
    // Whether the text shown is cut short.
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString shownText() const;
    void updateToolTip();
};

}  // namespace swapdemo
