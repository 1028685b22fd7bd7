/*
 * Shows the running program's text screen in a side window and feeds it the keys pressed during a
 * run. The widgets are built on the first opening, and each refresh while open redraws the view
 * and the line under it from the demonstration's memory. During a run an event filter on the whole
 * application picks out key presses, translates them with programKey, hands them to the
 * demonstration and refreshes. The command, the close box and a waiting program all go through
 * setOpen.
 */
#include "ProgramScreenWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

#include "Announcer.h"
#include "Commands.h"
#include "ObjectNames.h"
#include "ProgramKeys.h"
#include "SideWindow.h"
#include "TextScreenView.h"
#include "run/Demonstration.h"

namespace swapdemo {

namespace {

const QString waitingText = QStringLiteral(
    "Программа ждёт нажатия клавиши (readkey): нажмите клавишу здесь или в окне демонстрации.");

bool usesScreen(const Program& program) {
    return std::find(program.units.begin(), program.units.end(), "crt") != program.units.end();
}

}  // namespace

ProgramScreenWindow::ProgramScreenWindow(Demonstration& demonstration, Announcer& announcer,
                                         Commands& commands, QWidget& window,
                                         QPlainTextEdit& console, QWidget& spare,
                                         Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      announcer_(announcer),
      commands_(commands),
      window_(window),
      spare_(spare),
      projector_(projector) {
    commands_.onTriggered(Command::ProgramScreen, [this] { setOpen(!isOpen()); });
    // The console's menu offers the screen it shows as lines.
    console.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&console, &QWidget::customContextMenuRequested, this, [this, &console](QPoint at) {
        QMenu* menu = console.createStandardContextMenu(at);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QAction* screen = menu->addAction(QStringLiteral("Экран программы") + u'\t' +
                                          commands_.keys(Command::ProgramScreen));
        // This entry belongs to the menu and dies with it; it fires the command's own action, so
        // the menu and the shortcut take the same path.
        connect(screen, &QAction::triggered, commands_.action(Command::ProgramScreen),
                &QAction::trigger);
        menu->popup(console.viewport()->mapToGlobal(at));
    });
}

ProgramScreenWindow::~ProgramScreenWindow() = default;

bool ProgramScreenWindow::isOpen() const { return side_ != nullptr && side_->isOpen(); }

void ProgramScreenWindow::setOpen(bool open) {
    // Also guards side_: closing before the first opening returns here, as isOpen() is false while
    // side_ is null.
    if (open == isOpen()) return;
    if (open && screenWindow_ == nullptr) build();
    side_->setOpen(open);
    if (open) refresh();
}

void ProgramScreenWindow::build() {
    screenWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint);
    screenWindow_->setObjectName(names::programScreenWindow);
    screenWindow_->setWindowTitle(QStringLiteral("Экран программы"));
    view_ = new TextScreenView(screenWindow_);
    told_ = new QLabel(screenWindow_);
    told_->setObjectName(names::programScreenTold);
    told_->setWordWrap(true);
    auto* column = new QVBoxLayout(screenWindow_);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(view_, 1);
    column->addWidget(told_);
    side_ = new SideWindow(*screenWindow_, window_, spare_, projector_, QStringLiteral("screen"),
                           [this] {
                               // The 8 is the 4-pixel margins on both sides, and 2 * 20 leaves
                               // height for the text below: a view of 640 x 400 asks for 648 x
                               // 448.
                               const QSize view = view_->sizeHint();
                               return QSize(view.width() + 8, view.height() + 8 + 2 * 20);
                           });
    connect(side_, &SideWindow::closeAsked, this, [this] { setOpen(false); });
    commands_.serve(*screenWindow_, {Command::ProgramScreen, Command::Start, Command::Next,
                                     Command::Back, Command::StepInto, Command::RunToEnd,
                                     Command::ZoomIn, Command::ZoomOut, Command::ZoomHome});
}

void ProgramScreenWindow::refresh() {
    if (!isOpen()) return;
    const bool idle = demonstration_.isIdle();
    view_->show(demonstration_.memory().screen, !idle);
    const ScreenSettings& settings = demonstration_.memory().screen.settings();
    // A wait for a key goes before the cursor's place. The settings count from 0 and the label
    // from 1, so column 0, row 24 reads as column 1, row 25.
    told_->setText(demonstration_.waitsForKey() ? waitingText
                   : idle                       ? QString()
                          : QStringLiteral("Курсор: столбец %1, строка %2")
                                .arg(settings.column + 1)
                                .arg(settings.row + 1));
}

void ProgramScreenWindow::runStateChanged() {
    // The keys are looked at while a run is under way, and only then.
    if (demonstration_.isIdle()) {
        qApp->removeEventFilter(this);
        return;
    }
    // Qt keeps one entry per filter object, so calling this again during a run does not deliver a
    // key twice.
    qApp->installEventFilter(this);
    if (openedByItself_ || !usesScreen(demonstration_.program())) return;
    // Stays set until programChanged, so a window the teacher has closed does not reopen just
    // because the same program is run again.
    openedByItself_ = true;
    setOpen(true);
}

void ProgramScreenWindow::waitForKey() {
    setOpen(true);
    refresh();
}

bool ProgramScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    // A filter on the application also sees events sent to objects that are not widgets; the type
    // check makes the cast below valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    const bool waited = demonstration_.waitsForKey();
    const bool here = screenWindow_ != nullptr && window == screenWindow_;
    // The main window's, but where a text is being edited: while readkey waits, every key but
    // Tab, which goes on through the window's controls; else a character's, which no control
    // there takes, but a blank's, which presses a button.
    const auto& pressed = *static_cast<QKeyEvent*>(event);
    if (!here) {
        const auto* text = qobject_cast<const QPlainTextEdit*>(watched);
        if (window != &window_ || (text != nullptr && !text->isReadOnly())) return false;
        const bool character = !pressed.text().isEmpty() && pressed.text().at(0).isPrint() &&
                               pressed.text() != QStringLiteral(" ");
        // With no wait, the letter a goes to the program, while Enter stays with the control since
        // its text is not printable; during a wait Enter goes too.
        if (waited ? pressed.key() == Qt::Key_Tab || pressed.key() == Qt::Key_Backtab : !character)
            return false;
    }
    const std::optional<ProgramKey> key = programKey(pressed, waited);
    if (!key) return false;
    // key is captured by reference, so tell must run this before it returns. The visit calls
    // pressKey with whichever the key holds, a character or a SpecialKey.
    announcer_.tell([this, &key] {
        std::visit([this](auto pressed) { demonstration_.pressKey(pressed); }, *key);
    });
    refresh();
    // Consumed, so the focused control does not act on the same key.
    return true;
}

}  // namespace swapdemo
