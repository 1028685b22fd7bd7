/*
 * Turns a program's file name into a path directly inside one folder and reads or writes the whole
 * file there. Both operations resolve the name first and stop at the first fault, which carries
 * the file's slot.
 */
#include "files/TextFiles.h"

#include <fstream>
#include <iterator>

namespace swapdemo {

Outcome ProgramFolder::place(std::size_t file, const std::string& name,
                             std::filesystem::path& path) const {
    // A plain name: no folder, no drive, nothing that climbs out of the program's folder.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\:") != std::string::npos)
        return {{}, Fault::FileName, file};
    if (!folder_) return {{}, Fault::NoFolder, file};
    path = *folder_ / std::filesystem::u8path(name);
    return {};
}

Outcome ProgramFolder::read(std::size_t file, const std::string& name, std::string& text) const {
    std::filesystem::path path;
    if (Outcome placed = place(file, name, path); !placed) return placed;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {{}, Fault::NoFile, file};
    // When the size can't be had, file_size gives its type's largest value, so that too ends as
    // FileTooLarge.
    if (std::filesystem::file_size(path, error) > largestFile)
        return {{}, Fault::FileTooLarge, file};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, Fault::NoFile, file};
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Checked again on what was actually read, as the file may have grown since its size was
    // taken.
    if (text.size() > largestFile) return {{}, Fault::FileTooLarge, file};
    return {};
}

Outcome ProgramFolder::write(std::size_t file, const std::string& name,
                             const std::string& text) const {
    std::filesystem::path path;
    if (Outcome placed = place(file, name, path); !placed) return placed;
    std::error_code made;
    // folder_ is set, since place succeeded. An error here is not reported by itself: without the
    // folder the file can't open, and the check after close tells it.
    std::filesystem::create_directories(*folder_, made);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the check, because buffered text may fail to reach the disk only at this
    // point.
    out.close();
    if (!out) return {{}, Fault::FileNotWritten, file};
    return {};
}

}  // namespace swapdemo
