/*
 * Gives Qt object names as character constants for controls that occur once, and builds them by
 * number for controls that repeat. A control gets its name through setObjectName and is found
 * again through findChild, as tellRunUnderWay does with its message box, so both sides have to use
 * the same constant. The run buttons' names sit in an array indexed by the Button value, while
 * memory cells and input rows are counted from 0 in code but numbered from 1 in their names.
 */
#pragma once

// The object names of the windows' controls, so that tests, benchmarks and tools find every
// control by the same name the window gives it.

#include <QString>

#include <array>
#include <cstddef>

#include "run/DemonstrationState.h"

namespace swapdemo::names {

// Names stay plain ASCII: tellRunUnderWay passes one to setObjectName, which reads a char string
// as UTF-8, and looks it up through QString::fromLatin1; the two agree only for ASCII.
inline constexpr char mainWindow[] = "mainWindow";
inline constexpr char body[] = "body";
inline constexpr char tabs[] = "tabs";
inline constexpr char demonstrationPage[] = "demonstrationPage";
inline constexpr char copyPage[] = "copyPage";
inline constexpr char taskStrip[] = "taskStrip";
inline constexpr char taskLabel[] = "taskLabel";
inline constexpr char programChooser[] = "programChooser";
inline constexpr char programChooserLabel[] = "programChooserLabel";
inline constexpr char paceChooser[] = "paceChooser";
inline constexpr char paceChooserLabel[] = "paceChooserLabel";
inline constexpr char detailBox[] = "detailBox";
inline constexpr char buttonStrip[] = "buttonStrip";
// Indexed by Button, so the order has to be the enum's, the same as in commandOf: place 2 is
// "stopButton" here and Command::Stop there. Too many names would not compile, but too few would,
// leaving null pointers at the end.
inline constexpr std::array<const char*, buttonCount> buttons{
    "startButton", "nextButton", "stopButton", "autoButton",
    "pauseButton", "backButton", "quizButton"};
inline constexpr char tableButton[] = "tableButton";
inline constexpr char traceWindow[] = "traceWindow";
inline constexpr char traceTable[] = "traceTable";
inline constexpr char flowchartButton[] = "flowchartButton";
inline constexpr char flowchartWindow[] = "flowchartWindow";
inline constexpr char flowchartView[] = "flowchartView";
inline constexpr char flowchartScroll[] = "flowchartScroll";
inline constexpr char saveFlowchartButton[] = "saveFlowchartButton";
inline constexpr char fitFlowchartButton[] = "fitFlowchartButton";
inline constexpr char flowchartChooser[] = "flowchartChooser";
inline constexpr char preparedInputWindow[] = "preparedInputWindow";
inline constexpr char filesWindow[] = "filesWindow";
inline constexpr char filesTabs[] = "filesTabs";
inline constexpr char filesTold[] = "filesTold";
inline constexpr char programScreenWindow[] = "programScreenWindow";
inline constexpr char programScreenView[] = "programScreenView";
inline constexpr char programScreenTold[] = "programScreenTold";
inline constexpr char preparedInputBox[] = "preparedInputBox";
inline constexpr char preparedInputWhere[] = "preparedInputWhere";
inline constexpr char preparedInputButton[] = "preparedInputButton";
inline constexpr char editorPage[] = "editorPage";
inline constexpr char codeEditor[] = "codeEditor";
inline constexpr char lineNumbers[] = "lineNumbers";
inline constexpr char editorMessage[] = "editorMessage";
inline constexpr char editorNotice[] = "editorNotice";
inline constexpr char editorOrigin[] = "editorOrigin";
inline constexpr char editorCheckTimer[] = "editorCheckTimer";
inline constexpr char showEditedButton[] = "showEditedButton";
inline constexpr char saveProgramButton[] = "saveProgramButton";
inline constexpr char newProgramButton[] = "newProgramButton";
inline constexpr char stepLimitBox[] = "stepLimitBox";
// tellRunUnderWay finds an open box by this name alone, which is what keeps it to one box per
// window.
inline constexpr char runUnderWayBox[] = "runUnderWayBox";
inline constexpr char lineDialog[] = "lineDialog";
inline constexpr char hintLabel[] = "hintLabel";
inline constexpr char listing[] = "listing";
inline constexpr char numberColumn[] = "numberColumn";
inline constexpr char gapColumn[] = "gapColumn";
inline constexpr char codeColumn[] = "codeColumn";
inline constexpr char listingLines[] = "listingLines";
inline constexpr char memoryAndConsole[] = "memoryAndConsole";
inline constexpr char memoryCaption[] = "memoryCaption";
inline constexpr char noVariables[] = "noVariables";
inline constexpr char consoleArea[] = "consoleArea";
inline constexpr char consoleCaption[] = "consoleCaption";
inline constexpr char console[] = "console";
inline constexpr char programTextBox[] = "programTextBox";
inline constexpr char autoStepTimer[] = "autoStepTimer";
inline constexpr char announcement[] = "announcement";

inline constexpr char inputDialog[] = "inputDialog";
inline constexpr char okButton[] = "okButton";

inline constexpr char questionDialog[] = "questionDialog";
inline constexpr char questionStatement[] = "questionStatement";
inline constexpr char questionText[] = "questionText";
inline constexpr char answerBox[] = "answerBox";
// Not another "okButton": findChild searches all descendants, so a name shared by two dialogs
// under one window would make the result ambiguous.
inline constexpr char questionOkButton[] = "questionOkButton";
inline constexpr char yesButton[] = "yesButton";
inline constexpr char noButton[] = "noButton";
inline constexpr char verdict[] = "verdict";
inline constexpr char verdictNotice[] = "verdictNotice";
inline constexpr char scoreLabel[] = "scoreLabel";

inline constexpr char refusalBox[] = "refusalBox";
inline constexpr char refusalText[] = "refusalText";
inline constexpr char refusalLine[] = "refusalLine";
inline constexpr char refusalNotice[] = "refusalNotice";

// The index is not checked, so the value has to be below buttonCount; the string returned is
// static and needs no freeing.
inline const char* button(Button button) { return buttons[static_cast<std::size_t>(button)]; }
// The memory cells and their captions, and the input dialog's rows, by place from 0.
inline QString cell(Cell cell) { return QStringLiteral("cell%1").arg(cell + 1); }
// Carries the same number as the cell's own name: place 0 gives "cellCaption1" beside "cell1".
inline QString cellCaption(Cell cell) { return QStringLiteral("cellCaption%1").arg(cell + 1); }
inline QString inputLabel(std::size_t row) { return QStringLiteral("inputLabel%1").arg(row + 1); }
// Row 0 gives "inputBox1", paired with "inputLabel1". Numbers are not padded, so sorted as text
// "inputBox10" comes before "inputBox2".
inline QString inputBox(std::size_t row) { return QStringLiteral("inputBox%1").arg(row + 1); }

}  // namespace swapdemo::names
