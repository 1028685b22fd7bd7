/*
 * Answers questions about a parsed program without changing it: which cells a statement reads and
 * writes, what type, range and name a cell has, and how faults, prompts and titles are worded.
 * Most lookups start from a Cell, which scopeOf resolves either to the program's own tables or to
 * the tables of the routine that declares it. For records the search goes on through the
 * ArrayShape, whose field() turns a place into an index into the record's field tables. The fault
 * texts and input captions are built on these same lookups, so a change in how cells are resolved
 * shows up in the messages too.
 */
#include "language/Program.h"

#include <algorithm>
#include <cctype>

#include "files/TextFiles.h"
#include "values/Decimal.h"
#include "values/PascalInput.h"
#include "values/Written.h"

namespace swapdemo {

namespace {

// Keeps the order of first appearance: a, b, a gives a, b. The search is linear, so long lists
// cost quadratic time.
void addOnce(std::vector<Cell>& cells, Cell cell) {
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
}

}  // namespace

// Scans the postfix nodes without evaluating anything, so an element node contributes the cell
// stored in the node, whatever its index turns out to be at run time.
std::vector<Cell> Expression::reads() const {
    std::vector<Cell> cells;
    for (const Node& node : postfix)
        if (node.op == Op::Variable || node.op == Op::Element || node.op == Op::MatrixElement ||
            node.op == Op::Field || node.op == Op::ElementField || node.op == Op::Row)
            addOnce(cells, node.cell);
    return cells;
}

// Gathers cells from the expressions that matter for the statement's kind. Each cell appears once,
// in the order it is first met.
std::vector<Cell> Statement::reads() const {
    std::vector<Cell> cells;
    switch (kind) {
        case Kind::Assign:
            // The list can be taken over as it is, because Expression::reads() has already removed
            // duplicates.
            cells = index ? index->reads() : std::vector<Cell>{};
            // The subscripts of assignment targets are read even though the targets themselves are
            // written. An entry is empty where a target has no such subscript. The loop's index
            // hides the member of the same name used above.
            for (const auto* indices : {&elements, &columns})
                for (const std::optional<Expression>& index : *indices)
                    if (index)
                        for (const Cell cell : index->reads()) addOnce(cells, cell);
            // A null pointer stands for a missing limit, which lets both expressions go through
            // one loop.
            for (const auto* expression : {&value, limit ? &*limit : nullptr})
                if (expression != nullptr)
                    for (const Cell cell : expression->reads()) addOnce(cells, cell);
            break;
        case Kind::Write:
        case Kind::WriteLine:
            // Value, width and decimals are each optional, and the latter two may be expressions
            // with variables of their own.
            for (const OutputItem& item : output)
                for (const auto* expression : {&item.value, &item.width, &item.decimals})
                    if (*expression)
                        for (const Cell cell : (*expression)->reads()) addOnce(cells, cell);
            break;
        case Kind::Branch:
        case Kind::Select:
        case Kind::File:
            // There is one expression to look at, so its duplicate-free list is returned directly.
            return value.reads();
        case Kind::Screen:
            for (const Expression& operand : operands)
                for (const Cell cell : operand.reads()) addOnce(cells, cell);
            break;
        case Kind::Call:
            for (const Argument& argument : arguments) {
                for (const Cell cell : argument.value.reads()) addOnce(cells, cell);
                // An argument that is an array element also reads the variables in its subscripts.
                for (const auto* index : {&argument.element, &argument.column})
                    if (*index)
                        for (const Cell cell : (*index)->reads()) addOnce(cells, cell);
            }
            break;
        case Kind::Return:
        case Kind::Read:
        case Kind::FileRead:
        case Kind::Wait:
        case Kind::Jump:
        case Kind::End:
            break;
    }
    return cells;
}

// Only these three kinds report their targets; for other kinds the list is empty, whatever targets
// holds.
std::vector<Cell> Statement::writes() const {
    return kind == Kind::Read || kind == Kind::FileRead || kind == Kind::Assign
               ? targets
               : std::vector<Cell>{};
}

// Builds the stores a run starts from in layers: unset everywhere, then the random state, then the
// declared initial values. Later layers overwrite earlier ones, and of two initial entries for one
// cell the last wins.
std::vector<Value> Program::initialStores() const {
    std::vector<Value> stores(storeCount(), Value::none());
    stores[randomStore()] = Value(std::int32_t(firstRandomState));
    // The subscript is unchecked, so each cell in initial must be below storeCount().
    for (const auto& [cell, value] : initial) stores[cell] = value;
    return stores;
}

namespace {

// The scope that declares a variable's cell, and the variable's place in it.
std::pair<const Variables*, std::size_t> scopeOf(const Program& program, Cell cell) {
    // A null scope tells the caller to use the program's own tables, where the cell number is
    // itself the index.
    if (!isFrameCell(cell)) return {nullptr, cell};
    const FrameSlot slot = frameSlot(cell);
    // The pointer leads into program.routines, so it must not outlive a change to that vector.
    // at() throws on a routine number that does not exist.
    return {&program.routines.at(slot.routine).variables, slot.slot};
}

}  // namespace

// Null means that the variable is not an array or record. The result points into the program and
// is not owned by the caller.
const ArrayShape* Program::array(Cell variable) const {
    const auto [scope, at] = scopeOf(*this, variable);
    const auto& shapes = scope != nullptr ? scope->arrays : arrays;
    // The table may be shorter than the list of variables; a cell past its end counts as having no
    // shape.
    return at < shapes.size() && shapes[at] ? &*shapes[at] : nullptr;
}

// Empty when the cell lies past the table of types; several callers here then fall back to
// Integer.
std::optional<Type> Program::variableType(Cell cell) const {
    const auto [scope, at] = scopeOf(*this, cell);
    const auto& all = scope != nullptr ? scope->types : types;
    if (at < all.size()) return all[at];
    return std::nullopt;
}

// Null means no range was recorded. The range's meaning depends on the type: typeNameOf takes it
// as the members' bounds for a set, and its high end as the length for a string.
const IntegerRange* Program::variableRange(Cell cell) const {
    const auto [scope, at] = scopeOf(*this, cell);
    const auto& all = scope != nullptr ? scope->ranges : ranges;
    return at < all.size() && all[at] ? &*all[at] : nullptr;
}

std::string typeNameOf(Type type, const IntegerRange* range) {
    // Sets come first because their range describes the members: a CharSet prints quoted
    // characters as bounds, another set prints numbers, such as set of 1..5.
    if (isSet(type) && range != nullptr) {
        const Type member = type == Type::CharSet ? Type::Char : Type::Integer;
        return "set of " + indexText(member, range->low) + ".." + indexText(member, range->high);
    }
    if (range == nullptr) return typeName(type);
    // Only the high end counts here: a range ending at 20 gives string[20].
    if (type == Type::String) return "string[" + std::to_string(range->high) + "]";
    if (type == Type::Char)
        return indexText(Type::Char, range->low) + ".." + indexText(Type::Char, range->high);
    return rangeTypeName(*range);
}

std::string Program::typeNameOf(Cell cell) const {
    // An enumeration number of 0 or more marks a range over that enumeration's values; a negative
    // one marks an ordinary range.
    if (const IntegerRange* range = variableRange(cell);
        range != nullptr && range->enumeration >= 0) {
        // A range of an enumeration's values, mon..fri, by its bounds.
        const Enumeration& enumeration = enumerations[std::size_t(range->enumeration)];
        // The number of values is obtained by making the value with ordinal 0 and asking it, so
        // the enumeration must have at least one value.
        const std::int32_t count = Value::enumerated(0, enumeration.values).valuesCount();
        // With 7 values the full range is 0..6 and gives the enumeration's name; 0..4 is narrower
        // and is spelled by the names of its bounds.
        if (range->low > 0 || range->high < count - 1)
            return indexName(Type::Enum, range->enumeration, range->low) + ".." +
                   indexName(Type::Enum, range->enumeration, range->high);
        return enumeration.name;
    }
    if (const ArrayShape* shape = array(cell); shape != nullptr && shape->record >= 0)
        return records[std::size_t(shape->record)].name.empty()
                   ? "record"
                   : records[std::size_t(shape->record)].name;
    // The qualification is needed because the member function typeNameOf hides the free function
    // of the same name.
    return swapdemo::typeNameOf(variableType(cell).value_or(Type::Integer), variableRange(cell));
}

// Without a record, all elements share the variable's type and place is ignored. With one, the
// type depends on the field that the place falls on.
Type Program::elementType(Cell variable, std::size_t place) const {
    const ArrayShape* shape = array(variable);
    if (shape == nullptr || shape->record < 0)
        return variableType(variable).value_or(Type::Integer);
    return records[std::size_t(shape->record)].types[shape->field(place)];
}

// Follows the same path as elementType, so type and range always describe the same field. Null
// means the element has no range.
const IntegerRange* Program::elementRange(Cell variable, std::size_t place) const {
    const ArrayShape* shape = array(variable);
    if (shape == nullptr || shape->record < 0) return variableRange(variable);
    const std::optional<IntegerRange>& range =
        records[std::size_t(shape->record)].ranges[shape->field(place)];
    return range ? &*range : nullptr;
}

namespace {

// The field a target names, by its place among its record's fields: known before the run; of
// an array field's element, the array's first (its elements are of one type).
std::size_t targetField(const ArrayShape& shape, const Statement& statement, std::size_t target) {
    // In an array of records the row subscript is in elements and the field in columns; a single
    // record has its field in elements.
    const auto& fields = shape.matrix ? statement.columns : statement.elements;
    // The last postfix node carries the field. The target must have this expression, since the
    // optional is dereferenced unchecked.
    const Expression::Node& field = fields.at(target)->postfix.back();
    return field.op == Expression::Op::FieldIndex ? field.shape.first
                                                  : std::size_t(field.value.integer());
}

}  // namespace

// Works from the statement alone, before any subscript is evaluated: a whole array has one element
// type, and for a record the field is already fixed in the target's expression.
Type Program::targetType(const Statement& statement, std::size_t target) const {
    const Cell variable = statement.targets.at(target);
    const ArrayShape* shape = array(variable);
    if (shape == nullptr || shape->record < 0) return typeOf(variable);
    return elementType(variable, targetField(*shape, statement, target));
}

// Null when the target has no range to keep to.
const IntegerRange* Program::targetRange(const Statement& statement, std::size_t target) const {
    const Cell variable = statement.targets.at(target);
    const ArrayShape* shape = array(variable);
    if (shape == nullptr || shape->record < 0) return variableRange(variable);
    return elementRange(variable, targetField(*shape, statement, target));
}

std::string Program::elementIndices(const ArrayShape& shape, std::size_t place) const {
    if (shape.record < 0) return "[" + elementIndexText(shape, place) + "]";
    const std::string& field = records[std::size_t(shape.record)].fields[shape.field(place)];
    if (shape.isRecord()) return "." + field;
    return "[" + elementIndexText(shape, place) + "]." + field;
}

// A type name is used only when both bounds match: 0..255 gives byte, while 0..254 is spelled out.
std::string rangeTypeName(const IntegerRange& range) {
    if (range == IntegerRange{0, 255}) return "byte";
    if (range == IntegerRange{-128, 127}) return "shortint";
    if (range == IntegerRange{-32768, 32767}) return "smallint";
    if (range == IntegerRange{0, 65535}) return "word";
    return std::to_string(range.low) + ".." + std::to_string(range.high);
}

// Throws for an element's cell, since elements have no name of their own; caption() spells those.
const std::string& Program::variableName(Cell cell) const {
    const auto [scope, at] = scopeOf(*this, cell);
    return (scope != nullptr ? scope->names : variables).at(at);
}

// Finds the program-level array whose elements include this cell. Only the program's own arrays
// are searched, so callers deal with frame cells first.
std::optional<Cell> Program::arrayOf(Cell cell) const {
    // Cells below this count are the variables themselves; element cells lie beyond them.
    if (cell < variables.size()) return std::nullopt;
    for (Cell variable = 0; variable < arrays.size(); ++variable)
        if (const ArrayShape* shape = array(variable);
            shape != nullptr && cell >= shape->first && cell < shape->first + shape->length())
            return variable;
    return std::nullopt;
}

Type Program::typeOf(Cell cell) const {
    // Frame cells must be handled before arrayOf, which knows only the program's arrays.
    if (isFrameCell(cell)) return variableType(cell).value_or(Type::Integer);
    const std::optional<Cell> owner = arrayOf(cell);
    if (!owner) return types.at(cell);
    // The distance from the array's first cell is the element's place: cell 12 in an array
    // starting at 10 is place 2.
    return elementType(*owner, cell - array(*owner)->first);
}

// A character index is shown as the quoted character with that code, any other as a number.
std::string indexText(Type type, std::int64_t index) {
    if (type == Type::Char) return swapdemo::quoted(std::u32string(1, char32_t(index)));
    return std::to_string(index);
}

// A negative enumeration means the index is a plain number or character; otherwise the index is
// the ordinal whose name is shown.
std::string Program::indexName(Type type, std::int32_t enumeration, std::int64_t index) const {
    if (enumeration < 0) return indexText(type, index);
    return encoded(
        Value::enumerated(std::int32_t(index), enumerations[std::size_t(enumeration)].values)
            .name());
}

std::string Program::elementIndexText(const ArrayShape& shape, std::size_t place) const {
    const std::size_t columns = shape.columns();
    // Elements are laid out row by row. With 3 columns and both lower bounds 1, place 4 is row 1 +
    // 4 / 3 = 2 and column 1 + 4 % 3 = 2, giving "2, 2".
    std::string text = indexName(shape.index, shape.indexEnumeration,
                                 std::int64_t(shape.low) + std::int64_t(place / columns));
    // For an array of records the column is a field, which elementIndices appends by name instead.
    if (shape.matrix && shape.record < 0)
        text += ", " + indexName(shape.columnIndex, shape.columnEnumeration,
                                 std::int64_t(shape.columnLow) + std::int64_t(place % columns));
    return text;
}

// Labels for showing a shape as a table. A single record has its fields as rows and no columns; a
// one-dimensional array also leaves columns empty.
Program::IndexTexts Program::indexTexts(const ArrayShape& shape) const {
    IndexTexts texts;
    if (shape.isRecord()) {
        texts.rows = records[std::size_t(shape.record)].fields;
        return texts;
    }
    // The 64-bit counter can step past the largest 32-bit bound without overflowing.
    for (std::int64_t i = shape.low; i <= shape.high; ++i)
        texts.rows.push_back(indexName(shape.index, shape.indexEnumeration, i));
    // Tested before matrix, because an array of records can have matrix set too, and its columns
    // must be labelled with field names.
    if (shape.ofRecords())
        texts.columns = records[std::size_t(shape.record)].fields;
    else if (shape.matrix)
        for (std::int64_t j = shape.columnLow; j <= shape.columnHigh; ++j)
            texts.columns.push_back(indexName(shape.columnIndex, shape.columnEnumeration, j));
    return texts;
}

namespace {

// A file's run-time error, the file named by its variable.
std::string fileFaultText(Fault fault, const std::string& file) {
    const std::string error = "Ошибка выполнения: ";
    switch (fault) {
        case Fault::FileName:
            return error + "имя файла " + file +
                   " — с папкой: файлы программы лежат в её папке, assign(f, 'data.txt')";
        case Fault::NoFolder:
            return error + "у программы нет своей папки, где лежал бы файл " + file +
                   ": откройте программу из файла";
        case Fault::NoFile:
            return error + "файла " + file + " нет в папке программы";
        case Fault::FileTooLarge:
            // Shifting right by 20 divides bytes by 1,048,576, giving whole MiB.
            return error + "файл " + file + " больше " + std::to_string(largestFile >> 20) +
                   " МиБ: чтение и запись остановлены";
        case Fault::FileNotWritten:
            return error + "файл " + file + " не удалось записать на диск";
        case Fault::FileNotOpen:
            return error + "файл " + file + " не открыт: сначала reset, rewrite или append";
        case Fault::FileNotForReading:
            return error + "файл " + file + " открыт для записи, а из него читают: reset";
        case Fault::FileNotForWriting:
            return error + "файл " + file +
                   " открыт для чтения, а в него пишут: rewrite или append";
        // Whatever file fault has no case above is reported as a file without a name, so a new
        // kind needs its own case.
        default:
            return error + "у файла " + file + " нет имени: assign(f, 'data.txt')";
    }
}

}  // namespace

// Words a failed run for the user. The meaning of failure.array depends on the fault: a file's
// number, a variable's cell, a routine's number or a count of values, so each case must read it in
// its own way.
std::string faultText(const Program& program, const Outcome& failure) {
    // File faults go first, because for them failure.array is an index into program.files.
    if (isFileFault(failure.fault))
        return fileFaultText(failure.fault, "«" + program.files.at(failure.array) + "»");
    switch (failure.fault) {
        case Fault::UnsetVariable:
            return "Ошибка выполнения: переменная «" + program.variableName(failure.array) +
                   "» читается раньше, чем получила значение";
        case Fault::NoResult:
            return "Ошибка выполнения: функция «" + program.routines.at(failure.array).name +
                   "» закончилась, а её значение не задано: присвойте его, " +
                   program.routines.at(failure.array).name + " := …";
        case Fault::StackOverflow:
            return "Ошибка выполнения: переполнение стека: вызовов, начатых и не законченных, "
                   "больше " +
                   thousands(deepestCalls) + " — рекурсия не заканчивается?";
        case Fault::BadInput:
            return badInputText(failure);
        case Fault::NotAnInteger:
            return "Ошибка выполнения: strtoint(" + readable(failure.value) +
                   ") — в тексте не целое число: оно пишется цифрами, со знаком или без";
        case Fault::EnumRange:
            // Here failure.array holds how many values there are: 7 gives "с 0 по 6". Widening
            // before the subtraction keeps a count of 0 from wrapping.
            return "Ошибка выполнения: у перечисления нет значения с номером " +
                   std::to_string(failure.index) + ": его значения — с 0 по " +
                   std::to_string(std::int64_t(failure.array) - 1);
        case Fault::SetMember:
            return "Ошибка выполнения: элемент " + std::to_string(failure.index) +
                   " не помещается в множество: его элементы — от 0 до 255";
        case Fault::OutOfRange: {
            // A record's field by its name, p.mark, pupils[2].mark.
            const bool field = failure.place >= 0;
            // Clamping keeps a negative place from becoming a huge unsigned number; the 0 is not
            // used when there is no field.
            const std::size_t place = std::size_t(std::max<std::int64_t>(failure.place, 0));
            // Both lookups can return null, so this fault may be raised only for a variable or
            // field that has a range.
            const IntegerRange& range = field ? *program.elementRange(failure.array, place)
                                              : *program.variableRange(failure.array);
            const Type type = field ? program.elementType(failure.array, place)
                                    : program.variableType(failure.array).value_or(Type::Integer);
            std::string name = program.variableName(failure.array);
            if (field) name += program.elementIndices(*program.array(failure.array), place);
            const auto value = [&](std::int64_t ordinal) {
                return program.indexName(type, range.enumeration, ordinal);
            };
            // Storing 300 in a byte variable x reads "значение 300 не помещается в x: byte — от 0
            // до 255". An enumeration shows its bounds by name in place of the type name.
            return "Ошибка выполнения: значение " + value(failure.index) + " не помещается в " +
                   name + ": " +
                   (range.enumeration >= 0 ? value(range.low) + ".." + value(range.high)
                                           : typeNameOf(type, &range)) +
                   " — от " + value(range.low) + " до " + value(range.high);
        }
        // These four need the array's shape and share the code after the switch.
        case Fault::ArrayIndex:
        case Fault::ColumnIndex:
        case Fault::FieldIndex:
        case Fault::UnsetElement:
            break;
        default:
            return faultText(failure.fault);
    }
    const std::string& name = program.variableName(failure.array);
    // Dereferenced unchecked: the faults that get this far must name a variable with a shape.
    const ArrayShape& shape = *program.array(failure.array);
    const auto bounds = [&](Type type, std::int32_t low, std::int32_t high,
                            std::int32_t enumeration = -1) {
        return program.indexName(type, enumeration, low) + ".." +
               program.indexName(type, enumeration, high);
    };
    // The ending follows grammatical gender: "поле" needs "получило", "элемент" needs "получил".
    if (failure.fault == Fault::UnsetElement)
        return std::string("Ошибка выполнения: ") + (shape.isRecord() ? "поле " : "элемент ") +
               name + program.elementIndices(shape, std::size_t(failure.index)) +
               " читается раньше, чем получил" + (shape.isRecord() ? "о" : "") + " значение";
    // The failing index belongs to an array inside a record, found from failure.place. For an
    // array of records the row is shown as […], since the message does not give its index.
    if (failure.fault == Fault::FieldIndex) {
        const FieldArray& field =
            program.records[std::size_t(shape.record)].arrayFrom(std::size_t(failure.place));
        return "Ошибка выполнения: индекс " + indexText(field.index, failure.index) +
               " вне границ массива " + name + (shape.ofRecords() ? "[…]." : ".") + field.spelling +
               "[" + bounds(field.index, field.low, field.high) + "]";
    }
    const std::string rows = bounds(shape.index, shape.low, shape.high, shape.indexEnumeration);
    // An array of records has one subscript in the source, so its message does not speak of a
    // first or second index.
    if (!shape.matrix || shape.ofRecords())
        return "Ошибка выполнения: индекс " +
               program.indexName(shape.index, shape.indexEnumeration, failure.index) +
               " вне границ массива " + name + "[" + rows + "]";
    // Only ArrayIndex and ColumnIndex are left here. Index 5 in the second place of m[1..3, 1..4]
    // gives "второй индекс 5 вне границ массива m[1..3, 1..4]".
    const bool row = failure.fault == Fault::ArrayIndex;
    return "Ошибка выполнения: " + std::string(row ? "первый" : "второй") + " индекс " +
           program.indexName(row ? shape.index : shape.columnIndex,
                             row ? shape.indexEnumeration : shape.columnEnumeration,
                             failure.index) +
           " вне границ массива " + name + "[" + rows + ", " +
           bounds(shape.columnIndex, shape.columnLow, shape.columnHigh, shape.columnEnumeration) +
           "]";
}

// The label of an input field: a routine's variable by its plain name, an element by its array and
// subscript, other variables by name.
std::string Program::caption(Cell cell) const {
    if (isFrameCell(cell)) return variableName(cell);
    if (const std::optional<Cell> owner = arrayOf(cell)) {
        const ArrayShape& shape = *array(*owner);
        return variables[*owner] + elementIndices(shape, cell - shape.first);
    }
    std::string name = variables.at(cell);
    // One-letter names are capitalised, x to X. The size counts bytes, so a letter that takes
    // several bytes is left alone. The cast is needed because toupper is undefined for negative
    // char values.
    if (name.size() == 1) name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

InputPrompt Program::inputPrompt(const Statement& read) const {
    InputPrompt prompt{read.inputTitle, {}, {}, read.key};
    // Captions and types are filled in step, so entry i of both describes target i.
    for (std::size_t i = 0; i < read.targets.size(); ++i) {
        prompt.captions.push_back(caption(read.targets[i]));
        prompt.types.push_back(targetType(read, i));
    }
    return prompt;
}

// Takes the first match in the order of the statement list, not of execution, and passes over
// reads that wait for a key. Empty if there is none.
std::optional<InputPrompt> Program::firstInputPrompt() const {
    for (const Statement& statement : statements)
        if (statement.kind == Statement::Kind::Read && !statement.key)
            return inputPrompt(statement);
    return std::nullopt;
}

bool branches(const Program& program) {
    return std::any_of(program.statements.begin(), program.statements.end(),
                       [](const Statement& statement) {
                           return statement.kind == Statement::Kind::Branch ||
                                  statement.kind == Statement::Kind::Select;
                       });
}

bool loops(const Program& program) { return !program.loops.empty(); }

// The first test that holds decides the title: a program with routines, loops and branches is
// named after its routines.
std::string windowTitle(const Program& program) {
    return (!program.routines.empty() ? "Алгоритм с подпрограммами. "
            : loops(program)          ? "Циклический алгоритм. "
            : branches(program)       ? "Разветвляющийся алгоритм. "
                                      : "Линейный алгоритм. ") +
           program.title;
}

std::string inputTitle(const std::vector<std::string>& names) {
    std::string title = "Введите ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with "и", earlier ones with commas: a, b, c gives "Введите a, b
        // и c:". A single name gets no separator.
        if (i > 0) title += i + 1 == names.size() ? " и " : ", ";
        title += names[i];
    }
    return title + ":";
}

}  // namespace swapdemo
