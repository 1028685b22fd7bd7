#pragma once

namespace swapdemo {

// The command line asks for a flowchart (--flowchart FILE -o PICTURE), drawn without a window.
bool asksForFlowchart(int argc, char* argv[]);

// Writes the flowchart of the file --flowchart names to the picture -o names, .svg or .png, as
// a QGuiApplication's command line gives them: 0 when written, 1 for a file refused or a
// picture not written, with the reason on the standard error.
int writeFlowchartFromCommandLine();

}  // namespace swapdemo
