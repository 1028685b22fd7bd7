/*
 * Routes the beep through a replaceable function pointer that starts as Qt's application beep;
 * callers restore it with the returned handler.
 */
#include "Beep.h"

#include <QApplication>

namespace swapdemo {

namespace {

void SystemBeep() { QApplication::beep(); }

BeepHandler beepHandler = &SystemBeep;

}  // namespace

void MessageBeep() { beepHandler(); }

BeepHandler SetBeepHandler(BeepHandler handler) {
    const BeepHandler previous = beepHandler;
    beepHandler = handler;
    return previous;
}

}  // namespace swapdemo
