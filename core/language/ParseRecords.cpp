// Records: the type's fields, and with, whose statement names the fields of its records alone.
// A record's variable is kept as an array of its fields (language/Routines.h), so that its
// fields are elements of it, and a record is copied and passed as an array is.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

namespace {

// The fields a record holds at most, those of its records and arrays among them.
constexpr std::size_t largestRecord = 10000;

}  // namespace

// Fields are laid out flat: addField turns inner records and arrays into a run of simple fields.
// The record joins program_.records only after its "end", and the index returned is what a shape
// keeps in its record member.
std::int32_t Parser::recordType() {
    RecordType record;
    // The names of this level alone. They are checked as they are read, since record.keys is
    // filled only after the type and holds flattened names: in "a, a: integer" the second a would
    // not be found there.
    std::vector<std::string> declared;
    while (!isWord("end")) {
        std::vector<Token> names;
        do {
            // On the first pass current_ is already a name; on later ones it is the comma that
            // kept the loop going.
            if (!names.empty()) take();
            if (current_.kind != Token::Kind::Name || isReserved(current_.text))
                failExpected("ожидалось имя поля записи: record name: string; mark: integer end");
            if (std::find(declared.begin(), declared.end(), current_.text) != declared.end())
                fail(current_, "поле " + quote(current_.spelling) + " уже объявлено в записи");
            declared.push_back(current_.text);
            names.push_back(take());
        } while (isSymbol(","));
        expectSymbol(":");
        const Token at = current_;
        // The type is read once and given to each name of the list, so the fields in "x, y:
        // integer" share it.
        const DeclaredType field = declaredType(false, 0);
        if (field.shape && (field.shape->matrix || field.shape->ofRecords()))
            fail(at, quote(at.spelling) +
                         " — массив с двумя индексами или массив записей, а поле-массив в "
                         "подмножестве Паскаля — с одним индексом, из чисел, символов, строк или "
                         "условий: marks: array[1..5] of integer");
        for (const Token& name : names) addField(record, name, field);
        // Checked after the fields are added, which works because the loop over an array's
        // elements in addField stops by itself just past the limit.
        if (record.fields.size() > largestRecord)
            fail(at, "в записи больше " + std::to_string(largestRecord) +
                         " полей с полями её записей и элементами её массивов");
        // The semicolon separates fields and may also stand before "end"; without one, the loop
        // stops and "end" must follow.
        if (!isSymbol(";")) break;
        take();
    }
    if (record.fields.empty())
        fail(current_, "в записи нет полей: record name: string; mark: integer end");
    expectWord("end");
    program_.records.push_back(std::move(record));
    return std::int32_t(program_.records.size() - 1);
}

// A simple field adds one entry, a record one for each of its flattened fields, such as born.year,
// and an array one for each element, such as marks[1]. Keys are for lookup, spellings for
// messages.
void Parser::addField(RecordType& record, const Token& name, const DeclaredType& field) const {
    const std::string key(name.text), spelling(name.spelling);
    // The four lists are filled only through here, which keeps them in step: position k in each
    // describes the same field, and that position is what readField gives as the field's number.
    const auto add = [&](std::string fieldSpelling, std::string fieldKey, Type type,
                         const std::optional<IntegerRange>& range) {
        record.fields.push_back(std::move(fieldSpelling));
        record.keys.push_back(std::move(fieldKey));
        record.types.push_back(type);
        record.ranges.push_back(range);
    };
    if (!field.shape) {
        add(spelling, key, field.type, field.range);
        return;
    }
    // Taken before anything is added, so it is the position the first of the new fields will have.
    const std::size_t first = record.fields.size();
    if (field.shape->isRecord()) {
        // A record inside: its fields under its name.
        const RecordType inner = program_.records[std::size_t(field.shape->record)];
        for (std::size_t k = 0; k < inner.fields.size(); ++k)
            add(spelling + "." + inner.fields[k], key + "." + inner.keys[k], inner.types[k],
                inner.ranges[k]);
        // Positions in the inner record count from its own start and have to be moved. If two
        // fields are already there, an inner array that began at 1 now begins at 3. The loop works
        // on a copy, so the inner type keeps its own numbers.
        for (FieldArray array : inner.arrays) {
            array.key = key + "." + array.key;
            array.spelling = spelling + "." + array.spelling;
            array.first += first;
            record.arrays.push_back(std::move(array));
        }
        return;
    }
    const ArrayShape& shape = *field.shape;
    // Element i will lie at first + i - low. With one field before marks: array[1..5], first is 1
    // and marks[3] is field 3.
    record.arrays.push_back({key, spelling, first, shape.index, shape.low, shape.high});
    // The 64-bit counter can step past the largest 32-bit bound without overflow. The size
    // condition cuts a huge array short: starting from an empty record it stops at 10001 fields,
    // one more than allowed, which recordType then reports.
    for (std::int64_t i = shape.low; i <= shape.high && record.fields.size() <= largestRecord;
         ++i) {
        const std::string index = "[" + indexText(shape.index, i) + "]";
        add(spelling + index, key + index, field.type, field.range);
    }
}

// Follows a dotted path one name at a time. A simple field ends it as a literal holding the
// field's position, an array field as a FieldIndex node, and an inner record asks for one more
// name. The key is what is looked up, beginning with the prefix that a with may supply; the path
// is what the messages show.
ExpressionNode Parser::readField(const RecordType& record, const std::string& of, Cell cell,
                                 const Token& name, const std::string& inside) {
    std::string key = inside + std::string(name.text);
    std::string path = of + "." + std::string(name.spelling);
    Token at = name;
    for (;;) {
        const auto& keys = record.keys;
        // With the keys name, born.day and born.year, the path p.born.year ends here with the
        // literal 2.
        if (const auto known = std::find(keys.begin(), keys.end(), key); known != keys.end())
            return literal(Value(std::int32_t(known - keys.begin())), at);
        const auto array = std::find_if(record.arrays.begin(), record.arrays.end(),
                                        [&](const FieldArray& each) { return each.key == key; });
        if (array != record.arrays.end()) {
            if (!isSymbol("["))
                fail(at, quote(path) +
                             " — поле-массив: целиком его не присваивают и не передают, в "
                             "подмножестве Паскаля — только его элементы, " +
                             path + "[" + indexText(array->index, array->low) + "]");
            take();
            // The position depends on an index known only during the run, so the node carries the
            // array's first position and the index as its operand. The lower bound is not
            // subtracted here.
            ExpressionNode node = leaf(ExpressionNode::Kind::FieldIndex, at);
            node.cell = cell;
            node.value = Value(std::int32_t(array->first));
            node.operands.push_back(readRelation());
            expectSymbol("]");
            ended(node);
            return node;
        }
        // The dot at the end matters: without it the name born would also match a field called
        // bornin.
        const std::string inside = key + ".";
        const auto sub = std::find_if(keys.begin(), keys.end(), [&](const std::string& each) {
            return each.starts_with(inside);
        });
        if (sub != keys.end()) {
            const std::string& spelled = record.fields[std::size_t(sub - keys.begin())];
            if (!isSymbol("."))
                fail(at, quote(path) +
                             " — запись внутри записи: целиком её не присваивают и не передают, "
                             "в подмножестве Паскаля — только её поля, " +
                             path + "." +
                             std::string(levelName(std::string_view(spelled).substr(
                                 std::min(inside.size(), spelled.size())))));
            take();
            if (current_.kind != Token::Kind::Name) failExpected("ожидалось имя поля");
            at = take();
            key = inside + at.text;
            path += "." + std::string(at.spelling);
            // Each pass adds a name to the key, and each ends in a return, an error or a longer
            // key.
            continue;
        }
        // The fields of the level the name is at, each once.
        const std::string level = key.substr(0, key.size() - at.text.size());
        std::string all;
        std::string last;
        // For a wrong name after p.born the level is "born.", so the message lists just the fields
        // of that inner record.
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (!keys[k].starts_with(level)) continue;
            const std::string_view spelled = record.fields[k];
            const std::string_view own =
                levelName(spelled.substr(std::min(level.size(), spelled.size())));
            // The flattened fields of one inner record or array lie side by side, so comparing
            // with the previous name is enough to list it once.
            if (own == last) continue;
            last = own;
            all += (all.empty() ? "" : ", ") + last;
        }
        fail(at, "у записи " + quote(path.substr(0, path.size() - at.spelling.size() - 1)) +
                     " нет поля " + quote(at.spelling) + ": её поля — " + all);
    }
}

// The search goes from the innermost with outwards, so in "with a, b do" a field that both records
// have belongs to b. The pointer leads into withs_ and lasts only until that list changes.
const Parser::WithRecord* Parser::withField(std::string_view name) const {
    for (auto with = withs_.rbegin(); with != withs_.rend(); ++with) {
        const ArrayShape& shape = *program_.array(with->cell);
        const std::vector<std::string>& keys = program_.records[std::size_t(shape.record)].keys;
        const std::string& inside = with->inside;
        if (std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
                return key.starts_with(inside) &&
                       levelName(std::string_view(key).substr(inside.size())) == name;
            }))
            return &*with;
    }
    return nullptr;
}

// Each record in the list becomes an entry in withs_, which withField searches while the statement
// is read. The entries are removed together at the end.
void Parser::withStatement() {
    const Token first = take();
    const std::size_t before = withs_.size();
    do {
        if (withs_.size() > before) take();
        const Token at = current_;
        const std::optional<Cell> cell =
            at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
        const ArrayShape* shape = cell ? program_.array(*cell) : nullptr;
        // A name that an open with already reads as a field is refused too, because the field
        // hides the variable of that name.
        if (shape == nullptr || shape->record < 0 || withField(at.text))
            fail(at, "после with пишут запись: with p do …, with pupils[i] do …");
        take();
        WithRecord with{*cell, std::nullopt, {}, {}, {}};
        if (shape->ofRecords()) {
            if (!isSymbol("[") || withField(at.text))
                fail(at, quote(at.spelling) + " — массив записей: после with пишут его элемент, " +
                             std::string(at.spelling) + "[i]");
            take();
            ExpressionNode element = leaf(ExpressionNode::Kind::Element, at);
            element.cell = *cell;
            element.operands.push_back(readRelation());
            expectSymbol("]");
            // This must come before the operand is moved out on the next line, as the check needs
            // the element whole.
            checkIndex(element);
            with.row = std::move(element.operands[0]);
            // The index is worked out at each field the statement names: it reads what it
            // read at the with.
            Expression index;
            lowerExpression(*with.row, index);
            with.reads = index.reads();
        }
        // A record inside it, with p.born do: the fields under its name.
        const std::vector<std::string>& keys = program_.records[std::size_t(shape->record)].keys;
        while (isSymbol(".")) {
            take();
            const Token field = current_;
            // A key must continue after the dot, so a simple field or an array field, whose keys
            // look like marks[1], does not pass. Each further name lengthens the prefix: "born.",
            // then "born.place.".
            const std::string inside = with.inside + std::string(field.text) + ".";
            if (field.kind != Token::Kind::Name ||
                std::none_of(keys.begin(), keys.end(),
                             [&](const std::string& key) { return key.starts_with(inside); }))
                fail(field, "после with пишут запись: with p do …, with p.born do …");
            take();
            with.inside = inside;
        }
        // The source text from the record's name to the last token taken, kept for the message in
        // refuseWithIndex.
        with.written = oneLine(text_.substr(at.begin, previous_.end - at.begin));
        // Added only now, so a record's fields are visible to the later records of the list and to
        // the statement, but not while its own index is read.
        withs_.push_back(std::move(with));
    } while (isSymbol(","));
    expectWord("do");
    const Deeper deeper(nesting_, first);
    statement();
    // Drops the whole list at once and leaves the enclosing with statements open.
    withs_.resize(before);
}

// Looks through each open with, not just the innermost: inside "with pupils[i] do" a change of i
// would make the following fields come from another pupil. A with that has no index reads nothing
// and refuses nothing.
void Parser::refuseWithIndex(Cell cell, const Token& name) const {
    for (const WithRecord& with : withs_)
        if (std::find(with.reads.begin(), with.reads.end(), cell) != with.reads.end())
            fail(name, "внутри with " + with.written + " переменная " + quote(name.spelling) +
                           " не меняется: её значение выбрало запись, а здесь выбрало бы "
                           "другую; поменяйте её после with");
}

}  // namespace swapdemo::pascal
