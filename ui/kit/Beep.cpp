/*
 * Sends each beep through one replaceable handler, which is the application's own beep until
 * setBeepHandler() installs another.
 */
#include "Beep.h"

#include <QApplication>

namespace swapdemo {

namespace {

void systemBeep() { QApplication::beep(); }

BeepHandler beepHandler = &systemBeep;

}  // namespace

void beep() { beepHandler(); }

BeepHandler setBeepHandler(BeepHandler handler) {
    const BeepHandler previous = beepHandler;
    beepHandler = handler;
    return previous;
}

}  // namespace swapdemo
