/*
 * Connects the run commands, the trace table's rows and the listing's context menu to the
 * demonstration core. Moves of the core go through the announcer: tell for the runs onward and out
 * of a call, tellBack for the return to a trace row. The chosen line is kept by the listing, not
 * here, so the dialog writes it there and a run reads it when it starts.
 */
#include "RunNavigator.h"

#include <QInputDialog>
#include <QListView>
#include <QMenu>
#include <QMessageBox>

#include "Announcer.h"
#include "Commands.h"
#include "ListingView.h"
#include "ObjectNames.h"
#include "TraceWindow.h"
#include "run/Demonstration.h"

namespace swapdemo {

// The window becomes the QObject parent and so deletes the navigator. Commands is not stored, but
// the menu's handler keeps a reference to it, so it must outlive that connection.
RunNavigator::RunNavigator(QWidget& window, Demonstration& demonstration, Announcer& announcer,
                           Commands& commands, ListingView& listing, TraceWindow& trace)
    : QObject(&window),
      window_(window),
      demonstration_(demonstration),
      announcer_(announcer),
      listing_(listing) {
    commands.onTriggered(Command::RunToLine, [this] { runTo(true); });
    commands.onTriggered(Command::RunToEnd, [this] { runTo(false); });
    commands.onTriggered(Command::ChooseLine, [this] { askForLine(); });
    commands.onTriggered(Command::StepOut,
                         [this] { announcer_.tell([this] { demonstration_.stepOut(); }); });
    connect(&trace, &TraceWindow::rowActivated, this, [this](std::size_t step) {
        announcer_.tellBack([this, step] { demonstration_.backTo(step); });
    });

    // A right click chooses the line, and offers the runs on.
    QListView* lines = listing.lines();
    lines->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lines, &QWidget::customContextMenuRequested, this, [this, &commands, lines](QPoint at) {
        auto* menu = new QMenu(lines);
        // popup() returns at once, so the menu lives on the heap and deletes itself when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // A program with routines: the steps into a call and over it too.
        const bool routines = !demonstration_.program().routines.empty();
        for (const auto& [command, text] :
             {std::pair{Command::StepInto, QStringLiteral("Шаг с заходом в подпрограмму")},
              std::pair{Command::Next, QStringLiteral("Шаг в обход подпрограммы")},
              std::pair{Command::RunToLine, QStringLiteral("Выполнить до этой строки")},
              std::pair{Command::RunToEnd, QStringLiteral("Выполнить до конца")},
              std::pair{Command::StepOut, QStringLiteral("Выполнить до выхода из подпрограммы")}}) {
            if (!routines && (command == Command::StepInto || command == Command::Next)) continue;
            // The tab makes Qt show the keys in the menu's shortcut column.
            QAction* action = menu->addAction(text + u'\t' + commands.keys(command));
            // Decided once, as the menu is built: running to a line also needs a chosen line,
            // stepping out a call in progress.
            action->setEnabled(commands.action(command)->isEnabled() &&
                               (command != Command::RunToLine || listing_.targetLine() != 0) &&
                               (command != Command::StepOut || demonstration_.calls().depth() > 0));
            connect(action, &QAction::triggered, commands.action(command), &QAction::trigger);
        }
        // A scroll area reports the point in its viewport's coordinates, hence the mapping from
        // there.
        menu->popup(lines->viewport()->mapToGlobal(at));
    });
}

void RunNavigator::runTo(bool chosenLine) {
    const std::int32_t line = chosenLine ? listing_.targetLine() : 0;
    announcer_.tell(
        [this, line] { demonstration_.runOn(line != 0 ? std::optional(line) : std::nullopt); });
}

void RunNavigator::askForLine() {
    auto* dialog = new QInputDialog(&window_);
    dialog->setObjectName(names::lineDialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QStringLiteral("Выполнить до строки"));
    dialog->setLabelText(QStringLiteral("Номер строки, до которой выполнять по F4 (0 — никакой):"));
    dialog->setInputMode(QInputDialog::IntInput);
    // Zero stays in the range so that the choice can be cleared; a listing of 20 lines accepts 0
    // to 20.
    dialog->setIntRange(0, listing_.lineCount());
    dialog->setIntValue(listing_.targetLine());
    // Sent only when the dialog is accepted, so cancelling keeps the earlier line.
    connect(dialog, &QInputDialog::intValueSelected, this,
            [this](int line) { listing_.setTargetLine(line); });
    dialog->open();
}

void RunNavigator::tellStepLimit() {
    auto* box = new QMessageBox(QMessageBox::Information, window_.windowTitle(),
                                QString::fromStdString(stepLimitText(demonstration_.stepLimit())),
                                QMessageBox::Ok, &window_);
    box->setObjectName(names::stepLimitBox);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace swapdemo
