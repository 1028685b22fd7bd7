#include "Widgets.h"

#include <QPlainTextEdit>

#include "Colors.h"
#include "Fonts.h"

namespace swapdemo {

QLabel* createCaption(const char* name, const QString& text, Panel* parent) {
    QLabel* label = createLabel(name, text, pixelFont(QStringLiteral("Tahoma"), 19), parent);
    // Silver only while enabled: disabled, it is drawn in the system's disabled colours, as the
    // cells' captions are.
    QPalette palette = label->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, QColor::fromRgb(colors::caption));
    label->setPalette(palette);
    label->setEnabled(false);
    const QRect client = parent->clientRect();
    label->setGeometry(client.left() + 3, client.top() + 1, client.width() - 4,
                       label->sizeHint().height());
    return label;
}

void nameForScreenReader(QWidget* control, const char* labelName, const QString& name) {
    auto* label = new QLabel(name, control->parentWidget());
    label->setObjectName(labelName);
    label->setBuddy(control);
    label->hide();
}

QPlainTextEdit* createTextBox(const char* name, const QFont& font, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFont(font);
    box->setReadOnly(true);
    box->setUndoRedoEnabled(false);  // nothing to undo, and no history to grow run after run
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

}  // namespace swapdemo
