/*
 * Runs parsed MEL by walking its tree directly. Statements go through Execute, which reports how
 * they ended as a Flow, and expressions through Evaluate, which yields a Value; an expression used
 * as a statement leaves its value in m_result. A script or procedure call gets a Frame of its own
 * for its scopes and result, while global variables, procedures and the nesting count stay in the
 * Interpreter that the frames share. A call leads from Evaluate through Interpreter::Call to a
 * built-in, a table command or a new Frame. Errors travel as exceptions until a `catch` or the
 * caller of Run takes them.
 */
#include "mel/Interpreter.h"

#include "mel/Parser.h"

#include <algorithm>

namespace host::mel
{
namespace
{

using Kind = Tree::Kind;

// Bounds what an index can allocate: 1 << 24 is 16777216 elements, so `$a[99999999] = 1` is
// refused in Locate instead of growing the array to that length.
constexpr int kMaxArraySize = 1 << 24;

void RequireCount(const std::string& name, const Arguments& arguments, std::size_t count)
{
    if (arguments.size() != count)
        throw Error("Wrong number of arguments on call to " + name + ".");
}

Value Size(const Arguments& arguments)
{
    RequireCount("size", arguments, 1);
    const Value& value = arguments.front();
    // Anything but an array is measured by its text, so "abc" gives 3.
    return static_cast<int>(value.IsArray() ? value.Elements().size() : value.ToString().size());
}

Value Clear(const Arguments& arguments)
{
    RequireCount("clear", arguments, 1);
    // The argument shares its elements with the caller's variable, so emptying them here empties
    // that variable, although the arguments are const.
    arguments.front().Elements().clear();
    return 0;
}

/// Converts to the variable's type. An array keeps its identity, so that those who share it see the new elements.
void Store(Value& variable, const Value& value)
{
    // Converting first means that a conversion that throws leaves the variable as it was.
    Value converted = value.As(variable.GetType());
    if (variable.IsArray())
        variable.Elements() = std::move(converted.Elements());
    else
        variable = std::move(converted);
}

} // namespace

/// One run of a script's top level, or one call of a procedure.
class Interpreter::Frame
{
public:
    explicit Frame(Interpreter& interpreter) : m_interpreter(interpreter) {}

    Value RunScript(const Tree& script)
    {
        // The Flow is dropped, so a `return` at the top level simply ends the script, with its
        // value in m_result.
        Execute(script);
        return m_result;
    }

    Value RunProcedure(const Tree& procedure, const Arguments& arguments)
    {
        // The body is the last child, so a procedure with two parameters has three children and
        // wants two arguments.
        RequireCount(procedure.text, arguments, procedure.children.size() - 1);
        m_seesGlobals = false;
        // This reference is good only until the body runs, because entering a scope may reallocate
        // m_scopes.
        Variables& parameters = m_scopes.emplace_back();
        for (std::size_t i = 0; i < arguments.size(); ++i)
        {
            const Tree& parameter = procedure.children[i];
            // An argument of the right type is passed on as it is, so an array shares its elements
            // with the caller and the procedure can change them.
            const bool fits = arguments[i].GetType() == parameter.type;
            parameters[parameter.text] = std::make_shared<Value>(fits ? arguments[i] : arguments[i].As(parameter.type));
        }
        // Without a `return`, m_result may still hold the value of some expression statement,
        // which must not become the result; the default of the declared type is given instead.
        const bool returned = Execute(procedure.children.back()) == Flow::kReturn;
        return returned ? m_result.As(procedure.type) : Value::Default(procedure.type);
    }

private:
    // How a statement ended. It is passed upwards until a loop takes kBreak or kContinue, or the
    // frame takes kReturn.
    enum class Flow
    {
        kNext,
        kBreak,
        kContinue,
        kReturn,
    };

    Flow Execute(const Tree& tree)
    {
        switch (tree.kind)
        {
        case Kind::kSequence:
            return ExecuteSequence(tree);
        case Kind::kScope:
            return ExecuteScope(tree);
        case Kind::kIf:
            return Execute(tree.children[Evaluate(tree.children[0]).IsTrue() ? 1 : 2]);
        case Kind::kLoop:
        case Kind::kDoWhile:
            return ExecuteLoop(tree);
        case Kind::kForIn:
            return ExecuteForIn(tree);
        case Kind::kBreak:
            return Flow::kBreak;
        case Kind::kContinue:
            return Flow::kContinue;
        case Kind::kReturn:
            m_result = tree.children.empty() ? Value() : Evaluate(tree.children[0]);
            return Flow::kReturn;
        case Kind::kProcedure:
            // Copied, because the script's tree is gone once Run returns while the procedure stays
            // callable. It can be called only after this statement has run, and a later definition
            // of the same name replaces it.
            m_interpreter.m_procedures[tree.text] = std::make_shared<const Tree>(tree);
            return Flow::kNext;
        case Kind::kDeclare:
        case Kind::kDeclareGlobal:
            Declare(tree);
            return Flow::kNext;
        default:
            m_result = Evaluate(tree);
            return Flow::kNext;
        }
    }

    Flow ExecuteSequence(const Tree& sequence)
    {
        for (const Tree& statement : sequence.children)
        {
            if (const Flow flow = Execute(statement); flow != Flow::kNext)
                return flow;
        }
        return Flow::kNext;
    }

    Flow ExecuteScope(const Tree& scope)
    {
        // The pop is skipped when a statement throws. A `catch` in this frame still finds its own
        // scopes as they were, because it encloses only expressions, and the blocks of a procedure
        // called there belong to another frame.
        m_scopes.emplace_back();
        const Flow flow = Execute(scope.children[0]);
        m_scopes.pop_back();
        return flow;
    }

    Flow ExecuteLoop(const Tree& loop)
    {
        // While `untested` holds, the condition is not evaluated, which gives a do-while loop its
        // first round.
        for (bool untested = loop.kind == Kind::kDoWhile; untested || Evaluate(loop.children[0]).IsTrue();
             untested = false)
        {
            const Flow flow = Execute(loop.children[1]);
            if (flow == Flow::kReturn)
                return flow;
            if (flow == Flow::kBreak)
                break;
            // kContinue arrives here just as kNext does, so `continue` in a `for` still performs
            // the step.
            Execute(loop.children[2]);
        }
        return Flow::kNext;
    }

    Flow ExecuteForIn(const Tree& loop)
    {
        // Copied, so that the loop goes over the elements as they were at the start; the body may
        // grow or clear the array, which would otherwise invalidate the iteration.
        const std::vector<Value> elements = Evaluate(loop.children[1]).Elements();
        for (const Value& element : elements)
        {
            Assign(Locate(loop.children[0]), element);
            const Flow flow = Execute(loop.children[2]);
            if (flow == Flow::kReturn)
                return flow;
            if (flow == Flow::kBreak)
                break;
        }
        return Flow::kNext;
    }

    /// Declaring a variable again keeps its value, unless a new one is given.
    void Declare(const Tree& declaration)
    {
        const bool hasStart = !declaration.children.empty();
        // Evaluated before the name is entered, so `int $a = $a + 1` in a block reads the outer
        // $a.
        const Value start = hasStart ? Evaluate(declaration.children[0]) : Value();
        Variables& home = declaration.kind == Kind::kDeclareGlobal ? m_interpreter.m_globals : InnermostScope();
        std::shared_ptr<Value>& variable = home[declaration.text];
        if (!variable)
            variable = std::make_shared<Value>(Value::Default(declaration.type));
        if (variable->GetType() != declaration.type)
            throw Error("Invalid redeclaration of variable \"" + declaration.text + "\" as a different type.");
        if (hasStart)
            Store(*variable, start);
        // For a global, this makes the innermost scope share the same Value, which is how a
        // procedure gets to see it.
        InnermostScope()[declaration.text] = variable;
    }

    Value Evaluate(const Tree& tree)
    {
        // The count belongs to the interpreter, not the frame, so it runs on through procedure
        // calls. Unending recursion thus ends in an Error instead of exhausting the stack.
        const NestingGuard guard(m_interpreter.m_depth);
        switch (tree.kind)
        {
        case Kind::kVariable:
            return Read(Locate(tree));
        case Kind::kArray:
            return EvaluateArray(tree);
        case Kind::kCall:
            return m_interpreter.Call(tree.text, EvaluateChildren(tree));
        case Kind::kCatch:
            return EvaluateCatch(tree);
        case Kind::kCast:
            return Evaluate(tree.children[0]).As(tree.type);
        case Kind::kBinary:
            return EvaluateBinary(tree);
        case Kind::kConditional:
            return Evaluate(tree.children[Evaluate(tree.children[0]).IsTrue() ? 1 : 2]);
        case Kind::kAssign:
        case Kind::kPostIncrement:
            return EvaluateAssignment(tree);
        default:
            return tree.value;
        }
    }

    std::vector<Value> EvaluateChildren(const Tree& tree)
    {
        std::vector<Value> values;
        values.reserve(tree.children.size());
        for (const Tree& child : tree.children)
            values.push_back(Evaluate(child));
        return values;
    }

    Value EvaluateArray(const Tree& array)
    {
        std::vector<Value> elements = EvaluateChildren(array);
        // Starting at kInt makes an empty literal an int array; std::max then relies on the order
        // in which Scalar lists its types.
        Scalar scalar = Scalar::kInt;
        for (const Value& element : elements)
            scalar = std::max(scalar, element.GetType().scalar);
        return Value::Array(scalar, std::move(elements));
    }

    Value EvaluateCatch(const Tree& tree)
    {
        // Gives 1 on failure and 0 otherwise, dropping the values themselves. Effects that came
        // before the error remain, and exceptions other than Error pass through.
        try
        {
            EvaluateChildren(tree);
            return 0;
        }
        catch (const Error&)
        {
            return 1;
        }
    }

    Value EvaluateBinary(const Tree& tree)
    {
        const Value left = Evaluate(tree.children[0]);
        // The right operand is evaluated only when the left one leaves the outcome open, so it may
        // depend on what the left one has tested.
        if (tree.text == "&&")
            return int{left.IsTrue() && Evaluate(tree.children[1]).IsTrue()};
        if (tree.text == "||")
            return int{left.IsTrue() || Evaluate(tree.children[1]).IsTrue()};
        return Apply(tree.text, left, Evaluate(tree.children[1]));
    }

    Value EvaluateAssignment(const Tree& tree)
    {
        // The place is worked out once, so `$a[$i++] += 1` raises $i once. It is a name and an
        // index rather than a pointer, because the operand may itself resize the array. The old
        // value is read after the operand: with an int $a at 1, `$a += ($a = 5)` gives 10.
        const Place place = Locate(tree.children[0]);
        const Value operand = Evaluate(tree.children[1]);
        if (tree.text.empty())
            return Assign(place, operand);
        const Value before = Read(place);
        const Value after = Assign(place, Apply(tree.text, before, operand));
        return tree.kind == Kind::kPostIncrement ? before : after;
    }

    /// A variable or one element of it. Neither need exist yet.
    struct Place
    {
        // Refers to the name inside the tree, which must outlive the Place.
        const std::string& name;
        std::optional<std::size_t> index;
    };

    Place Locate(const Tree& variable)
    {
        if (variable.children.empty())
            return {variable.text, std::nullopt};
        const int index = Evaluate(variable.children[0]).ToInt();
        if (index < 0 || index >= kMaxArraySize)
            throw Error("Invalid index used to reference array \"" + variable.text + "\".");
        return {variable.text, static_cast<std::size_t>(index)};
    }

    Value Read(const Place& place)
    {
        const Value* variable = Find(place.name);
        if (!variable)
            throw Error("\"" + place.name + "\" is an undeclared variable.");
        if (!place.index)
            return *variable;
        const std::vector<Value>& elements = variable->Elements();
        // An element past the end reads as the default and does not grow the array.
        return *place.index < elements.size() ? elements[*place.index] : Value::Default({variable->GetType().scalar});
    }

    /// An undeclared variable takes the type of its first value, and an array grows to hold the element.
    Value Assign(const Place& place, const Value& value)
    {
        Value* target = Find(place.name);
        if (!target)
        {
            // The presence of an index makes it an array, whatever the index is. With $a
            // undeclared, `$a[2] = 5` creates an int array, and the resize below gives it three
            // elements, the first two defaults.
            const Type type{value.GetType().scalar, value.IsArray() || place.index};
            target = (InnermostScope()[place.name] = std::make_shared<Value>(Value::Default(type))).get();
        }
        if (place.index)
        {
            std::vector<Value>& elements = target->Elements();
            if (*place.index >= elements.size())
                elements.resize(*place.index + 1, Value::Default({target->GetType().scalar}));
            target = &elements[*place.index];
        }
        Store(*target, value);
        return *target;
    }

    Value* Find(const std::string& name)
    {
        // From the innermost scope outwards, so that an inner variable hides an outer one of the
        // same name.
        for (auto scope = m_scopes.rbegin(); scope != m_scopes.rend(); ++scope)
        {
            if (const auto found = scope->find(name); found != scope->end())
                return found->second.get();
        }
        const auto global = m_interpreter.m_globals.find(name);
        return m_seesGlobals && global != m_interpreter.m_globals.end() ? global->second.get() : nullptr;
    }

    // Outside braces a script has no scope, so what it declares there is global and outlasts the
    // run.
    Variables& InnermostScope() { return m_scopes.empty() ? m_interpreter.m_globals : m_scopes.back(); }

    Interpreter& m_interpreter;
    std::vector<Variables> m_scopes;
    bool m_seesGlobals = true; ///< a procedure sees only the globals that it declares
    Value m_result;
};

Value Interpreter::Run(std::string_view script)
{
    // The temporary tree lives until RunScript has returned, which the frame needs, as it refers
    // into it.
    return Frame(*this).RunScript(Parse(script));
}

// Built-ins come first, then the table, then procedures, so a procedure that shares its name with
// a command is not reached.
Value Interpreter::Call(const std::string& name, const Arguments& arguments)
{
    if (name == "size")
        return Size(arguments);
    if (name == "clear")
        return Clear(arguments);
    // Both are held by copy, for the call may remove the command or define the procedure anew.
    if (const auto found = m_commands.find(name); found != m_commands.end())
        return Command(found->second)(arguments);
    if (const auto found = m_procedures.find(name); found != m_procedures.end())
    {
        const std::shared_ptr<const Tree> procedure = found->second;
        return Frame(*this).RunProcedure(*procedure, arguments);
    }
    throw Error("Cannot find procedure \"" + name + "\".");
}

} // namespace host::mel
