// The machine's file statements: assign, reset, rewrite, append and close, reads from a file
// and writes to one, each change noted so that a step back takes it back.

#include <sstream>
#include <streambuf>

#include "run/Machine.h"
#include "values/PascalInput.h"
#include "values/Unicode.h"

namespace swapdemo {

namespace {

using Mode = TextFile::Mode;

// The rest of a file's text as a stream, read where it stands, without a copy.
class RestOfFile : public std::streambuf {
public:
    // setg() wants a non-const pointer, but nothing here writes through it. The file's text must
    // not change while the stream is in use, as the pointers lead straight into it.
    explicit RestOfFile(const TextFile& file) {
        char* begin = const_cast<char*>(file.text.data());
        setg(begin, begin + file.position, begin + file.text.size());
    }
    // Counted from the start of the text, not from where reading began: starting at 5 and taking 3
    // characters gives 8.
    std::size_t position() const { return std::size_t(gptr() - eback()); }
};

// Copies the entire file, text included, so it has to run before the change it is to undo.
void noteWhole(std::size_t file, const Memory& memory, Journal* journal) {
    if (journal != nullptr) journal->files.push_back({file, 0, 0, memory.files[file]});
}

}  // namespace

// A file named in the statement comes first; without one, output counts only while it is open for
// writing. No result means the text goes to no file.
std::optional<std::size_t> writtenFile(const Statement& statement, const Memory& memory) {
    if (statement.file) return statement.file;
    if (memory.files[outputFile].mode == Mode::Writing) return outputFile;
    return std::nullopt;
}

Outcome writeToFile(std::size_t file, const std::string& text, Memory& memory, Journal* journal) {
    TextFile& written = memory.files[file];
    // Checked before anything is noted or added, so a refused text leaves both file and journal as
    // they were.
    if (written.text.size() + text.size() > largestFile) return {{}, Fault::FileTooLarge, file};
    // Text is only added at the end, so the old length is enough to undo it and no copy is needed.
    if (journal != nullptr)
        journal->files.push_back({file, written.text.size(), written.position, std::nullopt});
    written.text += text;
    return {};
}

// Stops at the first failure, with the files before it already written. The modes stay as they
// are, since memory is const.
Outcome writeOpenFiles(const Memory& memory, const ProgramFolder& folder) {
    for (std::size_t file = 0; file < memory.files.size(); ++file)
        if (const TextFile& open = memory.files[file]; open.mode == Mode::Writing)
            if (const Outcome written = folder.write(file, open.name, open.text); !written)
                return written;
    return {};
}

Performed fileStatement(const Statement& statement, Memory& memory, Journal* journal,
                        const ProgramFolder* folder, EvaluationContext context) {
    using Operation = Statement::FileOperation;
    const std::size_t slot = *statement.file;
    TextFile& file = memory.files[slot];
    Performed done;
    const auto failure = [&](Fault fault) { return failed({{}, fault, slot}); };
    if (statement.fileOperation == Operation::Assign) {
        context.calls = &memory.calls;
        // Evaluated before the file is noted or reset, so a fault in the name leaves the old
        // assignment in place.
        const Outcome name = evaluate(statement.value, memory.stores, context);
        if (!name) return failed(name);
        noteWhole(slot, memory, journal);
        file = TextFile{};
        file.name = encoded(name->text());
        return done;
    }
    if (statement.fileOperation == Operation::Close) {
        if (file.mode == Mode::Closed) return failure(Fault::FileNotOpen);
        noteWhole(slot, memory, journal);
        // Only a file open for writing has text to hand to the folder. If that fails, the mode
        // stays Writing.
        if (file.mode == Mode::Writing) {
            const Outcome written = folder != nullptr ? folder->write(slot, file.name, file.text)
                                                      : Outcome{{}, Fault::NoFolder, slot};
            if (!written) return failed(written);
        }
        // Name and text are kept, so the file can be opened again without another assign.
        file.mode = Mode::Closed;
        return done;
    }
    if (file.name.empty()) return failure(Fault::FileNotAssigned);
    // A file open for writing is written before it is opened again.
    if (file.mode == Mode::Writing && folder != nullptr)
        if (const Outcome written = folder->write(slot, file.name, file.text); !written)
            return failed(written);
    noteWhole(slot, memory, journal);
    // Read into a local first: a failed read leaves the file's text, position and mode alone. For
    // rewrite it stays empty and the folder is not read.
    std::string text;
    if (statement.fileOperation != Operation::Rewrite) {
        const Outcome read = folder != nullptr ? folder->read(slot, file.name, text)
                                               : Outcome{{}, Fault::NoFolder, slot};
        if (!read) return failed(read);
    }
    file.text = std::move(text);
    file.position = 0;
    // Append differs from rewrite only in starting with the text just read, which later writes
    // extend.
    file.mode = statement.fileOperation == Operation::Reset ? Mode::Reading : Mode::Writing;
    return done;
}

Performed fileRead(const Program& program, const Statement& statement, Memory& memory,
                   Journal* journal, EvaluationContext context) {
    const std::size_t slot = statement.file.value_or(inputFile);
    Performed done;
    if (memory.files[slot].mode != Mode::Reading)
        return failed({{},
                       memory.files[slot].mode == Mode::Closed ? Fault::FileNotOpen
                                                               : Fault::FileNotForReading,
                       slot});
    // The file's own position is not moved until the end, so a fault on the way leaves it where
    // the read began, though targets already stored keep their new values.
    const std::size_t before = memory.files[slot].position;
    RestOfFile rest(memory.files[slot]);
    std::istream in(&rest);
    PascalInput input(in);
    for (std::size_t i = 0; i < statement.targets.size(); ++i) {
        // Found only after the earlier targets are stored, so in read(i, a[i]) the index is the i
        // just read: "3 7" puts 7 into a[3].
        const StorePlace place = targetCell(program, statement, i, memory, context);
        if (!place) return failed(place.failure);
        const Type type = program.targetType(statement, i);
        const std::variant<Value, std::string> value = input.value(type);
        if (const std::string* found = std::get_if<std::string>(&value))
            return failed(badInput(*found, type));
        // A value refused here ends the read before store(), and this target keeps its old one.
        Outcome held = heldValue(program, statement.targets[i], place.cell, memory.calls,
                                 std::get<Value>(value));
        if (!held) return failed(held);
        store(memory.stores, place.cell,
              held->type() == type ? std::move(held.value) : initial(type), journal);
        done.places.push_back(place.cell);
        done.assigned = true;
    }
    if (statement.toLineEnd) input.skipLine();
    // Reading leaves the text alone, so its present length is also the old one; what has to be
    // restored is the position.
    if (journal != nullptr)
        journal->files.push_back({slot, memory.files[slot].text.size(), before, std::nullopt});
    memory.files[slot].position = rest.position();
    return done;
}

}  // namespace swapdemo
