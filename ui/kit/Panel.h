#pragma once

#include <QAccessible>
#include <QColor>
#include <QWidget>

#include <optional>

namespace swapdemo {

// A rectangular panel that paints its own colour, whatever the widget style, with an optional
// one-pixel raised bevel, an optional single border, and an optional centred caption.
class Panel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised };

    Panel(const char* objectName, QWidget* parent);

    // No colour leaves the parent's background showing.
    void setColor(std::optional<QColor> color);
    std::optional<QColor> color() const { return color_; }
    void setBevel(Bevel bevel);
    void setSingleBorder(bool singleBorder);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setCaptionColor(const QColor& color);
    QColor captionColor() const { return captionColor_; }
    // The caption's font: the panel's while the caption fits whole inside the client area, else
    // the largest size at which it fits with a small margin.
    QFont captionFont() const;

    // What assistive technology takes the panel for; a plain container unless set.
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    // Leaves the panel's children out of what assistive technology reads.
    void setChildrenAccessible(bool accessible) { childrenAccessible_ = accessible; }
    bool childrenAccessible() const { return childrenAccessible_; }

    // The area inside the border and bevel, where docked children go.
    QRect clientRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> color_;
    Bevel bevel_ = Bevel::None;
    bool singleBorder_ = false;
    QString caption_;
    QColor captionColor_;
    QAccessible::Role accessibleRole_ = QAccessible::Client;
    bool childrenAccessible_ = true;
};

}  // namespace swapdemo
