/*
 * Lays the tab out as a column: the text box, which takes the spare height, then the message, then
 * a row of command buttons with the origin label after the stretch. A click goes out through
 * Commands, so nothing here reads, checks or saves the text. The owner pushes results in through
 * tell() and setOrigin().
 */
#include "EditorPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "CodeEditor.h"
#include "Commands.h"
#include "Fonts.h"
#include "ObjectNames.h"

namespace swapdemo {

EditorPage::EditorPage(Commands& commands)
    : editor_(new CodeEditor(this)),
      message_(new QLabel(this)),
      origin_(new QLabel(this)),
      notice_(names::editorNotice, *this) {
    setObjectName(names::editorPage);
    message_->setObjectName(names::editorMessage);
    message_->setFont(pixelFont(QStringLiteral("Tahoma"), 16, true));
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    origin_->setObjectName(names::editorOrigin);
    origin_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Has no parent yet; rows->addLayout() below adopts it, while the buttons already belong to
    // the page.
    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const char* name, const QString& text, Command command) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        commands.bind(button, command);
        buttons->addWidget(button);
    };
    addButton(names::showEditedButton, QStringLiteral("Показать"), Command::ShowEdited);
    addButton(names::saveProgramButton, QStringLiteral("Сохранить"), Command::SaveProgram);
    addButton(names::newProgramButton, QStringLiteral("Новая"), Command::NewProgram);
    addButton(names::preparedInputButton, QStringLiteral("Входные данные"), Command::PreparedInput);
    buttons->addStretch();
    buttons->addWidget(origin_);

    auto* rows = new QVBoxLayout(this);
    rows->addWidget(editor_, 1);
    rows->addWidget(message_);
    rows->addLayout(buttons);
}

void EditorPage::tell(const QString& message) {
    // A check after a pause in typing may bring the same words again; returning here keeps them
    // from being said twice.
    if (message == message_->text()) return;
    message_->setText(message);
    notice_.say(message);
}

QString EditorPage::message() const { return message_->text(); }

void EditorPage::setOrigin(const QString& origin) { origin_->setText(origin); }

}  // namespace swapdemo
