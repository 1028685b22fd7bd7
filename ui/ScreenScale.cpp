#include "ScreenScale.h"

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformwindow.h>
#include <QApplication>
#include <QBackingStore>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace swapdemo {

namespace {

// Qt keeps no public per-screen factor; its own high-DPI scaling holds one per screen. This is
// the one place that reaches it.
const char scaleProperty[] = "swapdemoScreenScale";

}  // namespace

double screenScale(const QWidget& window) {
    const QScreen* screen = window.screen();
    const QVariant factor = screen != nullptr ? screen->property(scaleProperty) : QVariant();
    return factor.isValid() ? factor.toDouble() : 1.0;
}

void setScreenScale(QWidget& window, double factor) {
    QScreen* screen = window.screen();
    const double old = screenScale(window);
    if (screen == nullptr || qFuzzyCompare(old, factor)) return;

    // In device pixels, which stay put while the factor changes: where the window's centre is
    // (as last asked of the window system, which may not have answered yet), and the area it
    // may take.
    const QPointF origin = screen->geometry().topLeft();
    const QRect available = screen->availableGeometry();
    QWindow* handle = window.windowHandle();
    const QPointF centre = handle != nullptr && handle->handle() != nullptr
                               ? QRectF(handle->handle()->geometry()).center()
                               : origin + (QRectF(window.geometry()).center() - origin) * old;
    const QRectF area(origin + (QPointF(available.topLeft()) - origin) * old,
                      QSizeF(available.size()) * old);

    screen->setProperty(scaleProperty, factor);
    QHighDpiScaling::setScreenFactor(screen, factor);

    const QSizeF size = QSizeF(window.size()) * factor;
    QPointF topLeft = centre - QPointF(size.width(), size.height()) / 2;
    topLeft.setX(
        std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    // Setting the geometry again makes the window take its new size in device pixels.
    if (handle != nullptr)
        handle->setGeometry(QRect((origin + (topLeft - origin) / factor).toPoint(), window.size()));
    // The windows' buffers keep their old resolution while their size in the windows' own pixels
    // stays the same: forget their size, so that the next paint makes them anew, and paint the
    // whole of each (a window that shrinks is not exposed again by the window system).
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->screen() != screen || shown->backingStore() == nullptr) continue;
        shown->backingStore()->resize(QSize(1, 1));
        shown->update();
    }
}

}  // namespace swapdemo
