#include "Application.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "Accessibility.h"
#include "Fonts.h"
#include "Pictures.h"

namespace swapdemo {

namespace {

// The texts Qt itself supplies (the boxes' context menus, for example) in Russian, as the rest
// of the window: compiled in where the platform has no Qt translations of its own (Windows),
// else the system's.
void installQtTranslations() {
    static QTranslator translator;
    const QString compiledIn = QStringLiteral(":/translations");
    const QString folder =
        QDir(compiledIn).exists() ? compiledIn : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder))
        QApplication::installTranslator(&translator);
}

}  // namespace

void prepareApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(picture("swapdemo"));
    installQtTranslations();
    registerFonts();
    installAccessibility();
}

}  // namespace swapdemo
