// Records: the type's fields, and with, whose statement names the fields of its records alone.
// A record's variable is kept as an array of its fields (language/Routines.h), so that its
// fields are elements of it, and a record is copied and passed as an array is.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

std::int32_t Parser::recordType() {
    RecordType record;
    while (!isWord("end")) {
        std::vector<Token> names;
        do {
            if (!names.empty()) take();
            if (current_.kind != Token::Kind::Name || isReserved(current_.text))
                failExpected("ожидалось имя поля записи: record name: string; mark: integer end");
            if (std::find(record.keys.begin(), record.keys.end(), current_.text) !=
                record.keys.end())
                fail(current_, "поле " + quote(current_.spelling) + " уже объявлено в записи");
            record.keys.push_back(current_.text);
            names.push_back(take());
        } while (isSymbol(","));
        expectSymbol(":");
        const Token at = current_;
        if (isWord("array") || isWord("record"))
            fail(at, std::string(isWord("array") ? "поле-массив" : "поле-запись") +
                         " не входит в подмножество Паскаля: поля записи — числа, символы, "
                         "строки и условия");
        const DeclaredType field = declaredType(false, 0);
        if (field.shape)
            fail(at, quote(at.spelling) +
                         " — массив или запись, а поля записи в подмножестве Паскаля — числа, "
                         "символы, строки и условия");
        for (const Token& name : names) {
            record.fields.emplace_back(name.spelling);
            record.types.push_back(field.type);
            record.ranges.push_back(field.range);
        }
        if (!isSymbol(";")) break;
        take();
    }
    if (record.fields.empty())
        fail(current_, "в записи нет полей: record name: string; mark: integer end");
    expectWord("end");
    program_.records.push_back(std::move(record));
    return std::int32_t(program_.records.size() - 1);
}

std::optional<std::pair<const Parser::WithRecord*, std::size_t>> Parser::withField(
    std::string_view name) const {
    for (auto with = withs_.rbegin(); with != withs_.rend(); ++with) {
        const ArrayShape& shape = *program_.array(with->cell);
        const std::vector<std::string>& keys = program_.records[std::size_t(shape.record)].keys;
        if (const auto field = std::find(keys.begin(), keys.end(), name); field != keys.end())
            return std::pair{&*with, std::size_t(field - keys.begin())};
    }
    return std::nullopt;
}

void Parser::withStatement() {
    const Token first = take();
    const std::size_t before = withs_.size();
    do {
        if (withs_.size() > before) take();
        const Token at = current_;
        const std::optional<Cell> cell =
            at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
        const ArrayShape* shape = cell ? program_.array(*cell) : nullptr;
        if (shape == nullptr || shape->record < 0 || withField(at.text))
            fail(at, "после with пишут запись: with p do …, with pupils[i] do …");
        take();
        WithRecord with{*cell, std::nullopt, {}, {}};
        if (shape->ofRecords()) {
            if (!isSymbol("[") || withField(at.text))
                fail(at, quote(at.spelling) + " — массив записей: после with пишут его элемент, " +
                             std::string(at.spelling) + "[i]");
            ExpressionNode element = readElement(at, *cell, true);
            if (!isRow(element))
                fail(at, "после with пишут запись: with p do …, with pupils[i] do …");
            typeOf(element.operands[0]);
            checkIndex(element);
            with.row = std::move(element.operands[0]);
            // The index is worked out at each field the statement names: it reads what it
            // read at the with.
            Expression index;
            lowerExpression(*with.row, index);
            with.reads = index.reads();
        }
        with.written = oneLine(text_.substr(at.begin, previous_.end - at.begin));
        withs_.push_back(std::move(with));
    } while (isSymbol(","));
    expectWord("do");
    const Deeper deeper(nesting_, first);
    statement();
    withs_.resize(before);
}

void Parser::refuseWithIndex(Cell cell, const Token& name) const {
    for (const WithRecord& with : withs_)
        if (std::find(with.reads.begin(), with.reads.end(), cell) != with.reads.end())
            fail(name, "внутри with " + with.written + " переменная " + quote(name.spelling) +
                           " не меняется: её значение выбрало запись, а здесь выбрало бы "
                           "другую; поменяйте её после with");
}

}  // namespace swapdemo::pascal
