#pragma once

#include <QObject>

#include <cstddef>
#include <cstdint>
#include <optional>

class QComboBox;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace swapdemo {

class Commands;
class Demonstration;
class FlowchartView;
class Projector;
class SideWindow;

// The program's flowchart in a window of its own beside the main window (side/SideWindow.h), as
// large as the whole chart where the screen has room, opened and closed by its command, lit as
// the run goes, its current block kept in sight. A program with routines has a chart for its
// main part and one for each routine: the chart of the routine the run is in is shown, and a
// list chooses another; with a button that saves it as SVG or PNG, and
// one that fits the chart to the window and back (its command's key, F). Built when it first
// opens; laid out when it opens and when the program changes while it is open.
class FlowchartWindow : public QObject {
    Q_OBJECT

public:
    // window: the demonstration's window; spare: what the flowchart may cover beside it.
    FlowchartWindow(const Demonstration& demonstration, QWidget& window, QWidget& spare,
                    Projector& projector);

    // Its command, and its button at the free right end of the tabs' row. The window at
    // start-up is as it always was: the button comes once the flowchart has first opened (by
    // its key). In its window, the stepping and zoom keys work too.
    void takeCommand(Commands& commands, QTabWidget& tabs);
    bool isOpen() const;
    void setOpen(bool open);
    // The program shown has changed.
    void programChanged();
    // The run has moved on or back: the lit block follows.
    void refresh();
    // Built once it first opens.
    FlowchartView* view() const { return view_; }
    // The chart fitted to the window, drawn smaller where it is larger; else at its own size.
    bool isFitted() const { return fitted_; }
    void setFitted(bool fitted);

signals:
    // A click on a block: its line is the one to run to.
    void lineChosen(std::int32_t line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The program's charts in the list, the main part's first.
    void fillChooser();
    // Shows the main part's chart, or a routine's.
    void showChart(std::optional<std::size_t> routine);
    // Scrolls the current block into sight, with room around it.
    void keepInSight();
    // The chart's scale as fitting asks, for the room the window has now.
    void fit();
    // The window's size for the whole chart at its own size, the frame left out.
    QSize wish() const;
    void askWhereToSave();

    const Demonstration& demonstration_;
    QWidget& window_;
    QWidget& spare_;
    Projector& projector_;
    Commands* commands_ = nullptr;
    QPushButton* button_ = nullptr;
    QWidget* chartWindow_ = nullptr;
    SideWindow* side_ = nullptr;
    QWidget* tools_ = nullptr;
    QPushButton* fitButton_ = nullptr;
    QComboBox* chooser_ = nullptr;
    // The routine the run was last in: the chart follows the run into another.
    std::optional<std::size_t> followed_;
    QScrollArea* scroll_ = nullptr;
    FlowchartView* view_ = nullptr;
    bool laidOut_ = false;
    bool fitted_ = false;
};

}  // namespace swapdemo
