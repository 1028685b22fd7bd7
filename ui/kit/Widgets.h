#pragma once

// Small builders shared by the window's parts: panels, labels, captions, text boxes and colours
// set on a palette.

#include <QColor>
#include <QLabel>
#include <QRect>

#include "Panel.h"

class QPlainTextEdit;

namespace swapdemo {

inline Panel* createPanel(const char* name, QRect geometry, QWidget* parent,
                          Panel::Bevel bevel = Panel::Bevel::Raised) {
    auto* panel = new Panel(name, parent);
    panel->setGeometry(geometry);
    panel->setBevel(bevel);
    return panel;
}

inline QLabel* createLabel(const QString& name, const QString& text, const QFont& font,
                           QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

inline void setBackground(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

inline void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// A caption docked at the top of a panel with margins 3, 1, 1, 1; disabled, as it takes no part
// in input.
QLabel* createCaption(const char* name, const QString& text, Panel* parent);

// Names a control for a screen reader, which takes a list's name from the label it is labelled
// by, through a label of the given name that the window does not show.
void nameForScreenReader(QWidget* control, const char* labelName, const QString& name);

// A read-only box of wrapped lines that can be selected and copied.
QPlainTextEdit* createTextBox(const char* name, const QFont& font, QWidget* parent);

}  // namespace swapdemo
