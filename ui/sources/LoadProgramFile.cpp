/*
 * Turns a file on disk into a Program, or into a refusal whose line and column are 0 when the file
 * cannot be read at all.
 */
#include "LoadProgramFile.h"

#include <QFile>
#include <QFileInfo>

namespace swapdemo {

std::variant<Program, FileRefusal> loadProgramFile(const QString& path, QByteArray& bytes) {
    // Emptied first, so that a refusal before the read leaves no bytes from an earlier call.
    bytes.clear();
    const QFileInfo info(path);
    if (!info.exists()) return FileRefusal{0, 0, "файл не найден", {}};
    if (info.isDir()) return FileRefusal{0, 0, "это папка, а не файл программы", {}};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return FileRefusal{0, 0, "файл не удаётся прочитать", {}};
    // Enough to tell a file over the limit, and no more.
    bytes = file.read(qint64(largestProgramFile) + 1);
    // A failed read can still hand back part of the text, which must not be parsed as if it were
    // whole.
    if (file.error() != QFileDevice::NoError)
        return FileRefusal{0, 0, "файл не удаётся прочитать", {}};
    std::variant<Program, FileRefusal> loaded =
        programFromFile(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                        info.fileName().toStdString());
    if (Program* program = std::get_if<Program>(&loaded))
        program->folder = info.absolutePath().toStdString();
    return loaded;
}

}  // namespace swapdemo
