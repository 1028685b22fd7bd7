/*
 * Draws a program file's flowchart into a picture from the command line, with no window.
 * asksForFlowchart() looks at the raw arguments; writeFlowchartFromCommandLine() needs the
 * application object to exist already, and stops at the first step that fails, with a reason on
 * the standard error and exit code 1.
 */
#include "FlowchartCommand.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstring>
#include <iostream>
#include <variant>

#include "Application.h"
#include "FlowchartPicture.h"
#include "Fonts.h"
#include "LoadProgramFile.h"

namespace swapdemo {

bool asksForFlowchart(int argc, char* argv[]) {
    // The 12 is the length of "--flowchart=", so "--flowchart=a.pas" matches and "--flowcharts"
    // does not.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--flowchart") == 0 ||
            std::strncmp(argv[i], "--flowchart=", 12) == 0)
            return true;
    return false;
}

int writeFlowchartFromCommandLine() {
    nameApplication();
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(*QCoreApplication::instance());
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty()) {
        std::cerr << "swapdemo: укажите, куда сохранить блок-схему: -o ФАЙЛ.svg или -o ФАЙЛ.png\n";
        return 1;
    }
    const QString path = parser.value(QStringLiteral("flowchart"));
    QByteArray bytes;
    const std::variant<Program, FileRefusal> loaded = loadProgramFile(path, bytes);
    if (const FileRefusal* refusal = std::get_if<FileRefusal>(&loaded)) {
        std::cerr << compilerMessage(path.toStdString(), *refusal) << '\n';
        return 1;
    }
    // Must come before saveFlowchart(), which measures texts to lay out the chart.
    registerFonts();
    if (const std::optional<QString> failure = saveFlowchart(std::get<Program>(loaded), output)) {
        std::cerr << "swapdemo: " << failure->toStdString() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace swapdemo
