#pragma once

#include <QObject>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace swapdemo {

class Demonstration;
class Panel;
class Projector;
class TraceTable;

// The trace table as a drawer on the window's right, opened and closed by its button and key
// (Ctrl+T). The window grows by the drawer's width and the demonstration keeps its place and its
// size beside it; closed, the window is the demonstration's size alone. The drawer is built when
// it first opens.
class TraceDrawer : public QObject {
    Q_OBJECT

public:
    static constexpr int width = 440;

    // body: what the window shows, the demonstration's tabs at its left; strip: where the button
    // goes.
    TraceDrawer(const Demonstration& demonstration, QWidget& body, QWidget& strip,
                Projector& projector);

    QPushButton* button() const { return button_; }
    bool isOpen() const;
    void setOpen(bool open);
    // The table follows the run's history and the program.
    void refresh();
    // Ctrl+T; true when the key was the drawer's.
    bool handleKey(const QKeyEvent& event);

private:
    void build();

    const Demonstration& demonstration_;
    QWidget& body_;
    Projector& projector_;
    QPushButton* button_;
    Panel* drawer_ = nullptr;
    TraceTable* table_ = nullptr;
};

}  // namespace swapdemo
