/*
 * Keeps a chart in a side window in step with the run. The widgets are built at the first opening,
 * and layout waits while the window is closed: programChanged then just marks the chart stale, and
 * setOpen catches up. Once open, refresh reads the run's state, changes the chart when the run has
 * entered another routine, hands the view a moment and scrolls to the lit block. While fitted, the
 * scale is worked out anew when the chart or the viewport's size changes.
 */
#include "FlowchartWindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "Colors.h"
#include "Commands.h"
#include "FlowchartView.h"
#include "ObjectNames.h"
#include "Projector.h"
#include "SideWindow.h"
#include "run/Demonstration.h"

namespace swapdemo {

FlowchartWindow::FlowchartWindow(const Demonstration& demonstration, QWidget& window,
                                 QWidget& spare, Projector& projector)
    : QObject(&window),
      demonstration_(demonstration),
      window_(window),
      spare_(spare),
      projector_(projector) {}

void FlowchartWindow::takeCommand(Commands& commands, QTabWidget& tabs) {
    // Has to be set before the first opening: build() binds the fit button and the window's keys
    // just when it finds the commands here.
    commands_ = &commands;
    connect(commands.action(Command::Flowchart), &QAction::triggered, this,
            [this] { setOpen(!isOpen()); });
    button_ = new QPushButton(QStringLiteral("Блок-схема"), &tabs);
    button_->setObjectName(names::flowchartButton);
    button_->setCheckable(true);
    button_->setFlat(true);
    // No taller than the tabs.
    button_->setFixedHeight(tabs.tabBar()->sizeHint().height() - 2);
    button_->hide();
    tabs.setCornerWidget(button_, Qt::TopRightCorner);
    commands.bind(button_, Command::Flowchart, [this] { return isOpen(); });
    connect(commands.action(Command::FitFlowchart), &QAction::triggered, this,
            [this] { setFitted(!fitted_); });
}

bool FlowchartWindow::isOpen() const { return side_ != nullptr && side_->isOpen(); }

void FlowchartWindow::setOpen(bool open) {
    if (open == isOpen()) return;
    // Building comes first, since fillChooser needs the list and the view. The chart is laid out
    // before side_ opens, so that wish() can already measure it, and refresh() comes after,
    // because it does nothing while the window is closed. Closing a window not yet built returns
    // above, so side_ is set from here on.
    if (open && chartWindow_ == nullptr) build();
    if (open && !laidOut_) {
        fillChooser();
        laidOut_ = true;
    }
    side_->setOpen(open);
    if (open) refresh();
    if (button_ != nullptr) {
        button_->setChecked(open);
        button_->show();
    }
}

void FlowchartWindow::programChanged() {
    laidOut_ = false;
    if (!isOpen()) return;
    fillChooser();
    laidOut_ = true;
    // Told after the new chart is in the view, as wish() measures that one. The fit is then
    // repeated, because the window may have taken another size since showChart fitted it.
    side_->contentChanged();
    if (fitted_) fit();
    refresh();
}

void FlowchartWindow::fillChooser() {
    const Program& program = demonstration_.program();
    chooser_->clear();
    chooser_->addItem(QStringLiteral("Основная программа"));
    for (const Routine& routine : program.routines)
        chooser_->addItem(
            (routine.isFunction() ? QStringLiteral("Функция ") : QStringLiteral("Процедура ")) +
            QString::fromStdString(routine.name));
    chooser_->setVisible(!program.routines.empty());
    // Forgetting the routine lets the next refresh() move from the main part's chart to the right
    // one if the run is inside a routine.
    followed_.reset();
    showChart(std::nullopt);
}

void FlowchartWindow::showChart(std::optional<std::size_t> routine) {
    view_->setProgram(demonstration_.program(), routine);
    // The main part is entry 0, so routine 2 is entry 3. Setting the index from code does not emit
    // activated, which answers to the user's choice, so this does not come back here.
    chooser_->setCurrentIndex(routine ? int(*routine) + 1 : 0);
    if (fitted_) fit();
}

void FlowchartWindow::setFitted(bool fitted) {
    fitted_ = fitted;
    if (fitButton_ != nullptr) fitButton_->setChecked(fitted);
    if (view_ == nullptr) return;
    if (fitted)
        fit();
    else
        view_->setScale(1.0);
    keepInSight();
}

void FlowchartWindow::fit() {
    // The viewport's size as if there were no scroll bars, so their coming and going does not
    // change the scale. For a room of 600 by 400 and a chart of 800 by 1000 the ratios are 0.75
    // and 0.4; the smaller wins, and the chart is drawn 320 by 400. The 1.0 keeps a small chart
    // from being enlarged.
    const QSize room = scroll_->maximumViewportSize();
    const QSize chart = view_->chartSize();
    if (chart.isEmpty()) return;
    view_->setScale(std::min(
        {1.0, double(room.width()) / chart.width(), double(room.height()) / chart.height()}));
}

// Measured from the unscaled chart, so fitting does not shrink the wish. With tools of 300 by 30,
// a frame 1 pixel wide, a chart of 500 by 700 and build()'s margins and spacing of 4, it is
// max(300, 502) + 4 = 506 wide and 30 + 4 + 702 + 4 = 740 high.
QSize FlowchartWindow::wish() const {
    const int frame = 2 * scroll_->frameWidth();
    const QSize chart = view_->chartSize();
    const QMargins margins = chartWindow_->layout()->contentsMargins();
    const int spacing = chartWindow_->layout()->spacing();
    return {std::max(tools_->sizeHint().width(), chart.width() + frame) + margins.left() +
                margins.right(),
            tools_->sizeHint().height() + spacing + chart.height() + frame + margins.top() +
                margins.bottom()};
}

void FlowchartWindow::refresh() {
    if (!isOpen()) return;
    const DemonstrationState& state = demonstration_.state();
    FlowchartMoment moment;
    if (const std::optional<std::size_t> statement = state.currentStatement()) {
        // Into a call and back out of it, the chart of the routine the run is in.
        if (const std::optional<std::size_t> routine =
                routineAt(demonstration_.program(), *statement);
            routine != followed_) {
            followed_ = routine;
            if (routine != view_->routine()) showChart(routine);
        }
        moment.current = view_->chart().blockOf.at(*statement);
    }
    // A branch sets one of the two fields: the way's number for a case, or the yes or no of a
    // decision.
    if (const std::optional<ShownBranch>& branch = state.shownBranch()) {
        if (branch->selected)
            moment.chosen = branch->way;
        else
            moment.decided = branch->value;
    }
    for (const LoopPass& pass : state.passes()) moment.passes.emplace_back(pass.line, pass.pass);
    view_->showMoment(moment);
    keepInSight();
}

void FlowchartWindow::keepInSight() {
    const QRect block = view_->currentBlock();
    // The margins are counted from the block's centre, so half its size is added to the room
    // around it: a block of 200 by 60 asks for 140 pixels to each side and 90 above and below.
    if (!block.isEmpty())
        scroll_->ensureVisible(block.center().x(), block.center().y(), block.width() / 2 + 40,
                               block.height() / 2 + 60);
}

bool FlowchartWindow::eventFilter(QObject* watched, QEvent* event) {
    // A zoom, a new place or the teacher's hand gives the view another size: the chart fits it
    // again where it is fitted, and the current block stays in sight.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        if (fitted_) fit();
        keepInSight();
    }
    // The resize is watched, not consumed: the viewport still has to handle it.
    return false;
}

void FlowchartWindow::build() {
    chartWindow_ = new QWidget(&window_, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowCloseButtonHint);
    chartWindow_->setObjectName(names::flowchartWindow);
    chartWindow_->setWindowTitle(QStringLiteral("Блок-схема"));
    tools_ = new QWidget(chartWindow_);
    auto* save = new QPushButton(QStringLiteral("Сохранить блок-схему…"), tools_);
    save->setObjectName(names::saveFlowchartButton);
    save->setToolTip(
        QStringLiteral("Сохранить блок-схему в файл SVG или PNG, для раздаточного "
                       "материала"));
    connect(save, &QPushButton::clicked, this, &FlowchartWindow::askWhereToSave);
    fitButton_ = new QPushButton(QStringLiteral("Вписать в окно"), tools_);
    fitButton_->setObjectName(names::fitFlowchartButton);
    fitButton_->setCheckable(true);
    chooser_ = new QComboBox(tools_);
    chooser_->setObjectName(names::flowchartChooser);
    chooser_->setAccessibleName(QStringLiteral("Блок-схема"));
    chooser_->setToolTip(QStringLiteral("Блок-схема основной программы или подпрограммы"));
    connect(chooser_, &QComboBox::activated, this, [this](int index) {
        // Undoes the shift by one of the list's first entry. The refresh() after it puts the
        // moment on the new chart, which setProgram has left unlit.
        showChart(index > 0 ? std::optional(std::size_t(index - 1)) : std::nullopt);
        refresh();
    });
    auto* row = new QHBoxLayout(tools_);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(chooser_);
    row->addWidget(save);
    row->addWidget(fitButton_);
    row->addStretch(1);
    scroll_ = new QScrollArea(chartWindow_);
    scroll_->setObjectName(names::flowchartScroll);
    // White around the chart too, whatever the desktop's palette.
    QPalette paper = scroll_->palette();
    paper.setColor(QPalette::Window, QColor::fromRgb(colors::white));
    scroll_->setPalette(paper);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    view_ = new FlowchartView;
    // The scroll area takes ownership of the view here. It leaves the view's size alone, so the
    // fixed size given by setScale decides how far there is to scroll.
    scroll_->setWidget(view_);
    scroll_->viewport()->installEventFilter(this);
    connect(view_, &FlowchartView::lineChosen, this, &FlowchartWindow::lineChosen);
    auto* column = new QVBoxLayout(chartWindow_);
    column->setContentsMargins(4, 4, 0, 0);
    column->setSpacing(4);
    column->addWidget(tools_);
    column->addWidget(scroll_, 1);
    side_ = new SideWindow(*chartWindow_, window_, spare_, projector_, QStringLiteral("flowchart"),
                           [this] { return wish(); });
    // Goes through setOpen, so that the button in the tabs' row is unchecked as well.
    connect(side_, &SideWindow::closeAsked, this, [this] { setOpen(false); });
    if (commands_ != nullptr) {
        commands_->bind(fitButton_, Command::FitFlowchart, [this] { return fitted_; });
        commands_->serve(*chartWindow_,
                         {Command::Flowchart, Command::FitFlowchart, Command::Start, Command::Next,
                          Command::Back, Command::StepInto, Command::StepOut, Command::RunToEnd,
                          Command::ZoomIn, Command::ZoomOut, Command::ZoomHome});
    }
}

void FlowchartWindow::askWhereToSave() {
    auto* dialog = new QFileDialog(chartWindow_, QStringLiteral("Сохранить блок-схему"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters(
        {QStringLiteral("Рисунок SVG (*.svg)"), QStringLiteral("Рисунок PNG (*.png)")});
    dialog->setDefaultSuffix(QStringLiteral("svg"));
    // saveFlowchart picks the format by the path's ending, so the suffix added to a bare name has
    // to follow the chosen filter.
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.contains(u"png") ? QStringLiteral("png")
                                                         : QStringLiteral("svg"));
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (const std::optional<QString> failure = saveFlowchart(demonstration_.program(), path)) {
            auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Блок-схема"),
                                        QStringLiteral("Блок-схема не сохранена: ") + *failure,
                                        QMessageBox::Ok, chartWindow_);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
    });
    // Returns at once; the choice arrives later through fileSelected, and the dialog deletes
    // itself on closing.
    dialog->open();
}

}  // namespace swapdemo
