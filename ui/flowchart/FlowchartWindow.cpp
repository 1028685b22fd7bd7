/*
 * Keeps a tool window with the flowchart in step with the demonstration and with the main window's
 * place. Opening builds the widgets once, lays the program out if needed, places the window and
 * then lights the current block; each later refresh derives the whole moment anew from the
 * demonstration's state. An event filter on the main window, the chart window and the scroll
 * area's viewport drives placing, closing and scrolling. Closing only hides the window, so its
 * widgets and layout serve the next opening.
 */
#include "FlowchartWindow.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "Colors.h"
#include "Commands.h"
#include "FlowchartView.h"
#include "ObjectNames.h"
#include "Projector.h"
#include "run/Demonstration.h"

namespace swapdemo {

// As a child of the main window, this object is deleted with it. The other three arguments are
// kept by reference and must live as long as it is in use.
FlowchartWindow::FlowchartWindow(const Demonstration& demonstration, QWidget& window,
                                 QWidget& spare, Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      window_(window),
      spare_(spare),
      projector_(projector) {}

// Call this before the first opening: build() hands the window its keys only if the commands are
// known by then, and it runs once.
void FlowchartWindow::takeCommand(Commands& commands, QTabWidget& tabs) {
    commands_ = &commands;
    connect(commands.action(Command::Flowchart), &QAction::triggered, this,
            [this] { setOpen(!isOpen()); });
    button_ = new QPushButton(QStringLiteral("Блок-схема"), &tabs);
    button_->setObjectName(names::flowchartButton);
    button_->setCheckable(true);
    button_->setFlat(true);
    // No taller than the tabs.
    button_->setFixedHeight(tabs.tabBar()->sizeHint().height() - 2);
    // Stays hidden until setOpen() first gets past its early return.
    button_->hide();
    tabs.setCornerWidget(button_, Qt::TopRightCorner);
    commands.bind(button_, Command::Flowchart, [this] { return isOpen(); });
}

bool FlowchartWindow::isOpen() const {
    return chartWindow_ != nullptr && chartWindow_->isVisible();
}

void FlowchartWindow::setOpen(bool open) {
    if (open == isOpen()) return;
    if (open && chartWindow_ == nullptr) build();
    if (open) {
        // The layout is put off while the window is closed: several program changes in a row cost
        // one layout, at the next opening.
        if (!laidOut_) {
            view_->setProgram(demonstration_.program());
            laidOut_ = true;
        }
        // Placed before it is shown, so that it appears where it belongs.
        projector_.placeBeside(*chartWindow_, wish, spare_);
    }
    chartWindow_->setVisible(open);
    // Has to follow setVisible(), since refresh() does nothing while the window is not visible.
    if (open) refresh();
    if (!open) window_.activateWindow();
    if (button_ != nullptr) {
        // The command can also come from a key or the close box, so the button's checked state is
        // set here rather than left to its own clicks.
        button_->setChecked(open);
        button_->show();
    }
}

void FlowchartWindow::programChanged() {
    laidOut_ = false;
    if (!isOpen()) return;
    view_->setProgram(demonstration_.program());
    laidOut_ = true;
    refresh();
}

void FlowchartWindow::refresh() {
    if (!isOpen()) return;
    const DemonstrationState& state = demonstration_.state();
    // Starts out empty, so a state with no current statement or no shown branch also clears what
    // was lit before, as when the run steps back.
    FlowchartMoment moment;
    if (const std::optional<std::size_t> statement = state.currentStatement())
        moment.current = view_->chart().blockOf.at(*statement);
    if (const std::optional<ShownBranch>& branch = state.shownBranch())
        moment.decided = branch->value;
    for (const LoopPass& pass : state.passes()) moment.passes.emplace_back(pass.line, pass.pass);
    view_->showMoment(moment);
    keepInSight();
}

void FlowchartWindow::keepInSight() {
    const QRect block = view_->currentBlock();
    // The margins count from the block's centre, so half the block is added to the room wanted
    // around it: a block 120 wide and 40 high gives 100 and 80, which leaves 40 pixels at the
    // sides and 60 above and below.
    if (!block.isEmpty())
        scroll_->ensureVisible(block.center().x(), block.center().y(), block.width() / 2 + 40,
                               block.height() / 2 + 60);
}

bool FlowchartWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    // The chart follows the window as it moves and zooms.
    if (watched == &window_ && moved) placeSoon();
    // Its close box closes it as its command does.
    if (watched == chartWindow_ && event->type() == QEvent::Close) {
        // Takes the same path as the command, so the button and the active window are brought up
        // to date too; the event ends here.
        setOpen(false);
        return true;
    }
    // A zoom or a new place gives the view another size: the current block stays in sight.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) keepInSight();
    return false;
}

void FlowchartWindow::placeSoon() {
    // One placing is pending at a time: ten moves handled before the timer fires lead to a single
    // call of placeBeside().
    if (placing_ || !isOpen()) return;
    placing_ = true;
    QTimer::singleShot(0, this, [this] {
        placing_ = false;
        // Checked again because the window may have been closed between the request and the timer.
        if (isOpen()) projector_.placeBeside(*chartWindow_, wish, spare_);
    });
}

void FlowchartWindow::build() {
    chartWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint);
    chartWindow_->setObjectName(names::flowchartWindow);
    chartWindow_->setWindowTitle(QStringLiteral("Блок-схема"));
    // The demonstration keeps the keyboard: the presenter's keys go on stepping.
    chartWindow_->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* save = new QPushButton(QStringLiteral("Сохранить блок-схему…"), chartWindow_);
    save->setObjectName(names::saveFlowchartButton);
    save->setToolTip(
        QStringLiteral("Сохранить блок-схему в файл SVG или PNG, для раздаточного "
                       "материала"));
    connect(save, &QPushButton::clicked, this, &FlowchartWindow::askWhereToSave);
    scroll_ = new QScrollArea(chartWindow_);
    scroll_->setObjectName(names::flowchartScroll);
    // White around the chart too, whatever the desktop's palette.
    QPalette paper = scroll_->palette();
    paper.setColor(QPalette::Window, QColor::fromRgb(colors::white));
    scroll_->setPalette(paper);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Created without a parent, as setWidget() makes the scroll area its owner.
    view_ = new FlowchartView;
    scroll_->setWidget(view_);
    scroll_->viewport()->installEventFilter(this);
    connect(view_, &FlowchartView::lineChosen, this, &FlowchartWindow::lineChosen);
    auto* column = new QVBoxLayout(chartWindow_);
    column->setContentsMargins(4, 4, 0, 0);
    column->setSpacing(4);
    column->addWidget(save, 0, Qt::AlignLeft);
    column->addWidget(scroll_, 1);
    connect(&projector_, &Projector::changed, this, &FlowchartWindow::placeSoon);
    window_.installEventFilter(this);
    chartWindow_->installEventFilter(this);
    if (commands_ != nullptr)
        commands_->serve(*chartWindow_, {Command::Flowchart, Command::Start, Command::Next,
                                         Command::Back, Command::StepInto, Command::RunToEnd,
                                         Command::ZoomIn, Command::ZoomOut, Command::ZoomHome});
}

void FlowchartWindow::askWhereToSave() {
    auto* dialog = new QFileDialog(chartWindow_, QStringLiteral("Сохранить блок-схему"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(
        {QStringLiteral("Рисунок SVG (*.svg)"), QStringLiteral("Рисунок PNG (*.png)")});
    // Matches the first name filter; the handler below changes it with the filter, so "chart"
    // typed under the PNG filter becomes "chart.png".
    dialog->setDefaultSuffix(QStringLiteral("svg"));
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.contains(u"png") ? QStringLiteral("png")
                                                         : QStringLiteral("svg"));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        // The program is read when the file is chosen, not when the dialog opens. A returned value
        // is the failure's text; an empty optional means success.
        if (const std::optional<QString> failure = saveFlowchart(demonstration_.program(), path)) {
            auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Блок-схема"),
                                        QStringLiteral("Блок-схема не сохранена: ") + *failure,
                                        QMessageBox::Ok, chartWindow_);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
    });
    // open() returns at once, so the dialog lives on the heap and deletes itself when closed.
    dialog->open();
}

}  // namespace swapdemo
