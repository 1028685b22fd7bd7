#pragma once

#include <QFont>
#include <QWidget>

namespace swapdemo {

class TextScreen;

// The program's text screen as a PC's shows it: 80 columns by 25 rows in the 16 colours, the
// cursor an underline where the next character goes. Smaller than its natural size, it is drawn
// smaller, whole. A screen reader reads its rows as its description.
class TextScreenView : public QWidget {
public:
    explicit TextScreenView(QWidget* parent);

    // The screen to draw, with its cursor where the run shows one.
    void show(const TextScreen& screen, bool cursor);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize cell() const;

    const TextScreen* screen_ = nullptr;
    bool cursor_ = false;
    QFont font_;
};

}  // namespace swapdemo
