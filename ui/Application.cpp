#include "Application.h"

#include <QApplication>
#include <QIcon>

#include "Fonts.h"
#include "Panel.h"

namespace swapdemo {

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/swapdemo.svg")));
    registerFonts();
    installPanelAccessibility();
}

}  // namespace swapdemo
