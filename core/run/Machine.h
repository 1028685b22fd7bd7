#pragma once

// The one interpreter: what a statement of a program does to the values a run keeps and to its
// loops' passes. Run control (Demonstration) shows a run statement by statement; the console run
// goes through it without a window.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/TextFiles.h"
#include "language/Program.h"
#include "run/CallStack.h"
#include "run/ExpressionValue.h"
#include "units/TextScreen.h"

namespace swapdemo {

// A store a statement changed, and what it held before: enough to take the statement back.
struct StoreChange {
    std::size_t store = 0;
    Value before;

    bool operator==(const StoreChange&) const = default;
};
// A call's frame that a statement pushed, or one that a return took away with its values.
struct FrameChange {
    bool pushed = false;
    Frame frame;
    std::vector<Value> values;

    bool operator==(const FrameChange&) const = default;
};

// What a statement changed, enough to take it back.
struct Journal {
    std::vector<StoreChange> stores;
    std::vector<FrameChange> frames;
    std::vector<FileChange> files;
    TextScreen::Changes screen;

    std::size_t size() const {
        return stores.size() + frames.size() + files.size() + screen.size();
    }
    void clear() {
        stores.clear();
        frames.clear();
        files.clear();
        screen.clear();
    }
    bool operator==(const Journal&) const = default;
};

// Where a statement's changes to the screen are noted: none without a journal.
inline TextScreen::Changes* screenChanges(Journal* journal) {
    return journal != nullptr ? &journal->screen : nullptr;
}

// The memory a run keeps: the stores (the globals, then each call's frame), the calls under
// way, the program's files and its screen.
struct Memory {
    std::vector<Value> stores;
    CallStack calls;
    std::vector<TextFile> files;
    TextScreen screen;

    bool operator==(const Memory&) const = default;
};

// What a statement did.
struct Performed {
    Outcome failure;                // the run-time error that stopped it, if any
    std::string output;             // what a write put on the screen
    bool filed = false;             // a write that went to its file, not to the screen
    std::size_t next = 0;           // where the run goes on
    std::optional<bool> condition;  // a branch's value
    // A case's: its selector's value, and the way it leads to by its place among the case's
    // labelled ways; one past them where no label holds the value, to its else or past it.
    std::optional<Value> selected;
    std::size_t way = 0;
    bool assigned = false;        // an assignment gave its target a value
    bool counted = false;         // a loop's pass began or the loop ended
    std::optional<Cell> written;  // the cell an assignment that is no copy of an array wrote
    // The cells a read's values go to, in their order; those a call gave its value parameters.
    std::vector<Cell> places;
    std::int32_t delay = 0;  // the milliseconds a delay asks the run to wait
};

// Performs the statement at the position on the run's memory, passes each loop's pass in
// progress; of a read, the cells its values go to, the run staying at it. Each change is noted
// in the journal, each store it reads in reads, and its expressions, taken apart, in the
// record, where there are ones; eof and eoln look at the input, where there is one.
Performed perform(const Program& program, std::size_t position, Memory& memory,
                  std::vector<std::int32_t>& passes, Journal* journal = nullptr,
                  std::vector<Cell>* reads = nullptr, StatementEvaluation* record = nullptr,
                  const InputState* input = nullptr, const ProgramFolder* folder = nullptr);

// The file statements (run/FileSteps.cpp). assign, reset, rewrite, append or close of the
// statement's file; a file read; what a write puts in its file, the output's where it is open;
// every file open for writing written to the disk, as the program's end writes them; they stay
// open, so that a step back from the end and on writes them again.
Performed fileStatement(const Statement& statement, Memory& memory, Journal* journal,
                        const ProgramFolder* folder, EvaluationContext context);
Performed fileRead(const Program& program, const Statement& statement, Memory& memory,
                   Journal* journal, EvaluationContext context);
// The file a write puts its text in, none for the screen.
std::optional<std::size_t> writtenFile(const Statement& statement, const Memory& memory);
Outcome writeToFile(std::size_t file, const std::string& text, Memory& memory, Journal* journal);
Outcome writeOpenFiles(const Memory& memory, const ProgramFolder& folder);

// The memory as a run starts: no value anywhere, no call under way.
Memory initialMemory(const Program& program);

// Gives a store a value, noting what it held in the journal, where there is one.
void store(std::vector<Value>& values, std::size_t at, Value value, Journal* journal);

// Puts back what the journal's changes found in the memory, the last change first.
void takeBack(const Journal& journal, Memory& memory);

// Where a variable or an element stands among the stores, or the fault that keeps it from being
// found (an index outside its array).
struct StorePlace {
    Cell cell = 0;
    Outcome failure;

    explicit operator bool() const { return failure.fault == Fault::None; }
};

// The cell a read's or an assignment's target, by its place among the targets, writes: its
// variable's, or for a[i] the element i gives.
StorePlace targetCell(const Program& program, const Statement& statement, std::size_t target,
                      const Memory& memory, EvaluationContext context = {});

// The cell of an array's element at the index its expression gives, a matrix's at the two, or
// the fault that keeps it from being found: an index outside its bounds.
StorePlace elementCell(const Program& program, Cell array, const Expression& index,
                       const std::optional<Expression>& column, const Memory& memory,
                       EvaluationContext context);

// A procedure of crt's on the program's screen (run/ScreenSteps.cpp); a delay's wait in what
// it did.
Performed screenStatement(const Statement& statement, Memory& memory, Journal* journal,
                          EvaluationContext context);

// What a statement did that a run-time error stopped.
Performed failed(Outcome failure);

// A value as a variable (or an array's element) holds it, a string cut to a string[n]'s length,
// or the fault of one outside the range of the variable's type; of a record's field, by its
// place among the record's cells, outside the field's.
Outcome rangeChecked(const Program& program, Cell variable, Value value, std::int64_t place = -1);
// A value given to the cell of a variable, an element or a field: of the cell's type, in its
// range, or the fault of one outside it.
Outcome heldValue(const Program& program, Cell variable, Cell cell, const CallStack& calls,
                  const Value& value);

// A call: the arguments from the caller's frame, the routine's frame, its first statement next.
Performed call(const Program& program, std::size_t position, Memory& memory,
               std::vector<std::int32_t>& passes, Journal* journal, EvaluationContext context);
// The end of the current call: a function's result to its caller, its frame gone, the statement
// after the call next.
Performed returnFrom(const Program& program, Memory& memory, std::vector<std::int32_t>& passes,
                     Journal* journal);

// What a call or a return did, in the words of the trace table: "вызов fact(3)", "вызов Swap(x,
// y)" (a var parameter by the variable it stands for, an array by its name), "fact вернула 6",
// "выход из Swap"; or as a screen reader says it, each parameter by its name: "Вызов Swap: a —
// это x, b — это y", "Вызов fact: k равно 3", "fact вернула 6". Empty for any other statement.
// after: the memory after it; changes: what it changed, a return's frame among them.
enum class CallWording { Trace, Spoken };
std::string callWords(const Program& program, const Statement& statement, const Memory& after,
                      const Journal& changes, CallWording wording = CallWording::Trace);

// A call's frame, its slots' values from slots on, as callWords says it without its first word:
// "fact(3)", "Swap(x, y)"; spoken, "Swap: a — это x, b — это y". The frame may have gone from
// the memory, which still holds what its var parameters stand for.
std::string callText(const Program& program, const Memory& memory, const Frame& frame,
                     const Value* slots, CallWording wording = CallWording::Trace);

// The variable or element at one of a run's stores by its name as declared: "x", "a[2]", a
// call's parameter or local by its routine's name for it; "…" for a store no variable has.
std::string storeName(const Program& program, const Memory& memory, Cell store);

// The assignment gives a whole array the elements of another, a := b, a record another's
// fields, p := q, or a matrix's row another's, m[i] := m[j], t := pupils[i].
bool copiesArray(const Program& program, const Statement& statement);

// Where such a copy's elements go and come from, among the stores, and how many there are; or
// the fault of a row's index outside its matrix.
struct CopiedBlock {
    Cell to = 0;
    Cell from = 0;
    std::size_t length = 0;
    Outcome failure;
};
CopiedBlock copiedBlock(const Program& program, const Statement& statement, const Memory& memory,
                        EvaluationContext context);

// The cells such a copy reads and writes: every element of both.
struct CellUse {
    std::vector<Cell> reads;
    std::vector<Cell> writes;
};
CellUse copiedCells(const Program& program, const Statement& statement, const Memory& memory);

// Puts a write statement's items on the end of text, one after another, as Pascal writes them;
// the fault that stops one, text then ending with the items before it.
Outcome writeItems(const Statement& statement, const Memory& memory, std::string& text,
                   EvaluationContext context = {});

// The statement the run carries out at a position: past the jumps, and past the calls
// inside the right operand of an and or an or whose left operand decides the value.
std::size_t stepAt(const Program& program, std::size_t position, const Memory& memory);

}  // namespace swapdemo
