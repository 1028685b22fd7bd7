/*
 * Gives the application its identity and describes and reads its command line. nameApplication()
 * is the part that both windowCommandLine() and prepareApplication() need, so it may run twice in
 * one start. describeCommandLine() only declares the options; windowCommandLine() parses them and
 * returns the program file and the input file, or ends the process.
 */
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
#include "console/ConsoleRun.h"

namespace swapdemo {

namespace {

// The texts Qt itself supplies (the boxes' context menus, for example) in Russian, as the rest
// of the window: compiled in where the platform has no Qt translations of its own (Windows),
// else the system's.
void installQtTranslations() {
    // Static because Qt keeps a pointer to an installed translator and does not own it. Once
    // loaded it is no longer empty, so a second call does nothing; after a failed load the next
    // call tries again.
    static QTranslator translator;
    if (!translator.isEmpty()) return;
    const QString compiledIn = QStringLiteral(":/translations");
    // The resource folder exists only in a build that has the translations compiled in.
    const QString folder =
        QDir(compiledIn).exists() ? compiledIn : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Looks for a file such as qtbase_ru.qm. If none loads, nothing is installed and Qt's texts
    // stay untranslated.
    if (translator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        folder))
        QApplication::installTranslator(&translator);
}

}  // namespace

void nameApplication() {
    QApplication::setApplicationName(QStringLiteral("swapdemo"));
    QApplication::setApplicationVersion(QStringLiteral(SWAPDEMO_VERSION));
    // Has to come before a parser is described: the help and version options take their translated
    // descriptions when they are added.
    installQtTranslations();
}

void prepareApplication() {
    nameApplication();
    QApplication::setDesktopFileName(QStringLiteral("org.swapdemo.swapdemo"));
    QApplication::setWindowIcon(picture("swapdemo"));
    registerFonts();
    installAccessibility();
}

void describeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Пошаговый показ программы на Паскале: листинг с текущей строкой, "
                       "ячейки памяти и экран программы."));
    parser.addHelpOption();
    parser.addVersionOption();
    // The last string names a value, so --run expects a file after it; --trace below has none and
    // is a plain flag.
    parser.addOption({QStringLiteral("run"),
                      QStringLiteral("Выполнить программу в терминале, без окна: ввод — со "
                                     "стандартного ввода, вывод — на стандартный вывод. Код "
                                     "выхода: 0 — программа закончена, 1 — файл не принят, 2 — "
                                     "ошибка выполнения, 3 — предел шагов."),
                      QStringLiteral("файл")});
    // The number in the help text comes from the constant, so the two cannot drift apart.
    parser.addOption(
        {QStringLiteral("steps"),
         QStringLiteral("Предел шагов для --run (по умолчанию %1).").arg(defaultConsoleSteps),
         QStringLiteral("N")});
    parser.addOption({QStringLiteral("trace"),
                      QStringLiteral("С --run: вместо вывода программы — таблица трассировки, "
                                     "столбцы через табуляцию.")});
    parser.addOption({QStringLiteral("flowchart"),
                      QStringLiteral("Сохранить блок-схему программы, без окна, в файл, "
                                     "который называет -o: .svg или .png."),
                      QStringLiteral("файл")});
    parser.addOption({QStringLiteral("input"),
                      QStringLiteral("Входные данные программы из текстового файла: в окне read и "
                                     "readln берут значения из него, пока они не кончатся; с "
                                     "--run — вместо стандартного ввода."),
                      QStringLiteral("данные")});
    // Two names for one option: the value can be read under either.
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("С --flowchart: файл рисунка, .svg или .png."),
                      QStringLiteral("рисунок")});
    // The brackets are only for the usage line; the parser accepts any number of files, and
    // windowCommandLine() does the counting.
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Программа на Паскале (.pas), которую показать."),
                                 QStringLiteral("[файл]"));
}

WindowCommandLine windowCommandLine() {
    nameApplication();
    QCommandLineParser parser;
    describeCommandLine(parser);
    // Needs the application object to exist already. Does not return for --help, --version or an
    // unknown option.
    parser.process(*QCoreApplication::instance());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("swapdemo: показать можно только один файл")));
        std::exit(2);
    }
    // An option that was not given has an empty value, which stands for no input file.
    return {files.isEmpty() ? QString() : files.front(), parser.value(QStringLiteral("input"))};
}

}  // namespace swapdemo
