#include "Application.h"

#include <QApplication>
#include <QIcon>

#include "Fonts.h"
#include "Panel.h"

void PrepareApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/swapdemo.svg")));
    swapdemo::RegisterFonts();
    InstallPanelAccessibility();
}

Program::Program() {
    Form1.SetInputRequest([this] { return FormInputXY.Request(); });
}
