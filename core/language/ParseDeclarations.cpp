/*
 * Reads what stands before a program's statements, from the heading and uses to the const, type
 * and var sections, and stores it in program_ or, inside a routine, in that routine's own tables.
 * declarations picks the section by its keyword; a var line collects its names through
 * variableName and its type through declaredType, which leaves array bounds to arrayBounds,
 * indexRange and bound. Names, types, ranges and array shapes are parallel lists indexed by
 * variable, so they have to grow together. Array elements get their cells last, in
 * finishDeclarations, since these begin where the variables end.
 */
#include "language/ParserRules.h"
#include "values/Unicode.h"

namespace swapdemo::pascal {

// Gives the values an integer type can hold, or nothing for another name. integer and longint span
// all 32 bits, and callers recognise them by a low bound of INT32_MIN, so a narrower type added
// here must not start there.
std::optional<IntegerRange> integerTypeRange(std::string_view name) {
    static constexpr std::pair<std::string_view, IntegerRange> integers[] = {
        {"integer", {INT32_MIN, INT32_MAX}},
        {"longint", {INT32_MIN, INT32_MAX}},
        {"byte", {0, 255}},
        {"shortint", {-128, 127}},
        {"smallint", {-32768, 32767}},
        {"word", {0, 65535}}};
    for (const auto& [known, range] : integers)
        if (known == name) return range;
    return std::nullopt;
}

// Turns a run's fault into a clause that can end a longer refusal: the heading goes, and so does
// the full stop. The heading is cut by its length in bytes without being compared, so faultText
// has to begin with exactly this text; substr throws if the text is shorter.
std::string whyNotWorkedOut(const Program& program, const Outcome& failure) {
    std::string why = faultText(program, failure).substr(std::string("Ошибка выполнения: ").size());
    if (!why.empty() && why.back() == '.') why.pop_back();
    return why;
}

// The heading may be left out altogether, and then programName_ stays as it was. The file names in
// program p(input, output) are checked for form and dropped.
void Parser::header() {
    if (!isWord("program")) return;
    take();
    if (current_.kind != Token::Kind::Name || isReserved(current_.text))
        failExpected("ожидалось имя программы");
    programName_ = take().text;
    if (isSymbol("(")) {
        // The take at the top eats the opening bracket on the first pass and a comma on the later
        // ones.
        do {
            take();
            if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя файла");
            take();
        } while (isSymbol(","));
        expectSymbol(")");
    }
    expectSymbol(";");
}

// Accepts the units in the table, each at most once. The first take eats uses itself and the later
// ones the comma before a name. A unit is recorded twice: in units_ for the parser's own questions
// and in program_.units for the finished program.
void Parser::units() {
    if (!isWord("uses")) return;
    static constexpr std::string_view known[] = {"crt", "math", "sysutils"};
    do {
        take();
        const Token at = current_;
        if (at.kind != Token::Kind::Name || isReserved(at.text))
            failExpected("ожидалось имя модуля: uses math;");
        const auto unit = std::find(std::begin(known), std::end(known), at.text);
        if (unit == std::end(known))
            fail(at, "модуля " + quote(at.spelling) +
                         " в программе нет: из модулей есть crt, math и sysutils");
        if (usesUnit(*unit)) fail(at, "модуль " + quote(at.spelling) + " уже назван в uses");
        units_.push_back(*unit);
        program_.units.emplace_back(*unit);
        take();
    } while (isSymbol(","));
    expectSymbol(";");
}

// The program's name is taken at the program's own level only. Inside a routine the same name may
// be declared again, and without a heading there is nothing to clash with.
void Parser::refuseProgramName(const Token& name) const {
    if (!inRoutine() && !programName_.empty() && name.text == programName_)
        fail(name, quote(name.spelling) +
                       " — имя программы: переменную, константу или тип программы назовите "
                       "иначе");
}

// Sections may come in any order and more than once, with routines between them. The first word
// that opens no section ends the loop and is left for the caller.
void Parser::declarations() {
    while (isWord("var") || isWord("const") || isWord("type") || isWord("procedure") ||
           isWord("function")) {
        if (isWord("const")) {
            constants();
            continue;
        }
        if (isWord("type")) {
            typeSection();
            continue;
        }
        if (isWord("procedure") || isWord("function")) {
            routine();
            continue;
        }
        take();
        // Without this check begin would be taken for a variable's name and refused as a reserved
        // word, which hides the real trouble. Where a comma or colon follows, begin is meant as a
        // name, and that refusal is the right one.
        if (isWord("begin") && !declarationFollows())
            fail(current_,
                 "раздел var пуст: после «var» объявляют переменные, а без переменных "
                 "«var» не пишут");
        // A further line needs a name with a comma or colon after it. In var x: integer; begn
        // writeln the word begn has neither, so it is left to expectBegin, which can call it a
        // misspelling.
        do declarationLine();
        while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
               declarationFollows());
    }
}

// Looks one token past the current one and takes nothing.
bool Parser::declarationFollows() const {
    const Token next = peek();
    return next.kind == Token::Kind::Symbol && among(next.text, {",", ":"});
}

// The guesses run from the most telling to the plainest: a misspelt begin, then a statement that
// starts without it, then something outside the subset, and at last the bare refusal.
void Parser::expectBegin() {
    if (isWord("begin")) {
        take();
        return;
    }
    if (current_.kind == Token::Kind::Name && looksLike(current_.text, "begin"))
        fail(current_,
             "ожидалось «begin», а найдено " + quote(current_.spelling) + ": опечатка в «begin»?");
    if (current_.kind == Token::Kind::Name &&
        (variable(current_.text) || among(current_.text, {"write", "writeln", "read", "readln"})))
        fail(current_, "пропущено «begin»: операторы программы пишутся после «begin»");
    refuseOutsideSubset();
    failExpected("ожидалось «begin»");
}

// Reads one line such as a, b: integer; and enters its variables. variableName has already stored
// the names and their missing_ entries by the time the type is read, so what remains is to add the
// same number of types, ranges and shapes. With typedConstant the line comes from a const section,
// and a value is required.
void Parser::declarationLine(bool typedConstant) {
    std::vector<Token> names{variableName()};
    while (isSymbol(",")) {
        take();
        names.push_back(variableName());
    }
    expectSymbol(":");
    if (isWord("text") || isWord("textfile")) {
        if (typedConstant) fail(current_, "у файла нет значения: файл объявляют в var");
        fileDeclaration(names);
        expectSymbol(";");
        return;
    }
    // The number of names goes along because each of them gets an array of its own: a, b:
    // array[1..10] of integer needs 20 elements, and the size check has to count them all.
    const DeclaredType declared = declaredType(false, names.size());
    // A value it starts with, var x: integer = 5, worked out as a constant's is.
    std::optional<Value> initial;
    if (typedConstant && !isSymbol("="))
        fail(current_, "у типизированной константы есть значение: const limit: integer = 10");
    if (isSymbol("=")) {
        if (names.size() > 1)
            fail(current_, "начальное значение задают одной переменной: var x: integer = 5;");
        if (declared.shape)
            fail(current_,
                 "начальное значение массива не входит в подмножество Паскаля: "
                 "элементам дают значения в программе");
        take();
        const Token at = current_;
        const auto [type, worked] = constantExpression(false);
        // require settles whether the value's type fits, and only after that is the value
        // converted to the declared one.
        require(at, type, declared.type);
        if (!worked)
            fail(at, "начальное значение не вычисляется: " + whyNotWorkedOut(program_, worked));
        initial = converted(worked.value, declared.type);
        // A string[n] holds the first n characters of a longer one.
        if (declared.range && declared.type == Type::String &&
            initial->text().size() > std::size_t(declared.range->high))
            initial = Value::text(initial->text().substr(0, std::size_t(declared.range->high)));
    }
    expectSymbol(";");
    // The tables are the routine's inside a routine and the program's outside; the rest of the
    // method does not care which.
    Routine* routine = inRoutine() ? &currentRoutine() : nullptr;
    std::vector<Type>& types = routine != nullptr ? routine->variables.types : program_.types;
    auto& ranges = routine != nullptr ? routine->variables.ranges : program_.ranges;
    ranges.insert(ranges.end(), names.size(), declared.range);
    auto& arrays = routine != nullptr ? routine->variables.arrays : program_.arrays;
    std::size_t& elements = routine != nullptr ? routine->variables.elements : program_.elements;
    types.insert(types.end(), names.size(), declared.type);
    if (initial) {
        // The variable has its value from the start: a read of it is no mistake.
        missing_.back().reset();
        // The variable's index is the last one in types, which holds because types has been
        // extended above and a line with a value has a single name.
        if (routine != nullptr)
            routine->variables.initial.emplace_back(types.size() - 1, *initial);
        else
            program_.initial.emplace_back(types.size() - 1, *initial);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        arrays.push_back(declared.shape);
        if (!declared.shape) continue;
        // Elements get their cells once every variable has one (finishDeclarations); an array
        // is checked by its elements as the run reads them.
        missing_[missing_.size() - names.size() + i].reset();
        // The count is kept for the size check of later declarations, once for each name.
        elements += declared.shape->length();
    }
}

// Reads a type and returns its value type, the range its values keep to, and a shape if it takes
// more than one cell. An array's bounds are read first and stay in declared.shape while the
// element's type is read after them. parameter refuses the forms that a parameter must take by a
// type's name; arrays is how many variables will have the type.
DeclaredType Parser::declaredType(bool parameter, std::size_t arrays) {
    DeclaredType declared;
    if (isWord("array")) {
        if (parameter)
            fail(current_,
                 "тип параметра-массива задают именем из раздела type: type TArr = "
                 "array[1..10] of integer; … (var a: TArr)");
        declared.shape = arrayBounds(arrays);
    }
    // declared is handed on with its shape, so the bounds of an array of sets are not lost.
    if (isWord("set")) return setType(declared);
    if (isWord("record")) {
        if (parameter)
            fail(current_,
                 "тип параметра-записи задают именем из раздела type: type TPupil = record … "
                 "end; … (var p: TPupil)");
        const Token at = take();
        // A record is laid out as an array of its fields, counted from 0: three fields give 0..2.
        // The number of fields is known once recordType has returned, so high is set after it.
        ArrayShape fields;
        fields.low = 0;
        fields.record = recordType();
        fields.high = std::int32_t(program_.records[std::size_t(fields.record)].fields.size()) - 1;
        if (!declared.shape) {
            declared.shape = fields;
            checkSize(fields, arrays, at);
            return declared;
        }
        // An array of records: one row an element, one column a field.
        if (declared.shape->matrix)
            fail(at,
                 "массив записей с двумя индексами не входит в подмножество Паскаля: у "
                 "массива записей один индекс, array[1..30] of TPupil");
        // For array[1..30] of a record with three fields the index stays 1..30 and the columns
        // become 0..2. The columns are thus used up, which is why an array with two indexes cannot
        // hold records.
        declared.shape->columnIndex = fields.index;
        declared.shape->columnLow = fields.low;
        declared.shape->columnHigh = fields.high;
        declared.shape->matrix = true;
        declared.shape->record = fields.record;
        checkSize(*declared.shape, arrays, at);
        return declared;
    }
    // Free Pascal's real is a double on the machines schools have: the same type. The integer
    // types of fewer bits keep their values in their ranges.
    if (current_.kind == Token::Kind::Name)
        if (const std::optional<IntegerRange> range = integerTypeRange(current_.text)) {
            take();
            declared.type = Type::Integer;
            // integer and longint carry no range, as every 32-bit value fits them. A byte carries
            // 0..255.
            if (range->low != INT32_MIN) declared.range = range;
            return declared;
        }
    // single and extended are doubles too, which the README says where it shows.
    static constexpr std::pair<std::string_view, Type> simple[] = {
        {"real", Type::Real},     {"double", Type::Real},     {"single", Type::Real},
        {"extended", Type::Real}, {"boolean", Type::Boolean}, {"char", Type::Char},
        {"string", Type::String}};
    const auto type = std::find_if(std::begin(simple), std::end(simple),
                                   [&](const auto& known) { return isWord(known.first); });
    if (type == std::end(simple)) {
        // Named types are searched from the newest back, so a later declaration hides an earlier
        // one of the same name.
        if (current_.kind == Token::Kind::Name)
            for (auto known = types_.rbegin(); known != types_.rend(); ++known) {
                if (known->first != current_.text) continue;
                if (!declared.shape) {
                    take();
                    return known->second;
                }
                // An array of rows of a type, array[1..3] of TRow: a matrix.
                const std::optional<ArrayShape>& row = known->second.shape;
                if (row && row->isRecord() && declared.shape->matrix)
                    fail(current_,
                         "массив записей с двумя индексами не входит в подмножество Паскаля: "
                         "у массива записей один индекс, array[1..30] of TPupil");
                if (!row || declared.shape->matrix || row->matrix) break;
                take();
                // Copying the row's type first keeps its element type and range. With TRow =
                // array[1..4] of byte, array[1..3] of TRow gets index 1..3, columns 1..4, and
                // integers held to 0..255.
                DeclaredType matrix = known->second;
                matrix.shape = declared.shape;
                matrix.shape->columnIndex = row->index;
                matrix.shape->columnLow = row->low;
                matrix.shape->columnHigh = row->high;
                matrix.shape->columnEnumeration = row->indexEnumeration;
                matrix.shape->matrix = true;
                matrix.shape->record = row->record;
                checkSize(*matrix.shape, arrays, previous_);
                return matrix;
            }
        refuseOutsideSubset();
        if (isSymbol("(")) {
            // A list in brackets declares a new enumeration on the spot; its range is that of its
            // positions.
            declared.type = Type::Enum;
            declared.range = enumeration();
            return declared;
        }
        refuseOutsideTypes();
        if (startsRange()) {
            // A range of integers or of characters, 0..9, 'a'..'z': its values are checked as
            // a byte's are.
            const auto [type, low, high, enumeration] = indexRange(false);
            declared.type = type;
            declared.range = IntegerRange{low, high, enumeration};
            return declared;
        }
        failExpected(
            "ожидался тип: integer, longint, byte, shortint, smallint, word, real, double, "
            "boolean, char или string");
    }
    take();
    declared.type = type->second;
    // string[n] holds at most n characters, from 1 to 255.
    if (declared.type == Type::String && isSymbol("[")) {
        if (parameter)
            fail(current_,
                 "тип string[n] параметра задают именем из раздела type: type TName = "
                 "string[20]; … (s: TName)");
        take();
        const Token at = current_;
        const auto [type, worked] = constantExpression(true);
        require(at, type, Type::Integer);
        // The test for a failed calculation comes first, since there is no number to look at
        // otherwise. The test against 1 precedes the cast, so zero and negative lengths never
        // reach the unsigned comparison.
        if (!worked || worked->integer() < 1 || std::size_t(worked->integer()) > longestString)
            fail(at, "длина строки string[n] — от 1 до " + std::to_string(longestString));
        expectSymbol("]");
        // For a string the range speaks of length and not of values: string[20] has 0..20. Code
        // that treats a range as values has to leave strings out, as indexRange does.
        declared.range = IntegerRange{0, worked->integer()};
    }
    return declared;
}

// Each entry needs a name with = right after it, and the same look ahead ends the section, so a
// following begin or var is left untouched.
void Parser::typeSection() {
    take();
    if (current_.kind != Token::Kind::Name || isReserved(current_.text) ||
        peek().kind != Token::Kind::Symbol || peek().text != "=")
        failExpected(
            "ожидалось объявление типа: имя = тип, например TArr = array[1..10] of "
            "integer");
    do {
        const Token name = take();
        refuseProgramName(name);
        if (variable(name.text) || constant(name.text) || routineNamed(name.text))
            fail(name, "имя " + quote(name.spelling) + " уже объявлено");
        expectSymbol("=");
        // A type takes no elements by itself, so the number of arrays is 0 and the size check is
        // left with the length of the type alone.
        DeclaredType declared = declaredType(false, 0);
        expectSymbol(";");
        if (declared.shape && declared.shape->isRecord() &&
            program_.records[std::size_t(declared.shape->record)].name.empty())
            program_.records[std::size_t(declared.shape->record)].name = name.spelling;
        // An enumeration's type is named by its name, once it has one.
        if (declared.type == Type::Enum && !declared.shape &&
            std::size_t(declared.range->enumeration) + 1 == program_.enumerations.size())
            program_.enumerations.back().name = name.spelling;
        // The name is entered after its type has been read, so a type cannot refer to itself,
        // while the next ones in the section can refer to it.
        types_.emplace_back(name.text, std::move(declared));
    } while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
             peek().kind == Token::Kind::Symbol && peek().text == "=");
}

void Parser::refuseOutsideTypes() const {
    if (isSymbol("^")) fail(current_, "«^» — указатель: указателей в подмножестве Паскаля нет");
}

// Reads (red, green, blue), makes each name a constant and returns the range of their positions,
// here 0..2, with the enumeration's index.
IntegerRange Parser::enumeration() {
    const Token open = take();
    std::vector<Token> names;
    do {
        // The opening bracket is already taken, so the first pass has no separator to eat; the
        // later ones have a comma.
        if (!names.empty()) take();
        if (current_.kind != Token::Kind::Name || isReserved(current_.text))
            failExpected("ожидалось имя значения перечисления: (red, green, blue)");
        if (variable(current_.text) || constant(current_.text) || routineNamed(current_.text) ||
            typeNamed(current_.text))
            fail(current_, "имя " + quote(current_.spelling) + " уже объявлено");
        // The names become constants after the list is closed, so the checks above cannot see a
        // repetition inside the list.
        for (const Token& before : names)
            if (before.text == current_.text)
                fail(current_, "значение " + quote(current_.spelling) + " уже есть в перечислении");
        if (names.size() == maxEnumerated)
            fail(current_, "в перечислении может быть не больше " + std::to_string(maxEnumerated) +
                               " значений");
        names.push_back(take());
    } while (isSymbol(","));
    expectSymbol(")");
    // Its values are constants, each carrying the names to be written by its own.
    Program::Enumeration made;
    for (const Token& name : names) made.values += decoded(std::string(name.spelling)) + U'\0';
    // Written in place, it is named by its list, cut to its first value where that is long
    // for a cell's caption: "(mon, …)".
    made.name = oneLine(text_.substr(open.begin, previous_.end - open.begin));
    if (names.size() > 1 && made.name.size() > 12)
        made.name = "(" + std::string(names.front().spelling) + ", …)";
    // The index is the size before the push below. The constants are made from made.values first
    // as well, because the move takes that text away.
    const std::int32_t index = std::int32_t(program_.enumerations.size());
    for (std::size_t k = 0; k < names.size(); ++k)
        constants_.emplace_back(names[k].text, Value::enumerated(std::int32_t(k), made.values));
    program_.enumerations.push_back(std::move(made));
    return IntegerRange{0, std::int32_t(names.size()) - 1, index};
}

// Tells a range such as 0..9, 'a'..'z' or -5..5 by its start. A name counts only with .. right
// after it; otherwise a misspelt type would be read as a bound and get a misleading refusal.
bool Parser::startsRange() const {
    const Token next = peek();
    return current_.kind == Token::Kind::Number || current_.kind == Token::Kind::String ||
           isSymbol("-") ||
           (current_.kind == Token::Kind::Name && next.kind == Token::Kind::Symbol &&
            next.text == "..");
}

// Reads from the word array through of and stops at the element's type. Both ways of writing two
// indexes fill the same column fields, and a third index is refused wherever it could stand.
ArrayShape Parser::arrayBounds(std::size_t names) {
    take();
    if (!isSymbol("["))
        failExpected("ожидались границы массива в квадратных скобках: array[1..10] of integer");
    take();
    const Token first = current_;
    ArrayShape shape;
    std::tie(shape.index, shape.low, shape.high, shape.indexEnumeration) = indexRange(true);
    const auto columns = [&] {
        std::tie(shape.columnIndex, shape.columnLow, shape.columnHigh, shape.columnEnumeration) =
            indexRange(true);
        shape.matrix = true;
    };
    const auto noThird = [&] {
        if (isSymbol(",") || isWord("array"))
            fail(current_,
                 "массив с тремя индексами не входит в подмножество Паскаля: индексов "
                 "не больше двух, array[1..3, 1..4]");
    };
    if (isSymbol(",")) {
        take();
        columns();
        noThird();
    }
    expectSymbol("]");
    expectWord("of");
    // array[1..3] of array[1..4] of T is the same matrix.
    if (isWord("array")) {
        // After array[1..3, 1..4] of another array would be the third index, so this refuses it
        // before its bounds are read.
        if (shape.matrix) noThird();
        take();
        if (!isSymbol("["))
            failExpected("ожидались границы массива в квадратных скобках: array[1..10] of integer");
        take();
        columns();
        // A third index may follow here as a comma inside the brackets, or after of as one more
        // array, so both places are checked.
        noThird();
        expectSymbol("]");
        expectWord("of");
        noThird();
    }
    checkSize(shape, names, first);
    return shape;
}

// declared counts the arrays entered earlier in the routine or the program, and the new ones are
// added to it. The length is also tested alone: with names at 0, as for a type declaration, the
// product is 0 and would let a type of any length pass.
void Parser::checkSize(const ArrayShape& shape, std::size_t names, const Token& at) {
    const std::size_t declared =
        inRoutine() ? currentRoutine().variables.elements : program_.elements;
    if (shape.length() > maxElements || declared + shape.length() * names > maxElements)
        fail(at, "массив слишком велик: во всех массивах программы может быть не больше " +
                     std::to_string(maxElements) + " элементов");
}

// Returns the type of the bounds, the low and high ordinals and the enumeration's index. The short
// forms without .. are for an array's index alone; a range type has to spell out both bounds.
std::tuple<Type, std::int32_t, std::int32_t, std::int32_t> Parser::indexRange(bool ofArray) {
    const std::string of = ofArray ? "массива" : "диапазона";
    // An array's index may be a range's name, array[Digit], or a small type's, array[char].
    if (ofArray && current_.kind == Token::Kind::Name && !variable(current_.text)) {
        // A string[20] carries a range too, but it is a length and cannot number elements, so it
        // is passed over. A named type with a shape is no index either.
        if (const DeclaredType* named = typeNamed(current_.text);
            named != nullptr && named->range && !named->shape && named->type != Type::String) {
            take();
            return {named->type, named->range->low, named->range->high, named->range->enumeration};
        }
        // array[byte] becomes 0..255. integer and longint are left out, as their full range would
        // ask for 2^32 elements.
        if (const std::optional<IntegerRange> range = integerTypeRange(current_.text);
            range && range->low != INT32_MIN) {
            take();
            return {Type::Integer, range->low, range->high, -1};
        }
        if (isWord("char")) {
            take();
            return {Type::Char, 0, 255, -1};
        }
    }
    const Token lowAt = current_;
    const Value low = bound(ofArray);
    if (!isSymbol(".."))
        failExpected(ofArray ? "ожидалось «..» между границами массива: array[1..10] of integer"
                             : "ожидалось «..» между границами диапазона: 1..10");
    take();
    const Token highAt = current_;
    const Value high = bound(ofArray);
    // Two enumerations have the same value type, so their indexes are compared as well; a range
    // from one list to another has no meaning.
    if (low.type() != high.type() || enumerationOf(low) != enumerationOf(high))
        fail(highAt, "границы " + of +
                         " разного типа: обе — целые числа, обе — символы или обе — значения "
                         "одного перечисления");
    // Equal bounds are allowed: 5..5 is a range of one value.
    if (high.ordinal() < low.ordinal())
        fail(lowAt, "нижняя граница " + of + " больше верхней: " +
                        (ofArray ? "array[1..10], а не array[10..1]" : "1..10, а не 10..1"));
    return {low.type(), low.ordinal(), high.ordinal(), enumerationOf(low)};
}

// Checks the first token before working out the expression, to name a variable or an unknown name
// plainly.
Value Parser::bound(bool ofArray) {
    const std::string of = ofArray ? "массива" : "диапазона";
    const std::string example = ofArray ? "array[1..n]" : "1..n";
    const Token at = current_;
    if (current_.kind == Token::Kind::Name && variable(current_.text))
        fail(at, quote(at.spelling) + " — переменная, а границы " + of +
                     " — константы: const n = …; " + example);
    // true and false are let through so that the type check below can say what is wrong with them.
    // Reserved words and the listed functions are left to constantExpression.
    if (current_.kind == Token::Kind::Name && !constant(current_.text) && !isWord("true") &&
        !isWord("false") && !isReserved(current_.text) &&
        !among(current_.text, {"ord", "chr", "succ", "pred", "abs", "sqr"}))
        fail(at, "границы " + of + " — числа или константы, а " + quote(at.spelling) +
                     " не объявлено: const n = 10; … " + example);
    // An expression of literals and constants, worked out here: array[0..n - 1].
    const auto [type, worked] = constantExpression(true);
    if (type != Type::Integer && type != Type::Char && type != Type::Enum)
        fail(at, "граница " + of + " — целое число, символ или значение перечисления, а здесь " +
                     kindOf(type));
    if (!worked)
        fail(at, "граница " + of + " не вычисляется: " + whyNotWorkedOut(program_, worked));
    return worked.value;
}

// Sets where each program array's elements begin. Variables take the first cells, one each, so
// this can run only when all of them are declared. With three variables of which the second is an
// array of 10, the variables have cells 0 to 2, the elements 3 to 12, and the next array would
// start at 13.
void Parser::finishDeclarations() {
    Cell next = program_.variables.size();
    for (std::optional<ArrayShape>& shape : program_.arrays)
        if (shape) {
            shape->first = next;
            next += shape->length();
        }
}

// Reads a const section, which may mix plain constants with typed ones. A plain constant is worked
// out here and kept as a value; a typed one goes to declarationLine and becomes a variable.
void Parser::constants() {
    take();
    const std::size_t own = inRoutine() ? scopes_.current().constants : 0;
    const auto follows = [this](std::string_view symbol) {
        return peek().kind == Token::Kind::Symbol && peek().text == symbol;
    };
    if (current_.kind != Token::Kind::Name || isReserved(current_.text) ||
        (!follows("=") && !follows(":")))
        failExpected("ожидалось объявление константы: имя = значение, например n = 5");
    do {
        if (follows(":")) {
            // A typed constant is a variable with its value, as Free Pascal takes it; a
            // routine's would keep its value from one call to the next.
            if (inRoutine())
                fail(current_,
                     "типизированная константа подпрограммы хранит значение между "
                     "вызовами, а в подмножестве Паскаля такого нет: объявите "
                     "переменную программы со значением, var " +
                         std::string(current_.spelling) + ": integer = 0;");
            declarationLine(true);
            // continue goes to the loop's condition, and declarationLine has taken the semicolon,
            // so the look ahead starts at the next entry.
            continue;
        }
        const Token name = take();
        refuseProgramName(name);
        const Value* known = constant(name.text);
        if ((variable(name.text) && (!inRoutine() || isFrameCell(*variable(name.text)))) ||
            (known != nullptr && std::size_t(known - &constants_[0].second) >= own))
            fail(name, "имя " + quote(name.spelling) + " уже объявлено");
        expectSymbol("=");
        const Token at = current_;
        if (current_.kind == Token::Kind::Name && variable(current_.text))
            fail(at,
                 "значение константы — число, строка, true или false, например n = 5, g = 9.8 "
                 "или name = 'Оля', или выражение из них и других констант, m = n * 2");
        // An expression of literals and constants, worked out here: m = n * 2.
        const Outcome worked = constantExpression(false).second;
        if (!worked)
            fail(at, "значение константы не вычисляется: " + whyNotWorkedOut(program_, worked));
        // Entered once its value is known, the constant can be used by the entries after it but
        // not by its own expression.
        constants_.emplace_back(name.text, worked.value);
        expectSymbol(";");
    } while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
             (follows("=") || follows(":")));
}

// The search runs from the newest back, so the latest constant of a name wins. The pointer leads
// into constants_ and does not outlast the next constant added; null means there is none of that
// name.
const Value* Parser::constant(std::string_view name) const {
    for (auto known = constants_.rbegin(); known != constants_.rend(); ++known)
        if (known->first == name) return &known->second;
    return nullptr;
}

// Checks a new variable's name and enters it at once, so the second a in a, a: integer is already
// refused. The type comes later, from the caller.
Token Parser::variableName() {
    if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя переменной");
    if (isReserved(current_.text))
        fail(current_,
             "слово " + quote(current_.spelling) + " занято в Паскале: ожидалось имя переменной");
    if (current_.text.size() > longestVariableName)
        fail(current_, "имя переменной " + quote(current_.spelling) + " длиннее " +
                           std::to_string(longestVariableName) + " символов");
    refuseProgramName(current_);
    std::vector<std::string>& names = inRoutine() ? scopes_.current().names : scopes_.globals;
    if (const auto same = std::find(names.begin(), names.end(), current_.text);
        same != names.end()) {
        // Parameters are the first names of a routine, so a place below their number tells a
        // parameter from a local variable and earns it a message of its own.
        if (inRoutine() && std::size_t(same - names.begin()) < currentRoutine().parameters)
            fail(current_, quote(current_.spelling) + " — параметр подпрограммы " +
                               quote(currentRoutine().name) + ": заново его не объявляют");
        fail(current_, "переменная " + quote(current_.spelling) + " уже объявлена");
    }
    if (const Value* known = constant(current_.text);
        known != nullptr && std::size_t(known - &constants_[0].second) >=
                                (inRoutine() ? scopes_.current().constants : 0))
        fail(current_, "имя " + quote(current_.spelling) + " уже объявлено как константа");
    std::vector<std::string>& declared =
        inRoutine() ? currentRoutine().variables.names : program_.variables;
    // Names are added one at a time and tested before each, so equality is enough to stop at the
    // limit.
    if (declared.size() == maxVariables)
        fail(current_, "переменная " + quote(current_.spelling) +
                           " лишняя: в программе может быть не больше " +
                           std::to_string(maxVariables) + " переменных");
    // Two spellings are kept: the one in the source for showing, and the token's text for
    // comparing.
    declared.emplace_back(current_.spelling);
    names.push_back(current_.text);
    // The empty text says that the variable has no value yet, and checkRead refuses a read in that
    // state. tracked_ grows in the same step, so that an index means the same variable in both.
    missing_.emplace_back(std::string());
    tracked_.push_back(inRoutine() ? frameCell(scopes_.current().routine, names.size() - 1)
                                   : Cell(names.size() - 1));
    return take();
}

}  // namespace swapdemo::pascal
