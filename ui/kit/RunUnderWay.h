#pragma once

#include <QString>

class QWidget;

namespace swapdemo {

// Tells, in a box over the window that waits for nobody, why a command waits for the run:
// "Программа выполняется: открыть другую программу можно, когда выполнение закончится или
// будет прервано (Stop).", what being "открыть другую программу". One box at a time: asked again,
// the box shown comes forward.
void tellRunUnderWay(QWidget& window, const QString& what);

}  // namespace swapdemo
