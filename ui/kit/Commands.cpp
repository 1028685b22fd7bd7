#include "Commands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace swapdemo {

namespace {

// Every command with what it does and its keys: the window's one table of keys. A button's own
// keys, Space and Enter, come with the button.
struct Row {
    Command command;
    const char* text;
    QList<QKeySequence> keys;
    bool ownWindow = false;  // a window of its own's (the trace table's, the flowchart's)
};

const std::array<Row, commandCount>& table() {
    static const std::array<Row, commandCount> rows{{
        {Command::Start, "Начать выполнение по шагам", {Qt::Key_PageDown, Qt::Key_F8}},
        {Command::Next, "Выполнить следующий оператор", {Qt::Key_PageDown, Qt::Key_F8}},
        {Command::Stop, "Прервать выполнение программы", {}},
        {Command::Auto, "Выполнять программу самостоятельно, в выбранном темпе", {}},
        {Command::Pause, "Приостановить или продолжить самостоятельное выполнение", {}},
        {Command::Back, "Вернуться на оператор назад", {Qt::Key_PageUp, Qt::Key_Backspace}},
        {Command::StepInto, "Выполнить следующую операцию выражения", {Qt::Key_F7}},
        {Command::Detailed,
         "Подробно: разбирать выражения по операциям при каждом шаге",
         {QKeySequence(Qt::ControlModifier | Qt::Key_D)}},
        {Command::RunToLine,
         "Выполнить до выбранной строки без пауз (строку выбирает щелчок в программе)",
         {Qt::Key_F4}},
        {Command::RunToEnd,
         "Выполнить до конца без пауз (до ввода, если программа его ждёт)",
         {QKeySequence(Qt::ControlModifier | Qt::Key_F9)}},
        {Command::StepOut,
         "Выполнить подпрограмму до конца и вернуться в вызвавшую",
         {QKeySequence(Qt::ShiftModifier | Qt::Key_F8)}},
        {Command::ChooseLine,
         "Выбрать строку для F4 по её номеру",
         {QKeySequence(Qt::ControlModifier | Qt::Key_G)}},
        {Command::Table,
         "Показать или скрыть таблицу трассировки",
         {QKeySequence(Qt::ControlModifier | Qt::Key_T)}},
        {Command::ToTable, "в таблицу и обратно", {Qt::Key_F6}},
        {Command::CloseTable, "закрыть таблицу", {Qt::Key_Escape}, true},
        {Command::Flowchart,
         "Показать или скрыть блок-схему программы",
         {QKeySequence(Qt::ControlModifier | Qt::Key_B)}},
        {Command::FitFlowchart,
         "Вписать блок-схему в окно или показать в натуральную величину",
         {Qt::Key_F},
         true},
        {Command::PreparedInput,
         "Входные данные: значения для read и readln, заготовленные заранее",
         {QKeySequence(Qt::ControlModifier | Qt::Key_I)}},
        {Command::Files,
         "Файлы программы: её текстовые файлы, где читается и что записано",
         {QKeySequence(Qt::ControlModifier | Qt::Key_L)}},
        {Command::ProgramScreen,
         "Экран программы: текст, цвета и курсор, как их рисует программа с uses crt",
         {QKeySequence(Qt::AltModifier | Qt::Key_F5)}},
        {Command::Edit,
         "Изменить программу: вкладка редактора и обратно",
         {QKeySequence(Qt::ControlModifier | Qt::Key_E)}},
        {Command::NewProgram, "Новая программа", {QKeySequence::New}},
        {Command::SaveProgram, "Сохранить программу", {QKeySequence::Save}},
        {Command::ShowEdited,
         "Показать программу из редактора с начала",
         {QKeySequence(Qt::ControlModifier | Qt::Key_Return)}},
        {Command::Quiz, "Спрашивать перед каждым присваиванием, что будет записано", {}},
        {Command::ZoomIn,
         "крупнее",
         {QKeySequence::ZoomIn, QKeySequence(Qt::ControlModifier | Qt::Key_Equal)}},
        {Command::ZoomOut, "мельче", {QKeySequence::ZoomOut}},
        {Command::ZoomHome, "100 %", {QKeySequence(Qt::ControlModifier | Qt::Key_0)}},
        {Command::FullScreen, "во весь экран и обратно", {Qt::Key_F11}},
        {Command::LeaveFullScreen, "из полноэкранного режима", {Qt::Key_Escape}},
        {Command::OpenFile, "открывает файл", {QKeySequence::Open}},
        {Command::Faster, "быстрее", {QKeySequence(Qt::ControlModifier | Qt::Key_Up)}},
        {Command::Slower, "медленнее", {QKeySequence(Qt::ControlModifier | Qt::Key_Down)}},
    }};
    return rows;
}

// A key as its caption reads.
QString keyName(const QKeySequence& key) {
    QString name = key.toString(QKeySequence::PortableText);
    name.replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"));
    name.replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"));
    name.replace(QStringLiteral("Esc"), QStringLiteral("Escape"));
    name.replace(QStringLiteral("Return"), QStringLiteral("Enter"));
    return name;
}

// "a", "a или b", "a, b или c".
QString listed(const QStringList& names) {
    if (names.size() < 2) return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" или ") +
           names.back();
}

QStringList keyNames(const QList<QKeySequence>& keys) {
    QStringList names;
    for (const QKeySequence& key : keys) names << keyName(key);
    return names;
}

// The key an event carries, as a key sequence: with its modifiers, and without Shift, which
// some keyboards need for "+".
QList<QKeySequence> sequencesOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const auto key = Qt::Key(event.key());
    return {QKeySequence(QKeyCombination(modifiers, key)),
            QKeySequence(QKeyCombination(modifiers & ~Qt::ShiftModifier, key))};
}

// Whether a key is a text's own: the text is being typed, and the key types, moves or deletes.
// Function keys, Escape and Ctrl with a letter or a digit stay commands.
bool typesText(const QObject* watched, const QKeyEvent& key) {
    const auto* text = qobject_cast<const QPlainTextEdit*>(watched);
    if (text == nullptr || text->isReadOnly()) return false;
    const int pressed = key.key();
    if ((pressed >= Qt::Key_F1 && pressed <= Qt::Key_F35) || pressed == Qt::Key_Escape)
        return false;
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers == Qt::NoModifier) return true;
    return modifiers == Qt::ControlModifier &&
           QList<int>{Qt::Key_Left,      Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,
                      Qt::Key_Home,      Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown,
                      Qt::Key_Backspace, Qt::Key_Delete}
               .contains(pressed);
}

}  // namespace

Commands::Commands(QWidget& window) : QObject(&window) {
    QList<Command> main;
    for (const Row& row : table()) {
        // Added to no widget: Qt's shortcut map leaves the keys to the filter.
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        action->setShortcuts(row.keys);
        actions_[std::size_t(row.command)] = action;
        if (!row.ownWindow) main << row.command;
    }
    serve(window, main);
    qApp->installEventFilter(this);
}

void Commands::serve(QWidget& window, const QList<Command>& commands) {
    served_[&window] = commands;
    connect(&window, &QObject::destroyed, this,
            [this, served = &window] { served_.remove(served); });
}

bool Commands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto found = served_.constFind(static_cast<QWidget*>(watched)->window());
    if (found == served_.constEnd()) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A key held down steps once, as a click does.
    if (key.isAutoRepeat() || typesText(watched, key)) return false;
    // The key as pressed first, Shift+F8 before F8; without Shift only where no command has it so.
    for (const QKeySequence& sequence : sequencesOf(key))
        for (const Command command : *found) {
            QAction* served = action(command);
            if (served->isEnabled() && served->shortcuts().contains(sequence)) {
                served->trigger();
                return true;
            }
        }
    return false;
}

Command commandOf(Button button) {
    // In the order of the run buttons.
    constexpr std::array<Command, buttonCount> commands{
        Command::Start, Command::Next, Command::Stop, Command::Auto,
        Command::Pause, Command::Back, Command::Quiz};
    return commands[std::size_t(button)];
}

void Commands::setEnabled(Command command, bool enabled) { action(command)->setEnabled(enabled); }

void Commands::onTriggered(Command command, const std::function<void()>& what) {
    connect(action(command), &QAction::triggered, this, [what] { what(); });
}

void Commands::bind(QAbstractButton* button, Command command, std::function<bool()> isDown) {
    QAction* bound = action(command);
    button->setToolTip(toolTip(command, button));
    button->setEnabled(bound->isEnabled());
    connect(bound, &QAction::changed, button,
            [button, bound] { button->setEnabled(bound->isEnabled()); });
    if (!isDown) {
        connect(button, &QAbstractButton::clicked, bound, &QAction::trigger);
        return;
    }
    // A button that stays down is toggled, not clicked, by a screen reader's toggle action: any
    // change the window does not already show triggers the command.
    button->setCheckable(true);
    connect(button, &QAbstractButton::toggled, bound,
            [bound, isDown = std::move(isDown)](bool down) {
                if (down != isDown()) bound->trigger();
            });
}

QString Commands::keys(Command command) const {
    return listed(keyNames(action(command)->shortcuts()));
}

QString Commands::toolTip(Command command, const QAbstractButton* on) const {
    QStringList names = keyNames(action(command)->shortcuts());
    // Space presses any button; Enter a push button only.
    if (qobject_cast<const QPushButton*>(on) != nullptr) names.prepend(QStringLiteral("Enter"));
    if (on != nullptr) names.prepend(QStringLiteral("Пробел"));
    return action(command)->text() + QStringLiteral(" — ") + listed(names);
}

}  // namespace swapdemo
