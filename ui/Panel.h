#pragma once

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

    // What assistive technology reads as the panel's value: the caption unless set apart.
    void setAccessibleValue(const QString& value);
    QString accessibleValue() const { return accessibleValue_; }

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
    QString accessibleValue_;
};

// Lets screen readers read a panel's value.
void installPanelAccessibility();

}  // namespace swapdemo
