#include "MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWheelEvent>

#include <functional>
#include <vector>

#include "Colors.h"
#include "ConsoleView.h"
#include "CopyPage.h"
#include "Fonts.h"
#include "InputDialog.h"
#include "Lessons.h"
#include "ListingView.h"
#include "MemoryView.h"
#include "ObjectNames.h"
#include "PaceChooser.h"
#include "Panel.h"
#include "ProgramChooser.h"
#include "ProgramSource.h"
#include "Projector.h"
#include "QuestionDialog.h"
#include "RunButtons.h"
#include "ScoreLine.h"
#include "TaskStrip.h"
#include "TraceWindow.h"
#include "Widgets.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");

}  // namespace

void MainWindow::AutoStepTimer::enable() {
    // QTimer::start() restarts a running timer, and so does a new interval: enabling an enabled
    // timer must not, and a new pace waits for the next period.
    if (timer_.isActive()) return;
    timer_.setInterval(period_);
    timer_.start();
}

void MainWindow::AutoStepTimer::disable() { timer_.stop(); }

bool MainWindow::AutoStepTimer::isEnabled() const { return timer_.isActive(); }

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      demonstration_(timer_, std::bind_front(&MainWindow::askForNumbers, this), lessonProgram(0)) {
    setObjectName(names::mainWindow);
    setWindowTitle(QStringLiteral("Линейный алгоритм. Перемена местами двух значений."));
    setFont(pixelFont(tahoma, 11));
    setFixedSize(882, 541);

    autoStepTimer_.setObjectName(names::autoStepTimer);
    autoStepTimer_.setInterval(1000);
    autoStepTimer_.setTimerType(Qt::PreciseTimer);
    connect(&autoStepTimer_, &QTimer::timeout, this,
            [this] { announcer_.tell([this] { demonstration_.tick(); }); });

    // What the window shows: the tabs, centred in full screen.
    body_ = new QWidget(this);
    body_->setObjectName(names::body);
    body_->setFixedSize(size());
    projector_ = new Projector(*this, *body_);
    tabs_ = new QTabWidget(body_);
    tabs_->setObjectName(names::tabs);
    tabs_->setGeometry(rect());
    tabs_->addTab(buildDemonstrationPage(), QStringLiteral("Демонстрация"));
    copyPage_ = new CopyPage;
    tabs_->addTab(copyPage_, QStringLiteral("Скопировать текст программы"));

    // The keyboard goes from the tabs to the list of programs, along the button strip from left
    // to right, then to the console.
    std::vector<QWidget*> order{tabs_, taskStrip_->chooser()};
    for (const Button button : allButtons)
        if (button != Button::Quiz) order.push_back(buttons_->button(button));
    order.insert(order.end(), {trace_->button(), buttons_->button(Button::Quiz), console_->box(),
                               taskStrip_->pace()});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    demonstration_.setObserver(this);
    programChanged();
    consoleChanged();
    buttonsChanged();

    projector_->placeAtStart();
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() { demonstration_.setObserver(nullptr); }

// The page's client area is 874 x 513 whatever frame the style draws around it.
QWidget* MainWindow::buildDemonstrationPage() {
    auto* frame = new QWidget;
    auto* page = new QWidget(frame);
    page->setObjectName(names::demonstrationPage);
    page->setFixedSize(874, 513);
    auto* centre = new QGridLayout(frame);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(page, 0, 0, Qt::AlignCenter);

    taskStrip_ =
        std::make_unique<TaskStrip>(page, font(), [this](int ms) { demonstration_.setPace(ms); });
    source_ = std::make_unique<ProgramSource>(demonstration_, *taskStrip_->chooser(), *this);
    listing_ = std::make_unique<ListingView>(page);
    Panel* area = createPanel(names::memoryAndConsole, {448, 27, 426, 444}, page);
    area->setColor(palette().color(QPalette::Button));
    createCaption(names::memoryCaption, QStringLiteral("Память:"), area);
    memory_ = std::make_unique<MemoryView>(area);
    console_ = std::make_unique<ConsoleView>(area);
    buildButtonStrip(page);
    demonstration_.setQuestionRequest([this](const Question& question) {
        showDemonstration();
        return questionDialog().ask(question);
    });
    return frame;
}

void MainWindow::buildButtonStrip(QWidget* page) {
    Panel* strip = createPanel(names::buttonStrip, {0, 471, 874, 42}, page);
    buttons_ = std::make_unique<RunButtons>(strip, demonstration_.state(),
                                            [this](Button button) { press(button); });
    trace_ = new TraceWindow(demonstration_, *this, *strip, *console_->area(), *projector_);
    hint_ = createLabel(names::hintLabel, QString(), font(), strip);
    hint_->setGeometry(691, 25, 180, 13);
    score_ = std::make_unique<ScoreLine>(strip);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with its window: no further automatic step.
    demonstration_.halt();
    QWidget::closeEvent(event);
}

void MainWindow::listingChanged() {
    listing_->setCurrentLine(demonstration_.state().highlightedLine());
}

// The listing, the copy tab, the description and the cells of the program now shown.
void MainWindow::programChanged() {
    const Program& program = demonstration_.program();
    listing_->setLines(program.listing);
    listingChanged();
    QStringList lines;
    for (const std::string& line : program.listing) lines << QString::fromStdString(line);
    copyPage_->setText(lines.join(u'\n'));
    hint_->setText(QString::fromStdString(program.description));
    taskStrip_->showProgram(program);
    memory_->setProgram(program);
    console_->placeBelow(memory_->bottom());
    for (Cell cell = 0; cell < program.cellCount(); ++cell) cellChanged(cell);
    trace_->refresh();
}

void MainWindow::cellChanged(Cell cell) { memory_->show(cell, demonstration_.state().cell(cell)); }

void MainWindow::historyChanged() {
    trace_->refresh();
    score_->show(demonstration_.history());
}

void MainWindow::consoleChanged() { console_->show(demonstration_.state().consoleLines()); }

void MainWindow::buttonsChanged() {
    buttons_->mirror(demonstration_.state());
    // The program is chosen before a run, not during one.
    taskStrip_->chooser()->setEnabled(demonstration_.isIdle());
    source_->runStateChanged();
}

InputDialog& MainWindow::inputDialog() {
    // Built when first needed: a run reaches its read statement after the first frame.
    if (inputDialog_ == nullptr) inputDialog_ = new InputDialog(this);
    return *inputDialog_;
}

QuestionDialog& MainWindow::questionDialog() {
    // Built when first needed: question mode is off at start-up.
    if (questionDialog_ == nullptr) questionDialog_ = new QuestionDialog(*console_->area(), this);
    return *questionDialog_;
}

void MainWindow::press(Button button) {
    const bool focused = buttons_->button(button)->hasFocus();
    if (!demonstration_.isInStatement()) showDemonstration();
    const auto action = [this, button] { demonstration_.press(button); };
    if (button == Button::Back)
        announcer_.tellBack(action);
    else
        announcer_.tell(action);
    // The core decides; a checkable button must not keep the state its click gave it.
    buttonsChanged();
    // Pause hands the keyboard on too: to Next when the run goes on by hand.
    if (focused && button == Button::Pause) buttons_->focusForward(demonstration_.state());
}

void MainWindow::goOn() {
    const Button button = RunButtons::forwardButton(demonstration_.state());
    if (button == Button::Start || button == Button::Next) press(button);
}

// What the class is shown of the run: the demonstration tab of a window that is not minimised.
void MainWindow::showDemonstration() {
    tabs_->setCurrentIndex(0);
    if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
}

std::vector<std::int32_t> MainWindow::askForNumbers(const InputPrompt& prompt) {
    showDemonstration();
    return inputDialog().request(prompt);
}

bool MainWindow::handleKey(const QKeyEvent& event) {
    if (projector_->handleKey(event) || trace_->handleKey(event) || source_->handleKey(event) ||
        taskStrip_->pace()->handleKey(event))
        return true;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter presses the focused button, as Space does, at once: a key that follows
            // finds the statement under way.
            auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
            if (event.modifiers() != Qt::NoModifier || button == nullptr) return false;
            button->click();
            return true;
        }
        case Qt::Key_PageDown:
            goOn();
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_Backspace:
            if (event.modifiers() != Qt::NoModifier) return false;
            press(Button::Back);
            return true;
        default:
            return false;
    }
}

// The window's own keys and the zoom wheel, seen before any widget of this window: the console
// box would otherwise scroll on Page Down and zoom its own text on Ctrl+Plus and Ctrl with the
// wheel. The input dialog's keys are its
// own, so the zoom keys reach its key filter there.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        // Keys that reach this window while a statement is under way (queued before the dialog
        // opened) do nothing.
        if (demonstration_.isInStatement()) return true;
        return handleKey(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::Wheel)
        return projector_->handleWheel(*static_cast<QWheelEvent*>(event));
    return false;
}

}  // namespace swapdemo
