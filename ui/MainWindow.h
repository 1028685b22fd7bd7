#pragma once

// The main window: the listing, the memory cells, the screen and the five run buttons on the
// first tab, the program text for copying on the second. It holds the demonstration core and
// the input dialog, mirrors every change of the core's state into its controls, and routes
// clicks and timer ticks to the core.

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>

#include "Demonstration.h"
#include "InputDialog.h"
#include "ProgramText.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace swapdemo {

class ListingLine;
class Panel;

class MainWindow : public QWidget, private StateObserver {
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    const Demonstration& demonstration() const { return demonstration_; }

    // The zoom for a projector, in percent of the window's own size: Ctrl+Plus, Ctrl+Minus,
    // Ctrl+0 and Ctrl with the mouse wheel step it, within what the screen can show.
    int zoom() const { return zoom_; }
    void zoomTo(int percent);
    // F11: the content as large as the screen allows, centred; F11 or Escape returns.
    bool isPresenting() const { return presenting_; }
    void setPresenting(bool presenting);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The window's keys and the zoom wheel, wherever in this window the focus is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The Qt timer as the core sees it.
    class AutoStepTimer : public Timer {
    public:
        explicit AutoStepTimer(QTimer& timer) : timer_(timer) {}
        void enable() override;
        void disable() override;
        bool isEnabled() const override;

    private:
        QTimer& timer_;
    };

    QWidget* buildDemonstrationPage();
    void buildTaskStrip(QWidget* page);
    void buildButtonStrip(QWidget* page);
    void buildListing(QWidget* page);
    void buildMemory(Panel* area);
    void buildScreen(Panel* area);
    QWidget* buildCopyPage();

    // A click on one of the run buttons, with the mouse or the keyboard.
    void press(Button button);
    // The enabled button that moves the run forward: Start, else Next, else Pause.
    Button forwardButton() const;
    // Page Down on a presenter's remote: Start when idle, Next in a run by hand.
    void goOn();
    // The demonstration tab, in a window that is not minimised.
    void showDemonstration();
    // The read statement's input request: the dialog, over the demonstration.
    TypedNumbers askForNumbers();
    // One zoom step, up within what the screen can show, or down.
    void zoomIn();
    void zoomOut();
    int largestZoom() const;
    // Enter on a run button, the zoom keys, F11, Escape in full screen, Page Down and Page Up.
    bool handleKey(const QKeyEvent& event);

    void listingChanged() override;
    void cellChanged(Cell cell) override;
    void screenChanged() override;
    void buttonsChanged() override;

    QTimer autoStepTimer_{this};
    AutoStepTimer timer_{autoStepTimer_};
    InputDialog inputDialog_{this};
    Demonstration demonstration_;

    QTabWidget* tabs_ = nullptr;
    std::array<QPushButton*, buttonCount> buttons_{};
    std::array<ListingLine*, programText.size()> codeLines_{};
    std::array<Panel*, allCells.size()> cells_{};
    QPlainTextEdit* screen_ = nullptr;
    int zoom_ = 100;
    bool presenting_ = false;
    std::int32_t shownLine_ = 0;
    QStringList shownScreen_;
};

}  // namespace swapdemo
