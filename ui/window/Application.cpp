#include "Application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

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
    if (!translator.isEmpty()) return;
    const QString compiledIn = QStringLiteral(":/translations");
    const QString folder =
        QDir(compiledIn).exists() ? compiledIn : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder))
        QApplication::installTranslator(&translator);
}

// The program's name and version, and Qt's texts in Russian: all the command line needs.
void nameApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    installQtTranslations();
}

}  // namespace

void prepareApplication() {
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(picture("swapdemo"));
    registerFonts();
    installAccessibility();
}

QString fileFromCommandLine() {
    nameApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Пошаговый показ линейной программы на Паскале: листинг с текущей строкой, "
                       "ячейки памяти и экран программы."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Программа на Паскале (.pas), которую показать."),
                                 QStringLiteral("[файл]"));
    parser.process(*QCoreApplication::instance());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("swapdemo: показать можно только один файл")));
        std::exit(2);
    }
    return files.isEmpty() ? QString() : files.front();
}

}  // namespace swapdemo
