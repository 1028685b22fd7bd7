#pragma once

// Zoom and full screen for a classroom projector. The one place that knows the zoom, each
// screen's own desktop scale, and the factor Qt draws the windows of a screen at: their product.

#include <QMargins>
#include <QObject>
#include <QPointer>

#include <optional>
#include <span>

#include "layout/Zoom.h"

class QAction;
class QScreen;
class QWidget;

namespace swapdemo {

class Projector : public QObject {
    Q_OBJECT

public:
    // window: the main window, of a fixed size; content: what fills it, centred in full screen.
    Projector(QWidget& window, QWidget& content);
    // Every screen gets its desktop scale back.
    ~Projector() override;

    // The zoom in percent of the window's size on the desktop. Ctrl+Plus, Ctrl+Minus, Ctrl+0
    // and Ctrl with the mouse wheel step it within what the window's screen can show, frame
    // included. Nothing changes it in full screen.
    int zoom() const { return zoom_; }
    void zoomTo(int percent);
    // The largest step whose window, frame included, fits the screen's available area.
    int largestZoom() const;

    // F11: the content as large as the screen allows, centred; F11 or Escape returns to the
    // position and zoom the window had.
    bool isFullScreen() const { return fullScreen_; }
    void setFullScreen(bool fullScreen);

    // Puts another window of the program, drawn at this one's zoom, where it and the whole of
    // this window are in sight on this window's screen, clear of the others of its kind that are
    // open: at kept, its frame in the screen's own pixels where the teacher put it, while that
    // place still holds; else at wish (in the windows' own pixels, the frame left out), or
    // kept's size, or as much of it as there is room for: beside the window, or over spare, a
    // part of the window that it may cover. Gives the geometry asked of the window system.
    QRect placeBeside(QWidget& other, QSize wish, const QWidget& spare,
                      std::span<QWidget* const> others, std::optional<PixelRect> kept) const;
    // Another window's frame in its screen's own pixels; none before it is shown.
    std::optional<PixelRect> nativeFrame(const QWidget& other) const;
    // The frame the window system draws around another window, as placeBeside takes it: this
    // window's until the window system has told it (none: not yet).
    QMargins frameOf(const QWidget& other, bool* told = nullptr) const;

    // Before the window is first shown: the largest step up to 100 % that fits its screen,
    // centred in the available area.
    void placeAtStart();

    // A step larger or smaller within what the screen can show, and back to the step the window
    // starts at; Ctrl with the mouse wheel anywhere in the window steps too.
    void zoomIn();
    void zoomOut();
    void zoomHome();

    // The projector's commands: the three zooms, full screen and back, and out of full screen,
    // in force only there.
    struct Commands {
        QAction* zoomIn;
        QAction* zoomOut;
        QAction* zoomHome;
        QAction* fullScreen;
        QAction* leaveFullScreen;
    };
    void takeCommands(const Commands& commands);

signals:
    // The zoom, full screen or the window's screen changed.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Draws the window's screen at its desktop scale times the zoom and puts the frame centred
    // where from is, inside the screen's available area.
    void applyZoom(std::optional<PixelRect> from);
    // The frame, in the screen's own pixels, that the zoom centres the window on: where the
    // window is, unless it is still where the last zoom put it.
    std::optional<PixelRect> anchor();
    // The frame the window system draws around the window, in the screen's own pixels.
    QMargins frameMargins() const;
    // A part of the window, in the screen's own pixels.
    PixelRect nativeRect(const QWidget& part) const;
    // The window's frame at a factor, in the screen's own pixels.
    PixelSize frameSize(double factor) const;
    // In full screen, the content as large as the screen allows, centred.
    void fillScreen(QScreen& screen);
    // The content stays its own size, centred, when the window is larger: in full screen.
    void centreContent();
    // Ctrl with the wheel over any part of the window; true when the event was one.
    bool handleWheel(QObject* watched, QEvent* event);

    QWidget& window_;
    QWidget& content_;
    int zoom_ = naturalZoom;
    bool fullScreen_ = false;
    std::optional<PixelRect> anchor_;
    std::optional<PixelRect> placed_;
    // Where leaving full screen returns the frame; the zoom does not change meanwhile.
    std::optional<PixelRect> frameBeforeFullScreen_;
    QPointer<QScreen> screen_;
    mutable QMargins frameMargins_;
};

}  // namespace swapdemo
