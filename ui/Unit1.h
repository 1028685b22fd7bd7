#pragma once

// The main window: the listing, the memory cells, the screen and the five run buttons on the
// first tab, the program text for copying on the second. It holds the demonstration core,
// mirrors every change of the core's state into its controls, and routes clicks and timer ticks
// to the core's run control.

#include <QStringList>
#include <QWidget>

#include <array>
#include <vector>

#include "Demonstration.h"

class Panel;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

class TForm1 : public QWidget, private swapdemo::StateObserver {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Where the read statement gets its two numbers from.
    void SetInputRequest(swapdemo::InputRequest request);

    const swapdemo::Demonstration& Core() const { return demo_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Timer1 as the core sees it.
    class AutoStepTimer : public swapdemo::Timer {
    public:
        explicit AutoStepTimer(QTimer* timer) : timer_(timer) {}
        void Enable() override;
        void Disable() override;
        bool Enabled() const override;

    private:
        QTimer* timer_;
    };

    void CreateControls();
    void FormCreate();

    void ListingChanged() override;
    void CellChanged(swapdemo::Cell cell) override;
    void ScreenChanged() override;
    void ButtonsChanged() override;

    QTimer* Timer1;
    AutoStepTimer timer_;
    swapdemo::InputRequest inputRequest_;
    swapdemo::Demonstration demo_;

    QTabWidget* PageControl1 = nullptr;
    Panel* NPanel = nullptr;
    Panel* CodePanel = nullptr;
    std::array<Panel*, 3> cells_{};  // z_x, z_y, z_t
    std::array<QPushButton*, swapdemo::ButtonCount> buttons_{};
    QPlainTextEdit* mOut = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::vector<QLabel*> ACodeString;
    std::int32_t shownLine_ = 0;
    QStringList shownScreen_;
};
