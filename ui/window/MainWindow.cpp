/*
 * Assembles the main window and stands between the learner and the running demonstration. Commands
 * and dialogs pass the learner's actions to demonstration_, mostly through announcer_; the
 * demonstration reports back through the observer methods ending in Changed, which read its state
 * afresh and pass it to the views. The constructor depends on order: commands and projector, then
 * the page, then connectCommands(), and only then the observer, whose first reports are made by
 * hand to fill the views. The input and question dialogs are created on first use.
 */
#include "MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <utility>
#include <vector>

#include "ButtonStrip.h"
#include "Commands.h"
#include "ConsoleView.h"
#include "CopyPage.h"
#include "FileDrop.h"
#include "FilesWindow.h"
#include "FlowchartWindow.h"
#include "Fonts.h"
#include "InputDialog.h"
#include "ListingView.h"
#include "MemoryView.h"
#include "ObjectNames.h"
#include "PaceChooser.h"
#include "PreparedInputWindow.h"
#include "ProgramChooser.h"
#include "ProgramEditor.h"
#include "ProgramScreenWindow.h"
#include "ProgramSource.h"
#include "QuestionDialog.h"
#include "RunNavigator.h"
#include "TaskStrip.h"
#include "TraceWindow.h"
#include "Widgets.h"
#include "lessons/Lessons.h"

namespace swapdemo {

namespace {

const QString tahoma = QStringLiteral("Tahoma");

}  // namespace

MainWindow::MainWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      demonstration_(
          timer_,
          [this](const InputPrompt& prompt) {
              // A prompt for a single key is left to the program's screen; one for values brings
              // the demonstration tab forward and opens the input dialog.
              if (prompt.key) {
                  screen_->waitForKey();
                  return;
              }
              showDemonstration();
              inputDialog().ask(prompt);
          },
          lessonProgram(0)) {
    setObjectName(names::mainWindow);
    setFont(pixelFont(tahoma, 11));
    // Comes before the body and the tabs are made, since they copy their size from the window's.
    setFixedSize(882, 541);

    autoStepTimer_.setObjectName(names::autoStepTimer);
    autoStepTimer_.setInterval(1000);
    // Qt's default coarse timer may be off by about 5%, some 50 ms in a period of 1000 ms, which
    // would show as an uneven pace.
    autoStepTimer_.setTimerType(Qt::PreciseTimer);
    connect(&autoStepTimer_, &QTimer::timeout, this,
            [this] { announcer_.tell([this] { demonstration_.tick(); }); });

    // What the window shows: the tabs, centred in full screen.
    commands_ = new Commands(*this);
    auto* body = new QWidget(this);
    body->setObjectName(names::body);
    body->setFixedSize(size());
    // The commands and the projector must both exist before buildDemonstrationPage() runs, as it
    // hands references to them to the strips and the side windows.
    projector_ = new Projector(*this, *body);
    tabs_ = new QTabWidget(body);
    tabs_->setObjectName(names::tabs);
    tabs_->setGeometry(rect());
    // Must stay the first tab: showDemonstration() selects it by index 0.
    tabs_->addTab(buildDemonstrationPage(), QStringLiteral("Демонстрация"));
    copyPage_ = new CopyPage;
    tabs_->addTab(copyPage_, QStringLiteral("Скопировать текст программы"));
    connectCommands();

    // The keyboard goes from the tabs to the list of programs, along the button strip from left
    // to right, then to the console, the pace and detail mode.
    std::vector<QWidget*> order{tabs_, taskStrip_->chooser()};
    // Quiz is left out here because on the strip it stands after the table button, which is not
    // among allButtons; both are added next.
    for (const Button button : allButtons)
        if (button != Button::Quiz) order.push_back(buttons_->button(button));
    order.insert(order.end(), {buttons_->tableButton(), buttons_->button(Button::Quiz),
                               console_->box(), taskStrip_->pace(), taskStrip_->detail()});
    // Links neighbours in pairs: tabs to chooser, chooser to the first button, and so on. Starting
    // at 1 gives each widget a predecessor.
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // Set only now, when the views the observer methods use all exist. The calls that follow show
    // the first lesson, which was loaded before anyone was listening.
    demonstration_.setObserver(this);
    programChanged();
    consoleChanged();
    buttonsChanged();
    runStateChanged();
    projector_->placeAtStart();
}

// Runs before the members are destroyed, so that no report from the demonstration reaches views
// already gone.
MainWindow::~MainWindow() { demonstration_.setObserver(nullptr); }

// The page's client area is 874 x 513 whatever frame the style draws around it: the task strip,
// the listing beside the memory and the console, the button strip.
QWidget* MainWindow::buildDemonstrationPage() {
    // The frame takes whatever size the tab gives it, while the page inside keeps its fixed size
    // and is centred.
    auto* frame = new QWidget;
    auto* page = new QWidget(frame);
    page->setObjectName(names::demonstrationPage);
    // The parts must add up to this: heights 27 + 444 + 42 = 513, widths 448 + 426 = 874. Changing
    // one part means changing another or the page.
    page->setFixedSize(874, 513);
    auto* centre = new QGridLayout(frame);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(page, 0, 0, Qt::AlignCenter);

    taskStrip_ = new TaskStrip(
        page, font(), [this](int ms) { demonstration_.setPace(ms); }, *commands_,
        demonstration_.state());
    taskStrip_->setFixedHeight(27);
    // Needs the chooser, so the task strip comes first.
    source_ = std::make_unique<ProgramSource>(demonstration_, *taskStrip_->chooser(), *this);
    new FileDrop(*this, demonstration_, *source_);
    listing_ = new ListingView(page);
    listing_->setFixedSize(448, 444);
    Panel* area = createPanel(names::memoryAndConsole, {448, 27, 426, 444}, page);
    // Pins the size given at creation, so that the layout can place the panel but not stretch it.
    area->setFixedSize(area->size());
    area->setColor(palette().color(QPalette::Button));
    createCaption(names::memoryCaption, QStringLiteral("Память:"), area);
    memory_ = std::make_unique<MemoryView>(area, [this] { demonstration_.openCalls(); });
    console_ = std::make_unique<ConsoleView>(area);
    buttons_ = new ButtonStrip(page, demonstration_.state(), *commands_);
    buttons_->setFixedHeight(42);
    // The side windows are told which area they may cover, so the console view has to be built
    // before them.
    trace_ = new TraceWindow(demonstration_, *this, *console_->area(), *projector_);
    flowchart_ = new FlowchartWindow(demonstration_, *this, *console_->area(), *projector_);
    // The tab comes forward before the dialog opens, so that the learner sees the listing and
    // cells the question is about. The answer returns through the connection made in
    // questionDialog().
    demonstration_.setQuestionRequest([this](const Question& question) {
        showDemonstration();
        questionDialog().ask(question);
    });

    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(taskStrip_);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(listing_);
    middle->addWidget(area);
    rows->addLayout(middle);
    rows->addWidget(buttons_);
    return frame;
}

// Runs once, after the page is built, since it uses the strips, the listing and the side windows.
// It also creates the editor and the screen window, which runStateChanged() uses unchecked, so it
// must come before the constructor's first reports.
void MainWindow::connectCommands() {
    Commands& commands = *commands_;
    for (const Button button : allButtons)
        commands.onTriggered(commandOf(button), [this, button] { press(button); });
    commands.bind(buttons_->tableButton(), Command::Table, [this] { return trace_->isOpen(); });
    // Extends the tooltip instead of replacing it: a text T becomes "T; keys: what the command
    // does". The flowchart's part is appended further down in the same way.
    buttons_->tableButton()->setToolTip(buttons_->tableButton()->toolTip() + QStringLiteral("; ") +
                                        commands.keys(Command::ToTable) + QStringLiteral(": ") +
                                        commands.action(Command::ToTable)->text());
    // The button follows the window, not the click, so it also comes up when the table is closed
    // by its own close box.
    connect(trace_, &TraceWindow::openChanged, buttons_->tableButton(), &QPushButton::setChecked);
    // Connected before the table can first open, because the signal comes once, when the window is
    // built; missed, it would leave that window without these keys.
    connect(trace_, &TraceWindow::windowBuilt, this, [this](QWidget& table) {
        commands_->serve(table, {Command::Table, Command::ToTable, Command::CloseTable});
    });
    // Filled by position, so the order must match the struct: toggle, switch keyboard, close.
    trace_->takeCommands({commands.action(Command::Table), commands.action(Command::ToTable),
                          commands.action(Command::CloseTable)});
    flowchart_->takeCommand(commands, *tabs_);
    editor_ = new ProgramEditor(demonstration_, *source_, commands, *tabs_, *taskStrip_->chooser(),
                                *this);
    preparedInput_ = new PreparedInputWindow(demonstration_, *source_, commands, *this,
                                             *console_->area(), *projector_);
    files_ = new FilesWindow(demonstration_, commands, *this, *console_->area(), *projector_);
    screen_ = new ProgramScreenWindow(demonstration_, announcer_, commands, *this, *console_->box(),
                                      *console_->area(), *projector_);
    buttons_->tableButton()->setToolTip(buttons_->tableButton()->toolTip() + QStringLiteral("; ") +
                                        commands.keys(Command::Flowchart) + QStringLiteral(": ") +
                                        commands.action(Command::Flowchart)->text().toLower());
    connect(flowchart_, &FlowchartWindow::lineChosen, listing_, &ListingView::setTargetLine);
    projector_->takeCommands({commands.action(Command::ZoomIn), commands.action(Command::ZoomOut),
                              commands.action(Command::ZoomHome),
                              commands.action(Command::FullScreen),
                              commands.action(Command::LeaveFullScreen)});
    taskStrip_->pace()->takeCommands(commands.action(Command::Faster),
                                     commands.action(Command::Slower));
    commands.onTriggered(Command::OpenFile, [this] { source_->askForFile(); });
    // Has no button on the strip, so it does not go through press() and its takesPress() check;
    // showing the tab and telling the announcer are repeated here.
    commands.onTriggered(Command::StepInto, [this] {
        showDemonstration();
        announcer_.tell([this] { demonstration_.stepInto(); });
    });
    commands.onTriggered(Command::Detailed, [this] {
        // Reverses the demonstration's own flag, so the result does not depend on what the check
        // box shows.
        demonstration_.setDetailed(!demonstration_.state().isDetailed());
    });
    navigator_ = new RunNavigator(*this, demonstration_, announcer_, commands, *listing_, *trace_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with its window: no further automatic step.
    demonstration_.halt();
    QWidget::closeEvent(event);
}

void MainWindow::listingChanged() {
    // Empty when the run stands at no statement; the columns below are then passed as 0 and 0.
    const std::optional<std::size_t> current = demonstration_.state().currentStatement();
    const Statement* statement =
        current ? &demonstration_.program().statements.at(*current) : nullptr;
    listing_->setCurrentLine(
        demonstration_.state().highlightedLine(), statement != nullptr ? statement->column : 0,
        statement != nullptr ? statement->endColumn : 0, demonstration_.state().shownExpression(),
        demonstration_.state().shownBranch());
    listing_->setPasses(demonstration_.state().passes());
    listing_->setCalls(demonstration_.state().shownCalls().waitingLines,
                       demonstration_.state().shownReturn());
    flowchart_->refresh();
    if (files_ != nullptr) files_->refresh();
    if (screen_ != nullptr) screen_->refresh();
}

// The title, the listing, the copy tab, the description and the cells of the program now shown.
void MainWindow::programChanged() {
    const Program& program = demonstration_.program();
    // Marked while the editor holds changes not saved.
    setWindowTitle(QString::fromStdString(swapdemo::windowTitle(program)) + QStringLiteral("[*]"));
    // The new lines go in before listingChanged() marks one of them as current, or the mark would
    // refer to the previous program's listing.
    listing_->setLines(program.listing);
    listingChanged();
    QStringList lines;
    for (const std::string& line : program.listing) lines << QString::fromStdString(line);
    // Newlines go between lines only: two lines give one newline, with none at the end.
    copyPage_->setText(lines.join(u'\n'));
    buttons_->setHint(QString::fromStdString(program.description));
    taskStrip_->showProgram(program);
    memory_->setProgram(program);
    // Follows setProgram(), since the console is placed by where the new program's cells end.
    console_->placeBelow(memory_->bottom());
    // The cells are numbered from 0, so a program with three reports 0, 1 and 2. They are filled
    // only after memory_ has been given the program they belong to.
    for (Cell cell = 0; cell < program.cellCount(); ++cell) cellChanged(cell);
    trace_->refresh();
    flowchart_->programChanged();
    if (screen_ != nullptr) screen_->programChanged();
}

void MainWindow::cellChanged(Cell cell) { memory_->show(cell, demonstration_.state().cell(cell)); }

void MainWindow::callsChanged() {
    memory_->showCalls(demonstration_.state().shownCalls(), demonstration_.state());
}

void MainWindow::historyChanged() {
    // While the run goes on without pauses the table may lag and take several changes at once;
    // otherwise it is brought up to date before this call returns.
    trace_->refresh(demonstration_.isRunningOn());
    buttons_->showScore(demonstration_.history());
}

void MainWindow::stepLimitReached() { navigator_->tellStepLimit(); }

void MainWindow::consoleChanged() {
    console_->show(demonstration_.state().consoleLines(),
                   demonstration_.state().consoleLinesDropped());
}

void MainWindow::buttonsChanged() {
    // Also called at the end of press(), so it must give the right result when nothing has
    // changed.
    buttons_->mirror(demonstration_.state(), *commands_);
    taskStrip_->mirror(demonstration_.state());
}

void MainWindow::runStateChanged() {
    // The program is chosen before a run, not during one.
    const bool idle = demonstration_.isIdle();
    // The source, the editor and the screen window are told as well and each reads the run's state
    // for itself.
    taskStrip_->chooser()->setEnabled(idle);
    source_->runStateChanged();
    editor_->runStateChanged();
    screen_->runStateChanged();
}

InputDialog& MainWindow::inputDialog() {
    // Built when first needed: a run reaches its read statement after the first frame.
    if (inputDialog_ == nullptr) {
        // Created and connected in the same branch: connecting on each call would give the same
        // values to the program several times.
        inputDialog_ = new InputDialog(this);
        connect(inputDialog_, &InputDialog::valuesGiven, this,
                [this](const std::vector<Value>& values) {
                    // The values are captured by reference, which relies on tell() running the
                    // action before it returns. The answer to a question is captured by copy.
                    announcer_.tell([this, &values] { demonstration_.giveValues(values); });
                });
    }
    return *inputDialog_;
}

QuestionDialog& MainWindow::questionDialog() {
    // Built when first needed: question mode is off at start-up.
    if (questionDialog_ == nullptr) {
        // The window is the parent and deletes the dialog, so the returned reference holds as long
        // as the window does.
        questionDialog_ = new QuestionDialog(*console_->area(), this);
        connect(questionDialog_, &QuestionDialog::answered, this,
                [this](std::optional<Value> given) {
                    // An empty optional is passed on as it is; the demonstration decides what it
                    // means.
                    announcer_.tell([this, given] { demonstration_.answer(given); });
                });
    }
    return *questionDialog_;
}

void MainWindow::press(Button button) {
    // Asked first, so that a press the demonstration would not take neither switches the tab nor
    // restores a minimised window.
    if (!demonstration_.takesPress(button)) return;
    // Read before the action, which may disable the button and so move the focus away from it.
    const bool focused = buttons_->button(button)->hasFocus();
    showDemonstration();
    const auto action = [this, button] { demonstration_.press(button); };
    if (button == Button::Back)
        announcer_.tellBack(action);
    else
        announcer_.tell(action);
    // The core decides; a button that stays down must not keep the state its click gave it.
    buttonsChanged();
    // Pause hands the keyboard on too: to Next when the run goes on by hand.
    if (focused && button == Button::Pause) buttons_->focusForward(demonstration_.state());
}

// What the class is shown of the run: the demonstration tab of a window that is not minimised.
void MainWindow::showDemonstration() {
    tabs_->setCurrentIndex(0);
    if (isMinimized()) {
        // Clears only the minimised flag, so a window that was in full screen comes back in full
        // screen.
        setWindowState(windowState() & ~Qt::WindowMinimized);
        activateWindow();
    }
}

}  // namespace swapdemo
