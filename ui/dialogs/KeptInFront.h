#pragma once

class QDialog;

namespace swapdemo {

// A dialog modal to its window keeps the keyboard while it is open: when the window it blocks is
// activated (a click on it, which some window managers allow), the dialog comes forward again,
// active, its box as it was focused, as an application-modal dialog does.
void keepInFront(QDialog& dialog);

}  // namespace swapdemo
