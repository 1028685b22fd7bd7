// The parser's case statement: the selection of one way among several by the value of an
// ordinal, each way labelled with the values that lead to it.

#include "language/ParserRules.h"

namespace swapdemo::pascal {

namespace {

// A label's values as a refusal says them: 3, 'a', 1..5.
std::string labelText(const Statement::Choice& choice, Type type) {
    const auto one = [&](std::int32_t ordinal) {
        if (type == Type::Boolean) return std::string(ordinal != 0 ? "true" : "false");
        return indexText(type, ordinal);
    };
    return choice.low == choice.high ? one(choice.low) : one(choice.low) + ".." + one(choice.high);
}

}  // namespace

// The selector becomes one Select step that holds the choices of all the ways, and the tree node
// keeps the ways' bodies; a choice's number ties the two together. The ways start from the same
// knowledge of which variables lack a value, and what they leave is joined at the end.
void Parser::caseStatement() {
    const Deeper deeper(nesting_, current_);
    const Token first = take();
    StatementNode node(StatementNode::Kind::Case, 0, program_.statements.size());
    Statement step;
    step.kind = Statement::Kind::Select;
    step.line = first.line;
    const Token from = current_;
    const Type type = relation(step.value);
    if (type == Type::Real || type == Type::String || isSet(type))
        fail(from, "case выбирает по целому числу, символу, условию или перечислению, а здесь " +
                       (type == Type::Real ? std::string("вещественное число") : kindOf(type)) +
                       ": для них ветвления пишут через if");
    step.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
    if (!isWord("of")) failExpected("пропущено «of» после выбора: case x of");
    take();
    finish(step, first);
    // The index is taken after the selector is read and right before the push, so it is this
    // step's own place. The labels reach the step through the index and not a reference: a case
    // nested in a way pushes a step of its own, which may move the vector's elements.
    node.step = program_.statements.size();
    const std::size_t select = node.step;
    program_.statements.push_back(std::move(step));
    // A way must not profit from a value given in another way, so missing_ goes back to this copy
    // after each labelled one.
    const std::vector<std::optional<std::string>> before = missing_;
    std::optional<std::vector<std::optional<std::string>>> after;
    // Where no way fits and there is no else, the run passes the case by.
    const auto joined = [&] {
        // The first way has nothing to be joined with. For a later one join leaves its result in
        // missing_, and after keeps that for the next.
        if (after) join(*after, missing_);
        after = missing_;
        missing_ = before;
    };
    while (!isWord("end") && !isWord("else") && !isWord("otherwise")) {
        StatementNode::Way way;
        const Token labels = current_;
        for (;;) {
            Statement::Choice choice = caseLabel(type, program_.statements[select].choices);
            // The way is pushed once its body is parsed, so the present count is its number: 0 for
            // the first. Storing the choice at once lets caseLabel compare the next label of the
            // same way with it too.
            choice.way = node.ways.size();
            program_.statements[select].choices.push_back(choice);
            if (!isSymbol(",")) break;
            take();
        }
        way.labels = oneLine(text_.substr(labels.begin, previous_.end - labels.begin));
        if (!isSymbol(":")) failExpected("ожидалось «:» после меток ветви: 1: writeln('один')");
        take();
        way.lines.first = current_.line;
        // "; else" after the way's statement is the case's else, an if's inside it too.
        way.body = nested([this] {
            const bool was = std::exchange(endsCaseWay_, true);
            statement();
            endsCaseWay_ = was;
        });
        way.lines.last = previous_.line;
        node.ways.push_back(std::move(way));
        joined();
        // A semicolon before end is allowed, as the loop's condition then stops there. Without
        // one, what follows has to be else, otherwise or end.
        if (!isSymbol(";")) break;
        take();
    }
    if (node.ways.empty())
        fail(current_, "в case нет ни одной ветви: case x of 1: writeln('один') end");
    if (isWord("else") || isWord("otherwise")) {
        StatementNode::Way way;
        way.labels = "иначе";
        way.lines.first = take().line;
        // Unlike a labelled way, else takes a sequence of statements. The flag is lowered for it
        // and put back after, so a case that stands inside another's way leaves the outer setting
        // as it was.
        way.body = nested([this] {
            const bool was = std::exchange(endsCaseWay_, false);
            sequence();
            endsCaseWay_ = was;
        });
        way.lines.last = previous_.line;
        node.ways.push_back(std::move(way));
        node.hasElse = true;
    }
    if (!isWord("end")) failExpected("ожидалось «end» в конце case");
    take();
    // With an else some way is sure to run, so the state before the case does not count. Without
    // one that state is joined in as one more outcome. Dereferencing after needs at least one
    // labelled way, which the check for an empty case has made certain.
    if (node.hasElse) {
        join(*after, missing_);
    } else {
        join(*after, before);
    }
    nodes_->push_back(std::move(node));
}

// Reads one label, a value or a range, and holds it against the choices taken so far. The way
// number in the result is a plain 0 until the caller sets it.
Statement::Choice Parser::caseLabel(Type selector, const std::vector<Statement::Choice>& taken) {
    const auto value = [&] {
        const Token at = current_;
        if (at.kind == Token::Kind::Name && variable(at.text))
            fail(at, "метки ветвей case — константы, а " + quote(at.spelling) + " — переменная");
        const auto [type, worked] = constantExpression(true);
        // Nothing is converted here: an integer label does not fit a char selector.
        if (type != selector)
            fail(at, "метка ветви — " + kindOf(type) + ", а значение, по которому выбирают, — " +
                         kindOf(selector));
        if (!worked) fail(at, "метка ветви не вычисляется: " + whyNotWorkedOut(program_, worked));
        return std::pair(at, worked.value.ordinal());
    };
    const auto [at, low] = value();
    Statement::Choice choice{low, low, 0};
    if (isSymbol("..")) {
        take();
        choice.high = value().second;
        if (choice.high < choice.low)
            fail(at, "в диапазоне метки первое значение больше второго: 1..5, а не 5..1");
    }
    // Two ranges share a value when each begins no later than the other ends. With 1..5 taken,
    // 4..9 overlaps from max(1, 4) to min(5, 9), so the refusal names 4..5; a label 3 would be
    // named as 3 alone.
    for (const Statement::Choice& other : taken)
        if (choice.low <= other.high && other.low <= choice.high)
            fail(at, "значение " +
                         labelText({std::max(choice.low, other.low),
                                    std::min(choice.high, other.high), 0},
                                   selector) +
                         " уже есть в метках другой ветви: каждое значение ведёт в одну ветвь");
    return choice;
}

}  // namespace swapdemo::pascal
