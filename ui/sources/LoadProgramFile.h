#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

#include "language/ProgramFile.h"

namespace swapdemo {

// The program a teacher's file holds, or why not, with the line and column where the text leaves
// the language: a file missing, unreadable or over the limit is refused too. bytes: what was
// read, for following the file.
std::variant<Program, FileRefusal> loadProgramFile(const QString& path, QByteArray& bytes);

}  // namespace swapdemo
