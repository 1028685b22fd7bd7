#include "Application.h"

#include <QApplication>

#include "Accessibility.h"
#include "Fonts.h"
#include "Pictures.h"

namespace swapdemo {

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(picture("swapdemo"));
    registerFonts();
    installAccessibility();
}

}  // namespace swapdemo
