#pragma once

// The demonstrated program as a value: its listing, the variables it declares, its statements as
// the text nests them (language/StatementTree.h) and as flat steps, each with its line in the
// listing, its text, what it does and which cells it reads and writes. One run (run/Run.h)
// carries out any statement of any such program. The parser (language/Parser.h) builds programs
// from Pascal text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "language/Routines.h"
#include "values/Operations.h"

namespace swapdemo {

// A program declares at most this many variables and array elements; a read names at most
// readsAtOnce variables.
inline constexpr std::size_t maxVariables = 64;
inline constexpr std::size_t maxElements = 1000000;
inline constexpr std::size_t readsAtOnce = 6;

// The slots of the program's input and output among its files; its file variables' follow.
inline constexpr std::size_t inputFile = 0;
inline constexpr std::size_t outputFile = 1;

// The random numbers' generator as a run keeps it: one 32-bit state, which each number drawn
// moves on. Every run starts from the same state, so that a demonstration can be repeated, until
// randomize draws a state from the clock.
inline constexpr std::uint32_t firstRandomState = 2026;

// An expression as a small tree, kept in postfix order: the operands of each operation come
// before it. Its type the parser has checked: an operation meets only operands it takes.
struct Expression {
    using Op = Operation;
    struct Node {
        Node() = default;
        Node(Op operation, Value given = {}, ArrayShape array = {}, std::string arrayName = {})
            : op(operation), value(std::move(given)), shape(array), name(std::move(arrayName)) {}
        static Node variable(Cell cell) {
            Node node(Op::Variable);
            node.cell = cell;
            return node;
        }

        Op op = Op::Literal;
        // A literal's; a shortcut's distance to its and or its or.
        Value value;
        // A variable's cell, an element's array (its variable); the generator's store for random
        // and randomize.
        Cell cell = 0;
        // An element's: its array's shape and name. A function's result: its call as written.
        // An in's: its set as written, " in [1, 3..5]", and its values, ranges of ordinals.
        ArrayShape shape;
        std::string name;
        std::vector<std::pair<std::int32_t, std::int32_t>> members;

        bool operator==(const Node&) const = default;
    };

    std::vector<Node> postfix;

    static Expression literal(Value value) { return {{Node(Op::Literal, value)}}; }
    static Expression variable(Cell cell) { return {{Node::variable(cell)}}; }

    // The variables it reads, each once, in the order they first appear; an array's element as
    // its array.
    std::vector<Cell> reads() const;

    bool operator==(const Expression&) const = default;
};

// One item a write statement puts on the screen: a text, or an expression's value as Pascal
// writes it; right-aligned in as many characters as its width's value when it is shorter, a
// real with as many decimals as asked.
struct OutputItem {
    std::string text;
    std::optional<Expression> value;
    std::optional<Expression> width;
    std::optional<Expression> decimals;

    bool operator==(const OutputItem&) const = default;
};

// What a call gives a parameter: a value parameter's value (an array's: the array, copied), a
// var parameter's variable, or its element where index is one.
struct Argument {
    Expression value;
    bool byReference = false;
    Cell variable = 0;
    std::optional<Expression> element;
    std::optional<Expression> column;  // a matrix element's second index

    bool operator==(const Argument&) const = default;
};

struct Statement {
    enum class Kind {
        Write,      // write(...): continues the current screen line
        WriteLine,  // writeln(...): ends the current screen line after the items
        Read,       // read(...) or readln(...): the learner's values into the variables
        Wait,       // readln alone: waits for Enter, changes nothing
        FileRead,   // read(f, ...), readln(f, ...), readln(f): values from a file, its file
        File,       // assign, reset, rewrite, append or close of its file
        Screen,     // a procedure of crt's: clrscr, gotoxy(x, y), textcolor(c), delay(ms)...
        Assign,     // v := expression; a for's start keeps its last value too (limit)
        Branch,     // a condition (value): where the run goes on depends on it
        Select,     // a case's selector (value): the run goes on at the way whose label holds it
        Jump,       // no step of its own: the run goes on at jump, past an else or back to a
                    // loop's condition
        Call,       // a routine's call: its frame, then its first statement
        Return,     // the end of a routine: its frame goes, the run goes on after the call
        End,        // the end of the program: the run stops
    };

    Kind kind = Kind::End;
    std::int32_t line = 0;  // the line of the listing where it begins, from 1
    // Where it stands on that line, in characters from 1: its first, and the one after its end
    // there, 0 when it goes on to the next line.
    std::int32_t column = 0;
    std::int32_t endColumn = 0;
    std::string text;                // as the listing says it, on one line: "t := x"
    std::vector<OutputItem> output;  // what a write puts on the screen
    std::vector<Cell> targets;       // the variables a read or an assignment writes
    // For a target that is an array's element, a[i]: its index, one entry per target; empty
    // where no target is an element.
    std::vector<std::optional<Expression>> elements;
    // A matrix element's second index, a[i, j]'s j, by target as elements; empty where no target
    // is one.
    std::vector<std::optional<Expression>> columns;
    Expression value;  // what an assignment assigns, a branch's condition
    // An assignment to one character of its target, s[i] := c: the character's place.
    std::optional<Expression> index;
    // A branch's: where the run goes on when the condition is false (the else, after the if or
    // the loop, or back into a repeat); a jump's: where it goes on.
    std::size_t jump = 0;
    // A jump the text writes: exit, out of its routine (or the program); break, out of its
    // loop; continue, on to its loop's next pass; halt, to the program's end, from a routine
    // too. None for the jumps the code's layout adds.
    enum class Leaves : std::uint8_t { None, Routine, Loop, Pass, Program };
    Leaves leaves = Leaves::None;
    // A for's start: its last value, evaluated once, before the counter gets its first, and kept
    // in the loop's own store (limitStore), which no variable shows.
    std::optional<Expression> limit;
    std::size_t limitStore = 0;
    // The loop, by its place in Program::loops, whose condition a branch decides, or whose
    // counter a for's next value moves on; that value's jump leads out of the loop where the
    // counter would go past the largest or least integer, as Pascal's loop ends there.
    std::optional<std::size_t> loop;
    // A branch's: the lines of the statement under then (a loop's body), first and last, and of
    // else with its statement, 0 for none, as lowering finds them in the statement tree; those
    // not taken are dimmed while the branch is current.
    std::int32_t thenFirst = 0, thenLast = 0, elseFirst = 0, elseLast = 0;
    std::string condition;  // a branch's condition as written: "x > 0"; a case's selector
    // A case's: the values of each label, low to high as ordinals, with the way they lead to,
    // by its place in ways, where each way begins; the run goes on at jump where no label
    // holds the value (at its else, or after the case). The lines and the labels as written of
    // each way, its else's last.
    struct Choice {
        std::int32_t low = 0;
        std::int32_t high = 0;
        std::size_t way = 0;
    };
    std::vector<Choice> choices;
    std::vector<std::size_t> ways;
    std::vector<LineSpan> wayLines;
    std::vector<std::string> wayLabels;
    // A read's: readln, which goes on to the next line of the input once its values are read.
    bool toLineEnd = false;
    // A file's statement's, a file read's, a write's to a file: the file's slot among the
    // program's files; a write's without one goes to the output, a file where one is open.
    std::optional<std::size_t> file;
    enum class FileOperation { Assign, Reset, Rewrite, Append, Close };
    FileOperation fileOperation = FileOperation::Assign;  // an assign's name is its value
    std::string inputTitle;  // a read's dialog title: "Введите a, b и c:"
    // A read's: readkey, which takes one key, its character into the target where there is one,
    // c := readkey, and shows nothing of it.
    bool key = false;
    // A screen statement's procedure, and the values it is given, in order.
    enum class ScreenOperation : std::uint8_t {
        Clear,         // clrscr
        ClearLineEnd,  // clreol
        MoveTo,        // gotoxy(column, row)
        Foreground,    // textcolor(colour)
        Background,    // textbackground(colour)
        Window,        // window(left, top, right, bottom)
        CursorOn,      // cursoron
        CursorOff,     // cursoroff
        Delay,         // delay(ms): a pause of the run
        Sound,         // sound(hertz) and nosound: silent
    };
    ScreenOperation screen = ScreenOperation::Clear;
    std::vector<Expression> operands;
    // A call's and a return's routine, by its place in Program::routines; a call's arguments,
    // one per parameter. A function's call has its result's temporary as its target.
    std::size_t routine = 0;
    std::vector<Argument> arguments;
    // A function's call inside the right operand of an and or an or: made only where this
    // condition, that the left operands on the way to it leave the value open, holds.
    std::optional<Expression> guard;

    std::vector<Cell> reads() const;
    std::vector<Cell> writes() const;
};

// A loop of the program: the line of its header, and the positions of its first and last
// statements, its decisions included. A while and a for decide before each pass (their condition
// true: a pass); a repeat after it (its condition false: another pass).
struct Loop {
    std::int32_t line = 0;
    std::size_t first = 0;
    std::size_t last = 0;
    bool decidesAfter = false;
};

// What a read statement asks the learner for: the dialog's title and one value for each
// caption, in order, of the caption's variable's type.
struct InputPrompt {
    std::string title;
    std::vector<std::string> captions;
    std::vector<Type> types;
    bool key = false;  // readkey's: one key, asked for by no dialog
};

struct Program {
    std::vector<std::string> listing;  // the program's text, one entry per line
    std::vector<std::string> units;    // those its uses names: crt, math, sysutils
    // The routines; their statements follow the main program's end, each routine's from its
    // entry to its return.
    std::vector<Routine> routines;
    std::vector<std::string> variables;  // the names it declares, in order, as declared
    std::vector<Type> types;             // their types (an array's, its elements'), by variable
    // An integer type's range where it is byte, shortint, smallint or word, by variable.
    std::vector<std::optional<IntegerRange>> ranges;
    // Each variable's bounds where it is an array or a record; as long as variables.
    std::vector<std::optional<ArrayShape>> arrays;
    // The record types, by their places, as shapes name them.
    std::vector<RecordType> records;
    // The enumerations, by their places, as ranges name them: each type's name as declared
    // (for one written in place its list, "(a, b)", or its first value's, "(mon, …)") and its
    // values' names, each ended by a 0, as its values carry them (values/Value.h).
    struct Enumeration {
        std::string name;
        std::u32string values;
    };
    std::vector<Enumeration> enumerations;
    std::size_t elements = 0;  // how many elements its arrays have in all
    // The names of the program's files: its input and output, then its file variables, as
    // declared.
    std::vector<std::string> files{"input", "output"};
    // The values some variables are declared with, by variable, from the run's start.
    std::vector<std::pair<Cell, Value>> initial;
    std::vector<Statement> statements;  // the last is the end
    // The main program's statements as written; each routine's are its own.
    std::vector<StatementNode> body;
    std::vector<Loop> loops;
    // How many for loops keep a last value and results of calls the expressions wait for.
    std::size_t limitStores = 0;
    std::string task;         // the task line above the listing
    std::string description;  // the short line at the bottom right of the window
    std::string title;        // what the window's title says after the kind
    // The folder its file is in, where its text files are, in UTF-8; empty for a lesson or a
    // text without a file, which opens none.
    std::string folder;

    std::size_t variableCount() const { return variables.size(); }
    // The variables' cells, then their arrays' elements'.
    std::size_t cellCount() const { return variables.size() + elements; }
    // The values a run keeps outside calls: the cells', the generator's state, then each for's
    // last value and each call's result. The calls' frames follow them.
    std::size_t storeCount() const { return cellCount() + 1 + limitStores; }
    std::size_t randomStore() const { return cellCount(); }
    // The stores as a run starts: no value anywhere, the generator at its first state.
    std::vector<Value> initialStores() const;
    // The shape of a variable that is an array; none for any other cell.
    const ArrayShape* array(Cell variable) const;
    // The array an element's cell belongs to; none for a variable's cell.
    std::optional<Cell> arrayOf(Cell cell) const;
    // The type a cell holds: its variable's, an element's array's.
    Type typeOf(Cell cell) const;
    // The type of a cell that is a variable, global or a routine's; none for any other store.
    std::optional<Type> variableType(Cell cell) const;
    // The range a variable's values (an array's elements') must keep to; none for a type that
    // has no range of its own.
    const IntegerRange* variableRange(Cell cell) const;
    // A variable's type as declared: "integer", "byte", "real"; an array's, its elements'.
    std::string typeNameOf(Cell cell) const;
    // The type of an array's element, or of a record's field, by its place among the array's
    // cells, and the range it keeps to: an array's, its variable's.
    Type elementType(Cell variable, std::size_t place) const;
    const IntegerRange* elementRange(Cell variable, std::size_t place) const;
    // The type of a read's or an assignment's target, by its place among the targets: a
    // record's field's where it is one; and the range it keeps to.
    Type targetType(const Statement& statement, std::size_t target) const;
    const IntegerRange* targetRange(const Statement& statement, std::size_t target) const;
    // An element's indices, or a field's name, as written after its array's name: "[3]",
    // "['a']", "[2, 3]", ".name", "[2].name".
    std::string elementIndices(const ArrayShape& shape, std::size_t place) const;
    // A variable's name as declared, global or a routine's.
    const std::string& variableName(Cell cell) const;
    // A variable's caption: a one-letter name in capitals, a longer one as declared; an
    // element's, its array's name as declared and its index: "a[4]", "b['c']".
    std::string caption(Cell cell) const;
    // An array's index as the program writes it: 4, 'c', an enumeration's value by its name.
    std::string indexName(Type type, std::int32_t enumeration, std::int64_t index) const;
    // The indices of an array's element by its place among the elements: "3", "'a'", "green",
    // a matrix's "2, 3"; an array of records' element's, the index of the record it is a field
    // of.
    std::string elementIndexText(const ArrayShape& shape, std::size_t place) const;
    // How the memory panel writes an array's indices: each row's, each column's; a record's
    // rows are its fields, an array of records' columns.
    struct IndexTexts {
        std::vector<std::string> rows;
        std::vector<std::string> columns;
        bool operator==(const IndexTexts&) const = default;
    };
    IndexTexts indexTexts(const ArrayShape& shape) const;
    // What a read statement asks for: its title and its variables' captions.
    InputPrompt inputPrompt(const Statement& read) const;
    // The prompt of the program's first read; none for a program that reads nothing.
    std::optional<InputPrompt> firstInputPrompt() const;
};

// An array's index as the program writes it: 4, 'c'.
std::string indexText(Type type, std::int64_t index);
// A type's name as declared, of its range where it has one: "integer", "byte", "1..5",
// "string[20]".
std::string typeNameOf(Type type, const IntegerRange* range);

// A run-time error's message, the element named for an array's: "Ошибка выполнения: индекс 6 вне
// границ массива a[1..5]".
std::string faultText(const Program& program, const Outcome& failure);

// Whether the program branches: it has an if or a loop.
bool branches(const Program& program);
// Whether the program has a loop.
bool loops(const Program& program);

// The window's title: the kind of algorithm (a program with routines is one with subroutines,
// whatever its main program does), then the program's own title.
std::string windowTitle(const Program& program);

// A read's dialog title from its variables' names: "Введите n:", "Введите a, b и c:".
std::string inputTitle(const std::vector<std::string>& names);

}  // namespace swapdemo
