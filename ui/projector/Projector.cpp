#include "Projector.h"

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <vector>

#include "layout/Beside.h"

namespace swapdemo {

namespace {

// The desktop's own scale of a screen (Windows' 125 or 150 %, QT_SCREEN_SCALE_FACTORS, a
// screen's DPI), as Qt drew it before the zoom first touched it.
const char desktopFactorProperty[] = "swapdemoDesktopFactor";

// QT_SCALE_FACTOR, which Qt multiplies into every screen's factor.
double globalFactor() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

double currentFactor(QScreen& screen) { return QHighDpiScaling::factor(&screen); }

double desktopFactor(QScreen& screen) {
    const QVariant kept = screen.property(desktopFactorProperty);
    if (kept.isValid()) return kept.toDouble();
    const double factor = currentFactor(screen);
    screen.setProperty(desktopFactorProperty, factor);
    return factor;
}

// Draws every window of the screen at factor times its size: positions, sizes, borders, fonts
// and pictures, each at the new resolution, with the layout in the windows' own pixels unchanged.
// Windows shown later on that screen, dialogs included, open at the same factor.
void setFactor(QScreen& screen, double factor) {
    desktopFactor(screen);
    if (qFuzzyCompare(currentFactor(screen), factor)) return;
    // Qt keeps no public per-screen factor; its own high-DPI scaling holds one per screen,
    // which QT_SCALE_FACTOR multiplies. This is the one place that reaches it.
    QHighDpiScaling::setScreenFactor(&screen, factor / globalFactor());
    // The windows' buffers keep their old resolution while their size in the windows' own pixels
    // stays the same: forget their size, so that the next paint makes them anew, and paint the
    // whole of each (a window that shrinks is not exposed again by the window system).
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->screen() != &screen || shown->backingStore() == nullptr) continue;
        shown->backingStore()->resize(QSize(1, 1));
        shown->update();
    }
}

PixelRect toPixelRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

PixelSize toPixelSize(const QSize& size) { return {size.width(), size.height()}; }

QPlatformWindow* platformWindow(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->handle() : nullptr;
}

// Puts a window's client area at native, a point in its screen's own pixels. Qt keeps a screen's
// origin in its own pixels and scales the rest from it, so that it places a window only on whole
// pixels of its own; the screen's own pixel is then set exactly, so that zooming back returns
// the window to the very pixel it left.
QRect moveClient(QWidget& window, QPoint native, const QScreen& screen, double factor) {
    const QPoint origin = screen.handle()->geometry().topLeft();
    const QRect logical((QPointF(origin) + QPointF(native - origin) / factor).toPoint(),
                        window.size());
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        window.setGeometry(logical);
        return logical;
    }
    handle->setGeometry(logical);
    if (QPlatformWindow* platform = handle->handle();
        platform != nullptr && platform->geometry().topLeft() != native)
        platform->setGeometry(QRect(native, platform->geometry().size()));
    return logical;
}

}  // namespace

Projector::Projector(QWidget& window, QWidget& content)
    : QObject(&window), window_(window), content_(content) {
    window_.installEventFilter(this);
    // The wheel before any part of the window takes it: the console would zoom its own text.
    qApp->installEventFilter(this);
}

Projector::~Projector() {
    for (QScreen* screen : QGuiApplication::screens())
        if (const QVariant factor = screen->property(desktopFactorProperty); factor.isValid())
            setFactor(*screen, factor.toDouble());
}

QMargins Projector::frameMargins() const {
    const QPlatformWindow* platform = platformWindow(window_);
    const QMargins margins = platform != nullptr ? platform->frameMargins() : QMargins();
    // None in full screen, and none for a moment after it, until the window manager has put the
    // frame back: the window then keeps the frame it had.
    if (!margins.isNull()) frameMargins_ = margins;
    return frameMargins_;
}

int Projector::largestZoom() const {
    QScreen* screen = window_.screen();
    if (screen == nullptr || screen->handle() == nullptr) return naturalZoom;
    const double desktop = desktopFactor(*screen);
    const QMargins frame = frameMargins();
    return largestFittingZoom({int(std::lround(content_.width() * desktop)),
                               int(std::lround(content_.height() * desktop))},
                              {frame.left() + frame.right(), frame.top() + frame.bottom()},
                              toPixelSize(screen->handle()->availableGeometry().size()),
                              smallestZoom(desktop));
}

void Projector::zoomTo(int percent) {
    if (fullScreen_) return;
    zoom_ = percent;
    applyZoom(anchor());
}

std::optional<PixelRect> Projector::anchor() {
    const QPlatformWindow* platform = platformWindow(window_);
    if (platform == nullptr) return std::nullopt;
    const PixelRect frame = toPixelRect(platform->geometry().marginsAdded(frameMargins()));
    // Within a pixel of where the last zoom put it: the window system rounds, the learner has
    // not moved it.
    const bool moved = !placed_ || std::abs(frame.left - placed_->left) > 1 ||
                       std::abs(frame.top - placed_->top) > 1;
    if (moved || !anchor_) anchor_ = frame;
    return anchor_;
}

void Projector::applyZoom(std::optional<PixelRect> from) {
    QScreen* screen = window_.screen();
    if (screen == nullptr || screen->handle() == nullptr) return;
    const double factor = desktopFactor(*screen) * zoom_ / 100.0;
    setFactor(*screen, factor);
    screen_ = screen;
    if (from && window_.windowHandle() != nullptr) {
        const QMargins frame = frameMargins();
        const PixelRect placed = placeFrame(*from, frameSize(factor),
                                            toPixelRect(screen->handle()->availableGeometry()));
        placed_ = placed;
        moveClient(window_, QPoint(placed.left + frame.left(), placed.top + frame.top()), *screen,
                   factor);
    }
    emit changed();
}

PixelRect Projector::nativeRect(const QWidget& part) const {
    const double factor = currentFactor(*window_.screen());
    const QPoint at = part.mapTo(&window_, QPoint(0, 0));
    const QPoint origin = platformWindow(window_)->geometry().topLeft();
    return {origin.x() + int(std::lround(at.x() * factor)),
            origin.y() + int(std::lround(at.y() * factor)), int(std::lround(part.width() * factor)),
            int(std::lround(part.height() * factor))};
}

QRect Projector::placeBeside(QWidget& other, QSize wish, const QWidget& spare,
                             std::span<QWidget* const> others,
                             std::optional<PixelRect> kept) const {
    QScreen* screen = window_.screen();
    const QPlatformWindow* platform = platformWindow(window_);
    if (screen == nullptr || screen->handle() == nullptr || platform == nullptr)
        return other.geometry();
    const double factor = currentFactor(*screen);
    const QMargins own = fullScreen_ ? QMargins() : frameMargins();
    const QMargins margins = frameOf(other);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    std::vector<PixelRect> taken;
    for (const QWidget* open : others)
        if (open != &other && open->isVisible())
            if (const std::optional<PixelRect> at = nativeFrame(*open)) taken.push_back(*at);
    const PixelRect main = toPixelRect(platform->geometry().marginsAdded(own));
    const PixelRect free = nativeRect(spare);
    const PixelRect area = toPixelRect(screen->handle()->availableGeometry());
    const PixelRect placed =
        kept && keepsClear(*kept, main, free, area, taken)
            ? *kept
            : swapdemo::placeBeside(
                  main, free,
                  kept ? PixelSize{kept->width, kept->height}
                       : PixelSize{int(std::lround(wish.width() * factor)) + frame.width(),
                                   int(std::lround(wish.height() * factor)) + frame.height()},
                  area, taken);
    other.resize(int((placed.width - frame.width()) / factor),
                 int((placed.height - frame.height()) / factor));
    return moveClient(other, QPoint(placed.left + margins.left(), placed.top + margins.top()),
                      *screen, factor);
}

QMargins Projector::frameOf(const QWidget& other, bool* told) const {
    const QPlatformWindow* platform = platformWindow(other);
    const QMargins margins = platform != nullptr ? platform->frameMargins() : QMargins();
    if (told != nullptr) *told = !margins.isNull();
    return margins.isNull() ? frameMargins() : margins;
}

std::optional<PixelRect> Projector::nativeFrame(const QWidget& other) const {
    const QPlatformWindow* platform = platformWindow(other);
    if (platform == nullptr) return std::nullopt;
    return toPixelRect(platform->geometry().marginsAdded(frameOf(other)));
}

PixelSize Projector::frameSize(double factor) const {
    const QMargins frame = frameMargins();
    return {int(std::lround(content_.width() * factor)) + frame.left() + frame.right(),
            int(std::lround(content_.height() * factor)) + frame.top() + frame.bottom()};
}

void Projector::fillScreen(QScreen& screen) {
    setFactor(screen, fullScreenFactor(toPixelSize(content_.size()),
                                       toPixelSize(screen.handle()->geometry().size())));
    // The whole screen even where no window manager acts on the full-screen request.
    window_.setGeometry(screen.geometry());
    centreContent();
}

void Projector::centreContent() {
    content_.move((window_.width() - content_.width()) / 2,
                  (window_.height() - content_.height()) / 2);
}

void Projector::setFullScreen(bool fullScreen) {
    QScreen* screen = window_.screen();
    if (fullScreen == fullScreen_ || screen == nullptr || screen->handle() == nullptr) return;
    if (fullScreen) {
        frameBeforeFullScreen_ = anchor();
        fullScreen_ = true;
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fillScreen(*screen);
        window_.showFullScreen();
    } else {
        fullScreen_ = false;
        window_.showNormal();
        window_.setFixedSize(content_.size());
        // Back at its own zoom, the window goes back to its own frame, exactly.
        anchor_ = frameBeforeFullScreen_;
        applyZoom(anchor_);
        return;
    }
    emit changed();
}

void Projector::placeAtStart() {
    QScreen* screen = window_.screen();
    if (screen == nullptr) return;
    zoom_ = homeZoom(largestZoom());
    setFactor(*screen, desktopFactor(*screen) * zoom_ / 100.0);
    screen_ = screen;
    window_.move(screen->availableGeometry().center() - window_.rect().center());
}

void Projector::takeCommands(const Commands& commands) {
    connect(commands.zoomIn, &QAction::triggered, this, &Projector::zoomIn);
    connect(commands.zoomOut, &QAction::triggered, this, &Projector::zoomOut);
    connect(commands.zoomHome, &QAction::triggered, this, &Projector::zoomHome);
    connect(commands.fullScreen, &QAction::triggered, this,
            [this] { setFullScreen(!fullScreen_); });
    QAction* leave = commands.leaveFullScreen;
    connect(leave, &QAction::triggered, this, [this] { setFullScreen(false); });
    leave->setEnabled(false);
    connect(this, &Projector::changed, leave, [this, leave] { leave->setEnabled(fullScreen_); });
}

void Projector::zoomIn() { zoomTo(zoomedIn(zoom_, largestZoom())); }

void Projector::zoomOut() { zoomTo(zoomedOut(zoom_, largestZoom())); }

void Projector::zoomHome() { zoomTo(homeZoom(largestZoom())); }

bool Projector::handleWheel(QObject* watched, QEvent* event) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (event->type() != QEvent::Wheel || widget == nullptr || widget->window() != &window_)
        return false;
    const auto& wheel = *static_cast<QWheelEvent*>(event);
    if (!wheel.modifiers().testFlag(Qt::ControlModifier)) return false;
    const int delta = wheel.angleDelta().y();
    if (delta > 0) zoomIn();
    if (delta < 0) zoomOut();
    return true;
}

bool Projector::eventFilter(QObject* watched, QEvent* event) {
    if (handleWheel(watched, event)) return true;
    if (watched != &window_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Resize:
            centreContent();
            break;
        case QEvent::ScreenChangeInternal:
            // Moved to another screen: that screen draws it at its own desktop scale times the
            // zoom, and the one it left goes back to its desktop scale.
            if (screen_ && screen_ != window_.screen() && !fullScreen_) {
                setFactor(*screen_, desktopFactor(*screen_));
                anchor_ = std::nullopt;
                placed_ = std::nullopt;
                zoom_ = std::min(zoom_, largestZoom());
                applyZoom(anchor());
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace swapdemo
