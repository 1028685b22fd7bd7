// Procedures and functions: their declarations and scopes, their calls as statements and in
// expressions, exit, and their code placed after the main program's.

#include "language/Lowering.h"
#include "language/ParserRules.h"
#include "values/Unicode.h"

namespace swapdemo::pascal {

namespace {

std::string kindOfRoutine(const Routine& routine) {
    return routine.isFunction() ? "функция" : "процедура";
}

// The genitive form, for messages where the routine follows another noun, as in "заголовок
// функции".
std::string ofRoutine(const Routine& routine) {
    return (routine.isFunction() ? "функции " : "процедуры ") + quote(routine.name);
}

// "1 аргумент", "3 аргумента", "5 аргументов".
std::string argumentCount(std::size_t count) {
    // The last two digits are needed for the teens: 1 and 21 take no ending, 2 and 22 take "а",
    // but 11 and 12 take "ов", as do 5 and 10.
    const std::size_t last = count % 10, lastTwo = count % 100;
    const char* ending = last == 1 && lastTwo != 11                                 ? ""
                         : last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? "а"
                                                                                    : "ов";
    return std::to_string(count) + " аргумент" + ending;
}

}  // namespace

// Reserves a hidden cell that no name in the program refers to. In the main program these follow
// the random generator's store, the first at randomStore() + 1; in a routine they are slots of its
// own frame, counted from firstLimit(). Each call raises the count, so no cell is given out twice
// within one owner.
Cell Parser::newStore() {
    if (!inRoutine()) return program_.randomStore() + 1 + program_.limitStores++;
    Routine& routine = currentRoutine();
    return frameCell(scopes_.current().routine, routine.firstLimit() + routine.limitStores++);
}

// Enters the routine and a new scope before its heading is read, then reads either "forward" or a
// body, and finally cuts the shared lists back to their length at the start. Nested routines come
// back here through routineBody. The body of a routine declared forward is first entered as a new
// routine and then joined to the earlier entry.
void Parser::routine() {
    const Token keyword = take();
    const bool function = keyword.text == "function";
    if (current_.kind != Token::Kind::Name || isReserved(current_.text))
        failExpected(function ? "ожидалось имя функции" : "ожидалось имя процедуры");
    const Token name = take();
    const std::optional<std::size_t> parent =
        inRoutine() ? std::optional(scopes_.current().routine) : std::nullopt;
    // A routine of the same scope: declared forward, this is its body; else a name twice.
    const std::optional<std::size_t> same = routineNamed(name.text);
    const bool sameScope = same && program_.routines[*same].parent == parent;
    // An entry whose code is not given yet has had only its heading read, so this heading may be
    // the one that brings the body.
    const bool forwarded = sameScope && !code_[*same].given;
    const std::size_t earlier = forwarded ? *same : 0;
    // A clash counts only at the same level: a routine declared inside another may take the name
    // of a main program variable, which is not a frame cell.
    const bool ownVariable =
        variable(name.text) && (inRoutine() == isFrameCell(*variable(name.text)));
    if (ownVariable || (sameScope && !forwarded))
        fail(name, "имя " + quote(name.spelling) + " уже объявлено");
    Routine routine;
    routine.name = std::string(name.spelling);
    routine.line = name.line;
    routine.parent = parent;
    // The routine, its name in routineNames and its place in code_ share this index, so the three
    // lists have to grow and shrink together.
    const std::size_t index = program_.routines.size();
    program_.routines.push_back(std::move(routine));
    scopes_.routineNames.push_back(name.text);
    code_.emplace_back();
    Scopes::Scope scope;
    scope.routine = index;
    // These lengths mark where the scope's own entries begin. One mark, tracked, serves both
    // missing_ and tracked_, which grow side by side.
    scope.constants = constants_.size();
    scope.types = types_.size();
    scope.tracked = missing_.size();
    scopes_.open.push_back(std::move(scope));
    // The scope has to be open by now, because the parameters are written into it as well as into
    // the routine.
    parameters(program_.routines[index]);
    if (function) {
        if (!isSymbol(":"))
            fail(current_, "у функции " + quote(name.spelling) +
                               " не указан тип значения: function " + std::string(name.spelling) +
                               "(x: integer): integer;");
        take();
        const Token at = current_;
        const DeclaredType result = declaredType(true, 0);
        if (result.shape)
            fail(at, "функция возвращает простое значение: число, символ, строку или условие");
        program_.routines[index].result = result.type;
        program_.routines[index].resultRange = result.range;
    } else if (isSymbol(":")) {
        fail(current_, "у процедуры нет значения: значение возвращает function " +
                           std::string(name.spelling) + "(…): тип;");
    }
    expectSymbol(";");
    if (forwarded) {
        // The body of a routine declared forward: its heading must say the same.
        const Routine& before = program_.routines[earlier];
        const Routine& now = program_.routines[index];
        // The counts are compared first, so the comparison of types below stays within both lists.
        // Parameter names are not compared: the body uses those of its own heading.
        if (before.parameters != now.parameters || before.result != now.result ||
            before.byReference != now.byReference ||
            !std::equal(before.variables.types.begin(),
                        before.variables.types.begin() + std::ptrdiff_t(before.parameters),
                        now.variables.types.begin()))
            fail(name, "заголовок " + ofRoutine(now) +
                           " не такой, как в её объявлении forward: параметры и тип те же");
        // The second entry was needed only for the comparison. The reference now pointed to it, so
        // it must not be used from here on.
        program_.routines.pop_back();
        scopes_.routineNames.pop_back();
        code_.pop_back();
        // Its parameters' slots are the forward declaration's.
        Scopes::Scope& forward = scopes_.current();
        forward.routine = earlier;
        // The cells were made for the entry just dropped and are made again for the earlier one
        // with the same slots: the third parameter is at forward.tracked + 2 and gets slot 2.
        for (std::size_t i = forward.tracked; i < tracked_.size(); ++i)
            tracked_[i] = frameCell(forward.routine, i - forward.tracked);
        for (Cell& cell : forward.constParameters)
            cell = frameCell(forward.routine, frameSlot(cell).slot);
    }
    // Read from the scope and not from index, since a body that follows a forward heading belongs
    // to the earlier entry.
    const std::size_t own = scopes_.current().routine;
    if (isWord("forward")) {
        if (forwarded)
            fail(current_, "подпрограмма " + quote(name.spelling) + " уже объявлена forward");
        take();
        expectSymbol(";");
    } else {
        routineBody(own);
    }
    // What the routine declared ends here, but its name stays in routineNames, so code after it
    // can call it.
    const Scopes::Scope& closing = scopes_.current();
    constants_.resize(closing.constants);
    types_.resize(closing.types);
    missing_.resize(closing.tracked);
    tracked_.resize(closing.tracked);
    scopes_.open.pop_back();
}

// Fills the routine's lists, the scope and the tracking lists in step, one entry for each
// parameter. A heading without parentheses has none, while empty parentheses are an error, as a
// name must follow.
void Parser::parameters(Routine& routine) {
    if (!isSymbol("(")) return;
    take();
    Scopes::Scope& scope = scopes_.current();
    for (;;) {
        // Read anew for each group, so in "(var a, b: integer; c: real)" a and b are passed by
        // reference and c is not.
        const bool byReference = isWord("var");
        const bool constant = isWord("const");
        if (byReference || constant) take();
        std::vector<Token> names;
        do {
            if (!names.empty()) take();
            if (current_.kind != Token::Kind::Name || isReserved(current_.text))
                failExpected("ожидалось имя параметра");
            // The names of the current group are not in the scope until its type is read, so a
            // repeat such as "a, a: integer" has to be looked for in the pending list too.
            const auto named = [&](const Token& given) { return given.text == current_.text; };
            if (std::find(scope.names.begin(), scope.names.end(), current_.text) !=
                    scope.names.end() ||
                std::any_of(names.begin(), names.end(), named))
                fail(current_, "параметр " + quote(current_.spelling) + " уже объявлен");
            if (current_.text.size() > longestVariableName)
                fail(current_, "имя " + quote(current_.spelling) + " длиннее " +
                                   std::to_string(longestVariableName) + " символов");
            names.push_back(take());
        } while (isSymbol(","));
        if (!isSymbol(":")) failExpected("ожидалось «:» и тип параметра: (a, b: integer)");
        take();
        const DeclaredType declared = declaredType(true, 0);
        for (const Token& name : names) {
            // Parameters are the first names in the scope, so the slot equals the parameter's
            // number, counted from 0. The other lists depend on that order.
            const std::size_t slot = scope.names.size();
            scope.names.push_back(name.text);
            routine.variables.names.emplace_back(name.spelling);
            routine.variables.types.push_back(declared.type);
            routine.variables.ranges.push_back(declared.range);
            routine.variables.arrays.push_back(declared.shape);
            routine.byReference.push_back(byReference);
            ++routine.parameters;
            // Nothing is missing for a parameter: the call gives it a value before the body
            // starts.
            missing_.emplace_back(std::nullopt);
            tracked_.push_back(frameCell(scope.routine, slot));
            if (constant) scope.constParameters.push_back(frameCell(scope.routine, slot));
        }
        if (isSymbol(")")) break;
        if (!isSymbol(";")) failExpected("ожидалось «;» или «)» после типа параметра");
        take();
    }
    take();
}

// Runs once the declarations are complete and before the body is read, because the places of the
// array elements depend on how many variables there are. The frame holds the parameters, the
// locals, a function's result and then the elements.
void Parser::finishLocals(Routine& routine) {
    if (routine.isFunction()) {
        routine.variables.names.push_back(routine.name);
        routine.variables.types.push_back(*routine.result);
        routine.variables.ranges.push_back(routine.resultRange);
        routine.variables.arrays.emplace_back();
        // The result is a variable under the function's own name, which lets the body assign to
        // that name. Being added last, it comes after the parameters and the locals.
        scopes_.current().names.push_back(scopes_.routineNames[scopes_.current().routine]);
        missing_.emplace_back(std::string());
        tracked_.push_back(frameCell(scopes_.current().routine, routine.resultSlot()));
    }
    std::size_t next = routine.firstElement();
    for (std::size_t slot = 0; slot < routine.variables.arrays.size(); ++slot) {
        std::optional<ArrayShape>& shape = routine.variables.arrays[slot];
        if (!shape) continue;
        // An array passed by reference takes no room for elements: its shape points to the
        // parameter's slot, marked as a reference. An array passed by value gets elements of its
        // own like a local one.
        if (slot < routine.parameters && routine.byReference[slot]) {
            shape->first = frameCell(scopes_.current().routine, slot, true);
            continue;
        }
        // For two local arrays of 5 and 3 elements, the second begins five cells after the first
        // and the total below is 8.
        shape->first = frameCell(scopes_.current().routine, next);
        next += shape->length();
    }
    routine.variables.elements = next - routine.firstElement();
}

// Reads the sections in any order, then the statements, and leaves the lowered code in
// code_[index] with numbers that count from the routine's own start; placeRoutines moves them
// later.
void Parser::routineBody(std::size_t index) {
    while (isWord("var") || isWord("const") || isWord("type") || isWord("procedure") ||
           isWord("function")) {
        if (isWord("const")) {
            constants();
        } else if (isWord("type")) {
            typeSection();
        } else if (isWord("procedure") || isWord("function")) {
            routine();
        } else {
            take();
            // At least one line must follow "var"; more are read as long as an unreserved name
            // begins something that looks like a declaration.
            do declarationLine();
            while (current_.kind == Token::Kind::Name && !isReserved(current_.text) &&
                   declarationFollows());
        }
    }
    // The reference is taken only after the declarations, since a nested routine adds to
    // program_.routines and could move its elements.
    Routine& routine = program_.routines[index];
    finishLocals(routine);
    expectBegin();
    scopes_.current().inBody = true;
    // Outside the routine's own locals, a variable may have got its value before the call.
    for (std::size_t i = 0; i < scopes_.current().tracked; ++i)
        if (missing_[i] && missing_[i]->empty()) missing_[i] = mayBeSet;
    // Copied after the marking above, so restoring it at the end undoes what the body found out
    // about outer variables but keeps those marks. Code outside can't count on the body having
    // run.
    const std::vector<std::optional<std::string>> before(
        missing_.begin(), missing_.begin() + std::ptrdiff_t(scopes_.current().tracked));
    // Nested routines have been read by now, so the loops from here to endLoop are this routine's
    // alone and are shifted once when it is placed.
    const std::size_t firstLoop = program_.loops.size();
    // The body gathers its statements in an empty list, separate from those already read. The loop
    // counters in use outside are set aside in the same way and put back below.
    std::vector<Statement> outer = std::exchange(program_.statements, {});
    const std::vector<Cell> counters = std::exchange(counters_, {});
    std::vector<StatementNode> body = nested([this] { sequence(); });
    const Token end = take();
    if (isSymbol("."))
        fail(current_, kindOfRoutine(routine) + " " + quote(routine.name) +
                           " заканчивается «end;», а «end.» — конец программы");
    // The closing "end" becomes a statement of its own that returns from the routine. Its end
    // column is three past the start, for the three letters.
    Statement finish;
    finish.kind = Statement::Kind::Return;
    finish.routine = index;
    finish.line = end.line;
    finish.column = end.column;
    finish.endColumn = end.column + 3;
    finish.text = "end";
    expectSymbol(";");
    Code& code = code_[index];
    // One exchange hands the body's statements to lower and puts the outer list back. The body is
    // moved into code only afterwards, because lower still reads it.
    code.statements = lower(std::exchange(program_.statements, std::move(outer)), body,
                            program_.loops, std::move(finish));
    code.body = std::move(body);
    code.firstLoop = firstLoop;
    code.endLoop = program_.loops.size();
    code.given = true;
    counters_ = counters;
    std::copy(before.begin(), before.end(), missing_.begin());
}

// Used for calls in expressions and as statements. It settles the number of arguments and how each
// is read; procedureCall checks them in a separate step.
ExpressionNode Parser::readCall(std::size_t index) {
    ExpressionNode node = leaf(ExpressionNode::Kind::Call, take());
    node.routine = index;
    const Routine& routine = program_.routines[index];
    const std::size_t parameters = routine.parameters;
    const std::string takes = kindOfRoutine(routine) + " " + quote(routine.name) + " берёт " +
                              argumentCount(parameters) + ", а здесь ";
    const auto fewer = [&](std::size_t given) { fail(current_, takes + std::to_string(given)); };
    if (!isSymbol("(")) {
        if (parameters > 0) fewer(0);
        return node;
    }
    take();
    // Empty parentheses are accepted only for a routine without parameters; otherwise the loop
    // below looks for an argument and reports its absence.
    if (parameters == 0 && isSymbol(")")) {
        take();
        ended(node);
        return node;
    }
    for (std::size_t i = 0;; ++i) {
        // Tested before the argument is read, because i is about to index the parameter lists:
        // with two parameters, a third argument stops here at i = 2.
        if (i == parameters) fail(current_, takes + "больше");
        node.operands.push_back(program_.routines[index].byReference[i] ||
                                        program_.routines[index].variables.arrays[i]
                                    ? readVariableArgument(index, i)
                                    : readRelation());
        if (isSymbol(")")) {
            // With two parameters, f(1) reaches the parenthesis at i = 0 and is reported as having
            // 1 argument.
            if (i + 1 < parameters) fewer(i + 1);
            break;
        }
        if (!isSymbol(",")) failExpected("ожидалось «,» или «)»");
        take();
    }
    take();
    ended(node);
    return node;
}

// Serves parameters passed by reference and also arrays passed by value, since an array can't be
// written as an expression. The argument must begin with a variable's name.
ExpressionNode Parser::readVariableArgument(std::size_t index, std::size_t parameter) {
    const Routine& routine = program_.routines[index];
    const bool byReference = routine.byReference[parameter];
    const std::string name =
        "параметр " + quote(routine.variables.names[parameter]) + " " + ofRoutine(routine);
    const Token at = current_;
    const std::optional<Cell> cell =
        at.kind == Token::Kind::Name ? variable(at.text) : std::nullopt;
    if (!cell)
        fail(at, name + (byReference ? " — var: ему передают переменную, а не значение"
                                     : " — массив: ему передают массив"));
    take();
    ExpressionNode node = leaf(ExpressionNode::Kind::Variable, at);
    node.cell = *cell;
    // An element or a field, or, for an array's or a record's parameter, a whole one or a row.
    const bool whole = routine.variables.arrays[parameter].has_value();
    // The bare name of an array given to an array parameter stays the plain Variable node made
    // above. An index, a dot or a name that an open with reads as a field goes to readElement
    // instead.
    if (program_.array(*cell) != nullptr &&
        (!whole || isSymbol("[") || isSymbol(".") || withField(at.text)))
        node = readElement(at, *cell, whole);
    // Passing by reference lets the routine change the variable, so it is treated like an
    // assignment and may not touch what chose the record of an open with.
    if (byReference) refuseWithIndex(*cell, at);
    // Only a comma or a closing parenthesis may follow: in p(a + 1) the name a is read and the
    // plus sign is refused here.
    if (!isSymbol(",") && !isSymbol(")"))
        fail(current_, name + " — var: ему передают переменную, а не выражение");
    return node;
}

// The caller must have made sure that the current word names a routine, because the lookup is used
// without a test.
void Parser::procedureCall(Statement& statement) {
    const std::size_t index = *routineNamed(current_.text);
    ExpressionNode call = readCall(index);
    checkArguments(call);
    callArguments(call, statement);
    // A function called as a statement still produces a value, which goes to a hidden cell that
    // nothing else reads by name.
    if (program_.routines[index].isFunction()) statement.targets = {newStore()};
    afterCall();
}

// Only what is being left is recorded; no statement number is set here. The same holds for break,
// continue and halt.
void Parser::exitStatement(Statement& statement) {
    take();
    statement.kind = Statement::Kind::Jump;
    statement.leaves = Statement::Leaves::Routine;
}

void Parser::loopJump(Statement& statement) {
    const Token word = take();
    if (loopDepth_ == 0)
        fail(word, quote(word.spelling) + " пишут внутри цикла: " +
                       (word.text == "break" ? "он заканчивает цикл"
                                             : "он начинает его следующий проход"));
    statement.kind = Statement::Kind::Jump;
    // Leaving the loop ends it, while leaving the pass goes on to the next one. No other word than
    // break is distinguished, so the caller must send just the two here.
    statement.leaves = word.text == "break" ? Statement::Leaves::Loop : Statement::Leaves::Pass;
}

void Parser::halt(Statement& statement) {
    take();
    // halt(n): the code the program ends with is ours, 0, as after its end.
    if (isSymbol("(")) {
        take();
        const Token at = current_;
        // The exit code is read to check that it is an integer and is then dropped, so it is not
        // kept in the statement and nothing in it is evaluated.
        Expression code;
        require(at, relation(code), Type::Integer);
        expectSymbol(")");
    }
    statement.kind = Statement::Kind::Jump;
    statement.leaves = Statement::Leaves::Program;
}

// Runs once the whole program is read, with the main program's statements in the list. It appends
// each routine's code after them, moves the numbers that refer to statements, and then goes over
// the expressions of the main program and the routines alike.
void Parser::placeRoutines() {
    const std::size_t mainEnd = program_.statements.size() - 1;
    for (std::size_t r = 0; r < code_.size(); ++r) {
        Routine& routine = program_.routines[r];
        // Checked only now because a body may come at any point after its forward heading. The
        // heading's line is what is left to point at, so the column is simply 1.
        if (!code_[r].given)
            throw ParseFailure{{routine.line, 1,
                                "подпрограмма " + quote(routine.name) +
                                    " объявлена forward, а её тело так и не написано"}};
        const std::size_t offset = program_.statements.size();
        for (Statement& statement : code_[r].statements) {
            // A halt goes to the main program's end, the last of its statements.
            if (statement.leaves == Statement::Leaves::Program) statement.jump = mainEnd - offset;
            // The number just set for a halt, mainEnd - offset, wraps around as unsigned, and
            // adding offset here brings it back. With mainEnd 9 and offset 10 the result is 9. A
            // halt is a Jump, so it does pass through this branch.
            if (statement.kind == Statement::Kind::Branch ||
                statement.kind == Statement::Kind::Jump ||
                statement.kind == Statement::Kind::Select ||
                (statement.kind == Statement::Kind::Assign && statement.loop))
                statement.jump += offset;
            for (std::size_t& way : statement.ways) way += offset;
            program_.statements.push_back(std::move(statement));
        }
        for (std::size_t loop = code_[r].firstLoop; loop < code_[r].endLoop; ++loop) {
            program_.loops[loop].first += offset;
            program_.loops[loop].last += offset;
        }
        // A call enters at the first statement placed, and finish is the last one, the Return made
        // from the routine's "end".
        routine.entry = offset;
        routine.finish = program_.statements.size() - 1;
        routine.body = std::move(code_[r].body);
        moveSteps(routine.body, offset);
    }
    // Elements' shapes and the generator's store as the finished declarations place them.
    const auto place = [&](Expression& expression) {
        // A node carries its own copy of the array's shape, taken while declarations could still
        // change it, so it is fetched again through the node's cell.
        for (Expression::Node& node : expression.postfix) {
            if (node.op == Expression::Op::Element || node.op == Expression::Op::MatrixElement ||
                node.op == Expression::Op::Field || node.op == Expression::Op::ElementField ||
                node.op == Expression::Op::Row)
                node.shape = *program_.array(node.cell);
            if (node.op == Expression::Op::RandomInteger || node.op == Expression::Op::RandomReal ||
                node.op == Expression::Op::Randomize)
                node.cell = program_.randomStore();
        }
    };
    const auto placeOptional = [&](std::optional<Expression>& expression) {
        if (expression) place(*expression);
    };
    // Each expression a statement can hold has to be visited here. One left out would keep the
    // shape or the generator's cell it had when it was read.
    for (Statement& statement : program_.statements) {
        place(statement.value);
        placeOptional(statement.limit);
        placeOptional(statement.index);
        for (std::optional<Expression>& element : statement.elements) placeOptional(element);
        for (std::optional<Expression>& column : statement.columns) placeOptional(column);
        for (OutputItem& item : statement.output) {
            placeOptional(item.value);
            placeOptional(item.width);
            placeOptional(item.decimals);
        }
        for (Argument& argument : statement.arguments) {
            place(argument.value);
            placeOptional(argument.element);
            placeOptional(argument.column);
        }
        placeOptional(statement.guard);
        // The size is tested first, so the first node exists when it is looked at. The generator's
        // store is both the cell of the expression and the target that receives its result.
        if (statement.value.postfix.size() == 1 &&
            statement.value.postfix[0].op == Expression::Op::Randomize)
            statement.targets = {program_.randomStore()};
    }
}

}  // namespace swapdemo::pascal
