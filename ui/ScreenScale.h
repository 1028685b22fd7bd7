#pragma once

class QWidget;

namespace swapdemo {

// Draws everything on the window's screen factor times its size: positions, sizes, borders,
// fonts and pictures, each at the new resolution, with the layout in the window's own pixels
// unchanged. The window keeps its centre where it can and stays inside the screen's available
// area. Windows shown later on that screen, dialogs included, open at the same factor.
void setScreenScale(QWidget& window, double factor);

// The factor last set for the window's screen, 1 if none.
double screenScale(const QWidget& window);

}  // namespace swapdemo
