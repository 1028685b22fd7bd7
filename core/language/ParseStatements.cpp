/*
 * Reads a program's statements by recursive descent: statement() looks at the first word and hands
 * over to the reader for it. The readers append flat statements to program_.statements and
 * describe their nesting in nodes_, by index into that list; after the final "end", lower() joins
 * the two into the finished program. Calls inside an expression are put into the list ahead of the
 * statement that needs them, so a reader notes the list's size before it parses an expression. On
 * the way missing_ records which variables may lack a value, and it is copied before a branch or
 * loop body and joined after it.
 */
#include "language/Lowering.h"
#include "language/ParserRules.h"

#include "values/Written.h"

namespace swapdemo::pascal {

// nested() gathers the nodes of the main block. sequence() stops at "end" without taking it, so
// the next token taken is that "end".
void Parser::statements() {
    program_.body = nested([this] { sequence(); });
    Statement end;
    const Token first = take();
    end.line = first.line;
    if (!isSymbol(".")) failExpected("ожидалась «.» после «end»");
    // Taking the "." already reads the token after it, so text the lexer can't read fails here.
    // The error keeps its position and gains the words about "end.".
    try {
        take();
    } catch (const ParseFailure& failure) {
        throw ParseFailure{
            {failure.error.line, failure.error.column,
             "после «end.» могут быть только комментарии, а здесь " + failure.error.message}};
    }
    // Comes after the "." is taken, so that the text of this last statement is "end." and not
    // "end".
    finish(end, first);
    program_.statements =
        lower(std::move(program_.statements), program_.body, program_.loops, std::move(end));
    // Catches what the lexer could read, such as a second program after the first.
    if (current_.kind != Token::Kind::End)
        fail(current_,
             "после «end.» найдено " + found(current_) + ", а могут быть только комментарии");
}

// Reads statements up to the closing word, which is left for the caller to take. The word is
// looked for both before a statement and after it, so a semicolon before it is optional.
void Parser::sequence(std::string_view closing) {
    for (;;) {
        if (isWord(closing)) return;
        statement();
        if (isSymbol(";")) {
            take();
            continue;
        }
        if (isWord(closing)) return;
        if (isWord("else")) fail(current_, "«else» без «if»: else продолжает оператор if");
        if (isWord("until")) fail(current_, "«until» без «repeat»: until заканчивает цикл repeat");
        // Runs before the general message, so that a construct outside the subset can get its own
        // error.
        refuseOutsideSubset();
        failExpected("ожидалось «;» или «" + std::string(closing) + "»");
    }
}

// Cuts the text from the first token to the last one taken, so it must be called before anything
// after the statement is taken. If x := 5 starts at column 3, the 5 is at column 8 and endColumn
// is 9, one past the end. A statement that ends on another line gets 0.
void Parser::finish(Statement& statement, const Token& first) const {
    statement.text = oneLine(text_.substr(first.begin, previous_.end - first.begin));
    statement.column = first.column;
    statement.endColumn = previous_.line == first.line
                              ? previous_.column + std::int32_t(characterCount(previous_.spelling))
                              : 0;
}

// Compound statements add their own nodes and return early. Simple ones fall through to the shared
// end, which finishes the statement, adds its node and stores it. An empty statement leaves no
// trace.
void Parser::statement() {
    const Token first = current_;
    // An empty statement: nothing before a ";", an "end" or an "else".
    if (isSymbol(";") || isWord("end") || isWord("else") || isWord("until")) return;
    if (isWord("if")) {
        branch();
        return;
    }
    if (isWord("for")) {
        forLoop();
        return;
    }
    if (isWord("while")) {
        whileLoop();
        return;
    }
    if (isWord("repeat")) {
        repeatLoop();
        return;
    }
    if (isWord("case")) {
        caseStatement();
        return;
    }
    if (isWord("with")) {
        withStatement();
        return;
    }
    // The program's own variable or routine called val takes precedence over the built-in one.
    if (isWord("val") && !variable("val") && !routineNamed("val")) {
        valStatement();
        return;
    }
    // A block adds no node: its statements join the list of whatever encloses it.
    if (isWord("begin")) {
        const Deeper deeper(nesting_, current_);
        take();
        // Within the block a "; else" can't belong to a case outside it, so the flag is cleared
        // for the block and restored afterwards for what follows "end".
        const bool endsCaseWay = std::exchange(endsCaseWay_, false);
        sequence();
        endsCaseWay_ = endsCaseWay;
        take();
        return;
    }
    // Taken before any expression is read: the statements from this index up to the simple
    // statement itself are the calls it waits for.
    const std::size_t calls = program_.statements.size();
    Statement statement;
    statement.line = first.line;
    if (first.kind != Token::Kind::Name) failExpected("ожидался оператор или «end»");
    // The order of these tests decides what a name means. Routines and variables come before exit,
    // inc, delay and the rest, so a declared name hides a built-in one, though not write or read.
    // A name that is both a routine and a variable is assigned when ":=" follows and called
    // otherwise.
    if (among(first.text, {"write", "writeln"}))
        output(statement);
    else if (among(first.text, {"read", "readln"}))
        input(statement);
    else if (const std::optional<std::size_t> routine = routineNamed(first.text);
             routine &&
             !(peek().kind == Token::Kind::Symbol && peek().text == ":=" && variable(first.text)))
        procedureCall(statement);
    else if (variable(first.text))
        assignment(statement);
    else if (first.text == "exit")
        exitStatement(statement);
    else if (among(first.text, {"break", "continue"}))
        loopJump(statement);
    else if (first.text == "halt")
        halt(statement);
    else if (among(first.text, {"delete", "insert"}))
        stringProcedure(statement);
    else if (among(first.text, {"inc", "dec"}))
        stepProcedure(statement);
    else if (first.text == "str")
        strProcedure(statement);
    else if (among(first.text, {"include", "exclude"}))
        setProcedure(statement);
    else if (among(first.text,
                   {"assign", "assignfile", "reset", "rewrite", "append", "close", "closefile"}))
        fileProcedure(statement);
    else if (first.text == "randomize")
        randomize(statement);
    else if (isScreenProcedure(first.text))
        screenProcedure(statement);
    else if (constant(first.text))
        refuseConstant(current_);
    else
        unknownStatement();
    finish(statement, first);
    // The size is read before the push below, so it is the index the statement is about to get.
    nodes_->emplace_back(StatementNode::Kind::Simple, program_.statements.size(), calls);
    program_.statements.push_back(std::move(statement));
}

// Reads if with its optional else. Each way starts from the same knowledge of missing values, and
// join() merges what the two leave behind.
void Parser::branch() {
    const Deeper deeper(nesting_, current_);
    const Token first = take();
    // The list's size here, before the condition is read, marks where the condition's calls begin.
    StatementNode node(StatementNode::Kind::If, 0, program_.statements.size());
    Statement step;
    step.kind = Statement::Kind::Branch;
    step.line = first.line;
    const Token from = current_;
    step.value = expression(Type::Boolean);
    step.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
    if (!isWord("then")) {
        failExpected("пропущено «then» после условия");
    }
    take();
    finish(step, first);
    // Not the same as the index noted above when the condition contains calls, since they were
    // appended in between.
    node.step = program_.statements.size();
    program_.statements.push_back(std::move(step));
    // Taken after the condition and before the then way, so that both ways can start from it.
    const std::vector<std::optional<std::string>> before = missing_;

    node.bodyLines.first = current_.line;
    node.body = nested([this] { statement(); });
    node.bodyLines.last = previous_.line;
    const std::vector<std::optional<std::string>> afterThen = missing_;
    // "if a then b; else" is an error, except where the if ends a way of a case: there the else
    // may belong to the case.
    if (isSymbol(";") && peek().kind == Token::Kind::Name && peek().text == "else" && !endsCaseWay_)
        fail(current_, "перед else точка с запятой не ставится");
    if (!isWord("else")) {
        // Without an else the false way changes nothing, so it leaves the state from before the
        // then way.
        join(afterThen, before);
        nodes_->push_back(std::move(node));
        return;
    }
    node.otherwiseLines.first = take().line;
    // What the then way assigned must not count as assigned in the else way.
    missing_ = before;
    node.otherwise = nested([this] { statement(); });
    node.otherwiseLines.last = previous_.line;
    // missing_ is both an argument and the result here. That works because join() reads entry i
    // before writing it and does not come back to it.
    join(afterThen, missing_);
    nodes_->push_back(std::move(node));
}

// Merges the knowledge from two ways into missing_, where an empty optional means the variable has
// a value. If x is assigned only in the then way, one side is empty and the other not, so x
// becomes mayBeSet. If it is missing on both sides, an entry with a text is preferred to one
// without. Both vectors must be at least as long as missing_.
void Parser::join(const std::vector<std::optional<std::string>>& afterTrue,
                  const std::vector<std::optional<std::string>>& afterFalse) {
    for (std::size_t i = 0; i < missing_.size(); ++i) {
        // A for's counter after its loop on either way has no value to be sure of.
        if (afterTrue[i] == counterAfterLoop || afterFalse[i] == counterAfterLoop)
            missing_[i] = counterAfterLoop;
        else if (!afterTrue[i] && !afterFalse[i])
            missing_[i].reset();
        else if (!afterTrue[i] || !afterFalse[i])
            missing_[i] = mayBeSet;
        else
            missing_[i] = afterTrue[i]->empty() ? afterFalse[i] : afterTrue[i];
    }
}

// Makes the statement a loop's decision and registers the loop. The index is taken before the
// push, so it names the new entry. decidesAfter is true for repeat, whose condition follows the
// body.
std::size_t Parser::addLoop(Statement& decision, std::int32_t line, bool decidesAfter) {
    decision.kind = Statement::Kind::Branch;
    decision.loop = program_.loops.size();
    program_.loops.push_back({line, 0, 0, decidesAfter});
    return *decision.loop;
}

// Splits the header into three statements: "for i := 1 to 10 do" gives i := 1, i <= 10 and i := i
// + 1. The limit is worked out once, with the start, and kept in a store of its own, so changing a
// variable of the bound inside the body does not change the number of passes.
void Parser::forLoop() {
    const Deeper deeper(nesting_, current_);
    const Token first = take();
    StatementNode node(StatementNode::Kind::For, 0, program_.statements.size());
    if (current_.kind != Token::Kind::Name || isReserved(current_.text))
        failExpected("ожидалось имя переменной-счётчика");
    const std::optional<Cell> counter = variable(current_.text);
    if (!counter) undeclaredVariable(current_);
    // An inner loop can't reuse the counter of a loop around it, since that would change it.
    refuseCounter(*counter);
    refuseWithIndex(*counter, current_);
    if (program_.array(*counter) != nullptr)
        fail(current_,
             "счётчик цикла for — простая переменная, а " + quote(current_.spelling) + " — массив");
    const Type type = *program_.variableType(*counter);
    if (type != Type::Integer && type != Type::Char && type != Type::Enum)
        fail(current_, "счётчик цикла for — целая переменная или символ, а " +
                           quote(current_.spelling) + " не integer и не char");
    const Token name = take();
    const std::string counterName(name.spelling);
    expectSymbol(":=");
    Statement start;
    start.kind = Statement::Kind::Assign;
    start.line = first.line;
    start.targets = {*counter};
    const Token from = current_;
    // Passed with both bounds, so that they are checked against the counter's own enumeration; -1
    // stands for a counter without a range.
    const IntegerRange* range = program_.variableRange(*counter);
    const std::int32_t enumeration = range != nullptr ? range->enumeration : -1;
    start.value = expression(type, enumeration);
    const std::string firstValue = trimmed(text_.substr(from.begin, previous_.end - from.begin));
    const bool down = isWord("downto");
    if (!down && !isWord("to")) {
        refuseOutsideSubset();
        failExpected("ожидалось «to» или «downto»");
    }
    take();
    const Token to = current_;
    start.limit = expression(type, enumeration);
    const std::string last = trimmed(text_.substr(to.begin, previous_.end - to.begin));
    if (!isWord("do")) failExpected("пропущено «do» после границы цикла");
    take();
    // Sets the position to that of the whole header, which the two copies below inherit. The text
    // it also sets is replaced right after.
    finish(start, first);
    start.text = counterName + " := " + firstValue;
    node.header = start.text + (down ? " downto " : " to ") + last;
    start.limitStore = newStore();
    // The copy brings the line, position and limitStore. The limit and the targets are removed,
    // because the decision only compares and must not assign the counter.
    Statement decision = start;
    decision.limit.reset();
    decision.targets.clear();
    decision.condition = counterName + (down ? " >= " : " <= ") + last;
    decision.text = decision.condition;
    // Postfix for the counter compared with the stored limit, not with the limit's expression
    // again.
    decision.value = {{Expression::Node::variable(*counter),
                       Expression::Node::variable(start.limitStore),
                       {down ? Expression::Op::GreaterOrEqual : Expression::Op::LessOrEqual, {}}}};
    const std::size_t loop = addLoop(decision, first.line, false);
    // Keeps the counter as its target, since it assigns it, but drops the limit so that it is not
    // worked out again on each pass.
    Statement next = start;
    next.limit.reset();
    next.loop = loop;
    // A character counter steps to the next character, an enumeration's to its next value, an
    // integer one by one.
    const Expression::Node counterNode = Expression::Node::variable(*counter);
    if (type == Type::Char || type == Type::Enum) {
        next.text = counterName + " := " + (down ? "pred(" : "succ(") + counterName + ")";
        next.value = {{counterNode, {down ? Expression::Op::Pred : Expression::Op::Succ, {}}}};
    } else {
        next.text = counterName + " := " + counterName + (down ? " - 1" : " + 1");
        next.value = {{counterNode,
                       {Expression::Op::Literal, Value(1)},
                       {down ? Expression::Op::Subtract : Expression::Op::Add, {}}}};
    }
    // The start, the decision and the next value, read together, are laid out around the body.
    node.step = program_.statements.size();
    // The three go in one after another: start at step, decision at step + 1, next at step + 2.
    node.next = node.step + 2;
    program_.statements.push_back(std::move(start));
    program_.statements.push_back(std::move(decision));
    program_.statements.push_back(std::move(next));
    const std::size_t counterEntry = tracking(*counter);
    // The counter has a value throughout the body. Clearing it before the copy below keeps that
    // true on both sides of the join.
    missing_[counterEntry].reset();
    const std::vector<std::optional<std::string>> before = missing_;
    // Listed only while the body is read, which is when refuseCounter must forbid changing it.
    // Nested loops stack their counters, and each removes its own.
    counters_.push_back(*counter);
    loopBody(node);
    counters_.pop_back();
    endLoop(before);
    // Must follow endLoop(), whose join would leave the counter marked as having a value.
    missing_[counterEntry] = counterAfterLoop;
    nodes_->push_back(std::move(node));
}

// The condition is stored ahead of the body, and the body's effect on missing values is only a
// possibility, because it may not run at all.
void Parser::whileLoop() {
    const Deeper deeper(nesting_, current_);
    const Token first = take();
    Statement decision;
    decision.line = first.line;
    const Token from = current_;
    // The calls the condition waits for come before it, and each pass goes back to them.
    const std::size_t calls = program_.statements.size();
    decision.value = expression(Type::Boolean);
    decision.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
    if (!isWord("do")) failExpected("пропущено «do» после условия");
    take();
    finish(decision, first);
    addLoop(decision, first.line, false);
    // The state after the condition is what remains when the loop makes no pass.
    const std::vector<std::optional<std::string>> before = missing_;
    StatementNode node(StatementNode::Kind::While, program_.statements.size(), calls);
    program_.statements.push_back(std::move(decision));
    loopBody(node);
    endLoop(before);
    nodes_->push_back(std::move(node));
}

// Shared by for and while. settleReads() runs while loopDepth_ still counts this loop, so the
// order of these steps matters.
void Parser::loopBody(StatementNode& node) {
    node.bodyLines.first = current_.line;
    ++loopDepth_;
    node.body = nested([this] { statement(); });
    settleReads();
    --loopDepth_;
    node.bodyLines.last = previous_.line;
}

// A body that may be skipped counts as one of two ways, the other being the state before it: a
// variable first assigned in the body becomes mayBeSet. repeat does not come here, because its
// body runs at least once.
void Parser::endLoop(const std::vector<std::optional<std::string>>& before) {
    const std::vector<std::optional<std::string>> afterBody = missing_;
    join(afterBody, before);
}

// The body is read first and the decision is stored after it. What the body assigns counts as
// assigned in the condition and after the loop.
void Parser::repeatLoop() {
    const Deeper deeper(nesting_, current_);
    const Token first = take();
    ++loopDepth_;
    StatementNode node(StatementNode::Kind::Repeat);
    // As in a begin block, a "; else" inside the body can't belong to a case around the loop.
    const bool endsCaseWay = std::exchange(endsCaseWay_, false);
    node.body = nested([this] { sequence("until"); });
    endsCaseWay_ = endsCaseWay;
    // Noted after the body, unlike in while: the condition's calls stand between the body and the
    // decision, and run on each pass.
    node.calls = program_.statements.size();
    const Token until = take();
    Statement decision;
    decision.line = until.line;
    const Token from = current_;
    decision.value = expression(Type::Boolean);
    // The condition is part of each pass too, so it is read before the loop is settled and its
    // depth given up.
    settleReads();
    --loopDepth_;
    decision.condition = trimmed(text_.substr(from.begin, previous_.end - from.begin));
    finish(decision, until);
    // The loop gets the line of repeat, while the decision keeps the line of until.
    addLoop(decision, first.line, true);
    node.step = program_.statements.size();
    program_.statements.push_back(std::move(decision));
    nodes_->push_back(std::move(node));
}

// Looks through the counters of all loops around this point, not only the nearest. The message
// quotes the current token, so call it while the variable's name is still current.
void Parser::refuseCounter(Cell cell) const {
    if (std::find(counters_.begin(), counters_.end(), cell) != counters_.end())
        fail(current_, "переменная " + quote(current_.spelling) +
                           " — счётчик цикла for: внутри цикла её нельзя менять");
}

void Parser::refuseConstant(const Token& name) const {
    fail(name,
         quote(name.spelling) + " — константа: её значение задано в разделе const и не меняется");
}

// Goes from the most specific cause to the most general. The name has to be taken to see what
// follows: ":=" after it means a variable that was not declared.
void Parser::unknownStatement() {
    refuseOutsideSubset();
    if (isReserved(current_.text)) failExpected("ожидался оператор");
    const Token name = take();
    if (isSymbol(":=")) undeclaredVariable(name);
    unknownName(name, "неизвестное имя " + quote(name.spelling) +
                          ": ожидалось присваивание, write, writeln, read или readln");
}

// Reads write and writeln. Each item ends up with either a ready text or a value to work out, plus
// an optional width and number of decimals.
void Parser::output(Statement& statement) {
    const bool line = take().text == "writeln";
    statement.kind = line ? Statement::Kind::WriteLine : Statement::Kind::Write;
    if (!isSymbol("(")) {
        if (line) return;
        failExpected("ожидалось «(» после write");
    }
    take();
    // A file first: write(f, …), writeln(f); output's is the screen's, or its file's.
    bool first = true;
    if (startsFile()) {
        const std::size_t file = *fileNamed(take().text);
        // Naming the standard output changes nothing: write(output, x) is stored like write(x).
        if (file != outputFile) statement.file = file;
        if (isSymbol(")")) {
            take();
            return;
        }
        first = false;
    }
    if (isSymbol(")")) {
        take();
        return;
    }
    do {
        // A comma is taken before each item except the first in the parentheses. After a file name
        // first is false, so in write(f, x) the comma before x is taken as well.
        if (!statement.output.empty() || !first) take();
        first = true;
        OutputItem item;
        std::optional<Type> type;
        item.value.emplace();
        const Token at = current_;
        type = relation(*item.value);
        if (isSet(*type))
            fail(at,
                 "множество не выводится: выведите его элементы, for c := 'a' to 'z' do if c "
                 "in s then write(c)");
        // A string as written is text to put on the screen, no value to work out.
        if (isText(*type) && item.value->postfix.size() == 1 &&
            item.value->postfix[0].op == Expression::Op::Literal) {
            // The text replaces the value, so a plain string leaves no expression to evaluate.
            item.text = written(item.value->postfix[0].value);
            item.value.reset();
        }
        if (isSymbol(":")) {
            take();
            // Only a width that starts with a number can be compared with the limit now; one that
            // starts with a variable is not checked here.
            if (current_.kind == Token::Kind::Number && current_.number > widestField)
                fail(current_, "ширина поля " + quote(current_.text) + " больше " +
                                   std::to_string(widestField));
            item.width = expression(Type::Integer);
            if (isSymbol(":")) {
                // So x:8:2 is allowed for a real x, and for an integer n only n:8.
                if (type != Type::Real)
                    fail(current_,
                         "второе число формата, знаки после точки, пишут только для "
                         "вещественных чисел: целые и условия выводятся с одной шириной, "
                         "например x:5");
                take();
                item.decimals = expression(Type::Integer);
            }
        }
        statement.output.push_back(std::move(item));
    } while (isSymbol(","));
    expectSymbol(")");
}

// Reads read and readln into one of three kinds: Wait for a bare readln, Read for the standard
// input and FileRead for another file.
void Parser::input(Statement& statement) {
    const bool line = take().text == "readln";
    if (!isSymbol("(")) {
        if (!line) failExpected("ожидалось «(» после read");
        statement.kind = Statement::Kind::Wait;
        return;
    }
    take();
    statement.kind = Statement::Kind::Read;
    statement.toLineEnd = line;
    // A file first: read(f, x), readln(f); input's is the keyboard's, or its file's.
    bool first = true;
    if (startsFile()) {
        const std::size_t file = *fileNamed(take().text);
        if (file != inputFile) {
            statement.kind = Statement::Kind::FileRead;
            statement.file = file;
        }
        if (isSymbol(")")) {
            if (!line) failExpected("ожидалось «,» и переменная: read(f, x)");
            take();
            // readln(input) is the same as a bare readln. readln(f) stays a FileRead with no
            // targets, and read(f) has failed above.
            if (file == inputFile) statement.kind = Statement::Kind::Wait;
            return;
        }
        first = false;
    }
    std::vector<std::string> names;
    do {
        if (!statement.targets.empty() || !first) take();
        first = true;
        if (current_.kind != Token::Kind::Name || isReserved(current_.text))
            failExpected("ожидалось имя переменной");
        const std::optional<Cell> target = variable(current_.text);
        // A variable is looked for first, so the message about constants appears only when no
        // variable has that name.
        if (!target && constant(current_.text)) refuseConstant(current_);
        if (!target) undeclaredVariable(current_);
        // Compared before the target is added, so the first one over the limit is reported at its
        // own name.
        if (statement.targets.size() == readsAtOnce)
            fail(current_, "в одном чтении может быть не больше шести переменных");
        refuseCounter(*target);
        refuseWithIndex(*target, current_);
        // This check and the two below skip arrays, because the type of an array target is known
        // only once elementTarget() has read what follows the name.
        if (program_.array(*target) == nullptr && program_.variableType(*target) == Type::Enum)
            fail(current_, "переменную перечисления " + quote(current_.spelling) +
                               " ввести нельзя: read читает числа, символы и строки");
        if (program_.array(*target) == nullptr && isSet(*program_.variableType(*target)))
            fail(current_, "множество " + quote(current_.spelling) +
                               " не вводится: читают его элементы и добавляют, include(s, x)");
        if (program_.array(*target) == nullptr && program_.variableType(*target) == Type::Boolean)
            fail(current_, "переменную " + quote(current_.spelling) +
                               " типа boolean ввести нельзя: read читает числа, символы и "
                               "строки");
        // Added before elementTarget() runs, since the type check after it looks the target up by
        // its index, the last in the list.
        statement.targets.push_back(*target);
        const Token name = take();
        if (program_.array(*target) != nullptr) {
            elementTarget(statement, name, *target);
            if (program_.targetType(statement, statement.targets.size() - 1) == Type::Boolean)
                fail(name, "поле " + quote(name.spelling) +
                               " типа boolean ввести нельзя: read читает числа, символы и строки");
            // An array target is named by its source text, such as a[i], and a simple one by its
            // variable's name.
            names.push_back(std::string(text_.substr(name.begin, previous_.end - name.begin)));
        } else {
            names.push_back(program_.variableName(*target));
        }
    } while (isSymbol(","));
    expectSymbol(")");
    // Lines these lists up with the targets, so that entry k belongs to target k. If they are
    // empty they stay empty.
    if (!statement.elements.empty()) statement.elements.resize(statement.targets.size());
    if (!statement.columns.empty()) statement.columns.resize(statement.targets.size());
    // Done only after the whole list has been read, so in read(i, a[i]) the i in the index is
    // still judged by the state before this read.
    for (const Cell target : statement.targets)
        if (const std::size_t entry = tracking(target); entry < missing_.size())
            missing_[entry].reset();
    statement.inputTitle = inputTitle(names);
}

}  // namespace swapdemo::pascal
