#include "Application.h"

#include <QApplication>
#include <QIcon>

#include "Accessibility.h"
#include "Fonts.h"

namespace swapdemo {

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/swapdemo.svg")));
    registerFonts();
    installAccessibility();
}

}  // namespace swapdemo
