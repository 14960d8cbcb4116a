/*
 * Turns MEL text into a Tree by recursive descent. Statement picks the construct by its first word
 * or mark, and expressions pass from Expression through Binary and Unary to Primary, binding
 * tighter at each step. The methods draw on one Scanner, each going on where the last one stopped,
 * so the order of their calls is the grammar. A name that starts a statement or follows a
 * backquote is read in command style, with bare words as arguments; elsewhere a call needs
 * parentheses. Several forms are rewritten into simpler ones, such as `for` into a sequence with a
 * loop, so that the interpreter has fewer kinds to handle.
 */
#include "mel/Parser.h"

#include "mel/Scanner.h"

#include <algorithm>
#include <array>
#include <utility>

namespace host::mel
{
namespace
{

using Kind = Tree::Kind;

// Holds for the parser's recursion and for the interpreter's evaluation, each with its own
// counter. In the parser a pair of parentheses costs two levels, one in Expression and one in
// Unary.
constexpr int kMaxNesting = 256;

/// From the loosest binding to the tightest.
constexpr std::array<std::string_view, 4> kBinaryOperators[] = {
    {"||"}, {"&&"}, {"==", "!="}, {"<", "<=", ">", ">="}, {"+", "-"}, {"*", "/", "%"}};
constexpr std::string_view kAssignments[] = {"=", "+=", "-=", "*=", "/=", "%="};
constexpr std::pair<std::string_view, Scalar> kTypeNames[] = {
    {"int", Scalar::kInt}, {"float", Scalar::kFloat}, {"string", Scalar::kString}};
constexpr std::pair<std::string_view, int> kConstants[] = {{"true", 1},  {"on", 1},  {"yes", 1},
                                                           {"false", 0}, {"off", 0}, {"no", 0}};

// At most one argument of a call to Make may read from the scanner, because C++ leaves the order
// in which arguments are evaluated open. This is why the callers first put the other parts into
// local variables.
template <class... Children>
Tree Make(Kind kind, std::string_view text = {}, Children... children)
{
    Tree tree;
    tree.kind = kind;
    tree.text = text;
    (tree.children.push_back(std::move(children)), ...);
    return tree;
}

Tree Literal(Value value)
{
    Tree tree = Make(Kind::kLiteral);
    tree.value = std::move(value);
    return tree;
}

// An empty sequence does nothing when executed. It fills the places of absent parts, which the
// interpreter reaches by index without checking that they exist.
Tree Nothing()
{
    return Make(Kind::kSequence);
}

/// An unquoted argument: a number, a truth value, or else a string.
Value WordValue(std::string_view word)
{
    // Quoted text does not come here, so a quoted "on" stays a string while a bare on becomes 1.
    for (const auto& [name, value] : kConstants)
    {
        if (word == name)
            return value;
    }
    return Value::ParseNumber(word).value_or(std::string(word));
}

class Parser
{
public:
    explicit Parser(std::string_view script) : m_in(script) {}

    Tree Script()
    {
        Tree script = Nothing();
        while (!m_in.AtEnd())
        {
            if (!m_in.Accept(";"))
                script.children.push_back(Statement());
        }
        return script;
    }

private:
    Tree Statement()
    {
        const NestingGuard guard(m_depth);
        if (m_in.Accept(";"))
            return Nothing();
        if (m_in.Peek() == '{')
            return Block();
        if (m_in.Accept("if"))
            return If();
        if (m_in.Accept("for"))
            return For();
        if (m_in.Accept("while"))
            return While();
        // May precede a procedure or a variable. It makes no difference to a procedure; for a
        // variable, a type must follow.
        const bool isGlobal = m_in.Accept("global");
        if (m_in.Accept("proc"))
            return Procedure();

        Tree statement = isGlobal ? Declarations(Kind::kDeclareGlobal, ExpectScalar()) : SimpleStatement();
        // Only the end of the script can stand in for the semicolon: `$a = 1` is complete as a
        // whole script, but not before a closing brace.
        if (!m_in.AtEnd())
            m_in.Expect(";");
        return statement;
    }

    /// A statement that ends with a semicolon.
    Tree SimpleStatement()
    {
        if (m_in.Accept("do"))
            return DoWhile();
        if (m_in.Accept("break"))
            return Make(Kind::kBreak);
        if (m_in.Accept("continue"))
            return Make(Kind::kContinue);
        if (m_in.Accept("return"))
            return m_in.Peek() == ';' ? Make(Kind::kReturn) : Make(Kind::kReturn, {}, Expression());
        if (const auto scalar = AcceptScalar())
            return Declarations(Kind::kDeclare, *scalar);
        // The keywords have to be ruled out before this point, or they would be read as the names
        // of commands.
        return m_in.PeekName().empty() ? Expression() : Command();
    }

    Tree Block()
    {
        Tree statements = Nothing();
        m_in.Expect("{");
        while (!m_in.Accept("}"))
            statements.children.push_back(Statement());
        return Make(Kind::kScope, {}, std::move(statements));
    }

    Tree If()
    {
        Tree condition = Parenthesised();
        Tree then = Statement();
        // An `else` goes to the nearest `if`, since the inner Statement has already had its chance
        // to take it. Without one, the third child is an empty sequence.
        return Make(Kind::kIf, {}, std::move(condition), std::move(then),
                    m_in.Accept("else") ? Statement() : Nothing());
    }

    Tree While()
    {
        Tree condition = Parenthesised();
        return Make(Kind::kLoop, {}, std::move(condition), Statement(), Nothing());
    }

    Tree DoWhile()
    {
        // The body comes first in the text but second in the tree, whose order is condition, body,
        // step as for the other loops.
        Tree body = Statement();
        m_in.Expect("while");
        return Make(Kind::kDoWhile, {}, Parenthesised(), std::move(body), Nothing());
    }

    Tree For()
    {
        m_in.Expect("(");
        // Which form of `for` this is shows only after the first expression: `in` makes it the
        // variable of a for-in loop, and a semicolon makes it the start.
        Tree start = m_in.Peek() == ';' ? Nothing() : Expression();
        if (m_in.Accept("in"))
        {
            Tree variable = RequireVariable(std::move(start));
            Tree array = Expression();
            m_in.Expect(")");
            return Make(Kind::kForIn, {}, std::move(variable), std::move(array), Statement());
        }
        m_in.Expect(";");
        // A missing condition counts as 1, so `for (;;)` runs until a `break`, a `return` or an
        // error.
        Tree condition = m_in.Peek() == ';' ? Literal(1) : Expression();
        m_in.Expect(";");
        Tree step = Nothing();
        step.children = List(")");
        Tree loop = Make(Kind::kLoop, {}, std::move(condition), Statement(), std::move(step));
        // `for ($i = 0; $i < 3; $i++)` becomes a sequence of `$i = 0` and a loop whose step is a
        // sequence holding `$i++`.
        return Make(Kind::kSequence, {}, std::move(start), std::move(loop));
    }

    Tree Procedure()
    {
        Tree procedure = Make(Kind::kProcedure);
        procedure.type.scalar = AcceptScalar().value_or(Scalar::kVoid);
        procedure.type.isArray = AcceptBrackets();
        procedure.text = m_in.ReadName();
        m_in.Expect("(");
        while (!m_in.Accept(")"))
        {
            if (!procedure.children.empty())
                m_in.Expect(",");
            procedure.children.push_back(Declarator(Kind::kDeclare, ExpectScalar()));
        }
        // The body has to stay the last child: the interpreter counts the children before it as
        // parameters.
        procedure.children.push_back(Block());
        return procedure;
    }

    Tree Declarations(Kind kind, Scalar scalar)
    {
        Tree declarations = Nothing();
        do
        {
            declarations.children.push_back(Declarator(kind, scalar));
            // A start value becomes the only child of its declaration, and the interpreter tells
            // by the absence of children that none was given. Parameters call Declarator directly
            // and so cannot have one.
            if (m_in.Accept("="))
                declarations.children.back().children.push_back(Expression());
        } while (m_in.Accept(","));
        return declarations;
    }

    Tree Declarator(Kind kind, Scalar scalar)
    {
        Tree declarator = Make(kind, m_in.ReadVariable());
        declarator.type = {scalar, AcceptBrackets()};
        return declarator;
    }

    bool AcceptBrackets()
    {
        // Only empty brackets are accepted; `int $a[3]` is a syntax error.
        if (!m_in.Accept("["))
            return false;
        m_in.Expect("]");
        return true;
    }

    std::optional<Scalar> AcceptScalar()
    {
        for (const auto& [name, scalar] : kTypeNames)
        {
            if (m_in.Accept(name))
                return scalar;
        }
        return std::nullopt;
    }

    Scalar ExpectScalar()
    {
        const auto scalar = AcceptScalar();
        // The dereference below relies on Fail throwing.
        if (!scalar)
            m_in.Fail("expected a type");
        return *scalar;
    }

    /// A call as a statement or between backquotes: `name word "text" $variable (expression)`, or `name(a, b)`.
    Tree Command()
    {
        Tree call = CallOf(m_in.ReadName());
        // `f (1 + 2) 3` passes two arguments, 3 and 3: the list comes from the parentheses, and
        // the loop below adds the rest.
        if (m_in.Accept("("))
            call.children = List(")");
        // Inside backquotes a backquote ends the command; outside them it begins an argument that
        // is itself a command.
        while (!m_in.AtEnd() && m_in.Peek() != ';' && !(m_inBackquotes && m_in.Peek() == '`'))
        {
            // Operators have no meaning between arguments: `f $a + 1` passes three, with "+" as a
            // word, whereas `f ($a + 1)` passes the sum.
            if (m_in.Peek() == '$')
                call.children.push_back(Variable());
            else if (std::string_view("\"(`{").find(m_in.Peek()) != std::string_view::npos)
                call.children.push_back(Primary());
            else
                call.children.push_back(Literal(WordValue(m_in.ReadWord())));
        }
        return call;
    }

    // `catch` needs its own kind because its argument must be evaluated inside the try block, not
    // before a call.
    static Tree CallOf(const std::string& name) { return Make(name == "catch" ? Kind::kCatch : Kind::kCall, name); }

    Tree Expression()
    {
        const NestingGuard guard(m_depth);
        Tree left = Binary(0);
        if (m_in.Accept("?"))
        {
            Tree then = Expression();
            m_in.Expect(":");
            // Both branches are full expressions, so `$a ? 1 : $b ? 2 : 3` groups to the right.
            return Make(Kind::kConditional, {}, std::move(left), std::move(then), Expression());
        }
        for (const std::string_view symbol : kAssignments)
        {
            // Dropping the final "=" leaves the operator to apply, "+" for "+=", and an empty text
            // for plain assignment. The value is again an Expression, so `$a = $b = 2` sets $b
            // first.
            if (m_in.Accept(symbol))
                return Make(Kind::kAssign, symbol.substr(0, symbol.size() - 1), RequireVariable(std::move(left)),
                            Expression());
        }
        return left;
    }

    Tree Binary(std::size_t level)
    {
        if (level == std::size(kBinaryOperators))
            return Unary();
        // Operands are read one level tighter, and the loop gathers equals from the left: `10 - 4
        // - 3` becomes (10 - 4) - 3, which is 3, while in `1 + 2 * 3` the product is read whole as
        // the right operand.
        Tree left = Binary(level + 1);
        while (!m_in.AtEnd() && std::ranges::count(kBinaryOperators[level], m_in.PeekSymbol()) != 0)
        {
            const std::string_view symbol = m_in.PeekSymbol();
            m_in.Expect(symbol);
            left = Make(Kind::kBinary, symbol, std::move(left), Binary(level + 1));
        }
        return left;
    }

    Tree Unary()
    {
        const NestingGuard guard(m_depth);
        // Neither `!` nor a leading minus has a kind of its own: `!$a` becomes `$a ? 0 : 1`, and
        // `-$a` becomes `0 - $a`.
        if (m_in.Accept("!"))
            return Make(Kind::kConditional, {}, Unary(), Literal(0), Literal(1));
        if (m_in.Accept("-"))
            return Make(Kind::kBinary, "-", Literal(0), Unary());
        // `++$i` is the same tree as `$i += 1`, and `--$i` adds -1, so both yield the new value.
        // The postfix forms below get their own kind because they yield the old one.
        if (const int step = AcceptStep())
            return Make(Kind::kAssign, "+", Variable(), Literal(step));
        Tree operand = Primary();
        if (const int step = AcceptStep())
            return Make(Kind::kPostIncrement, "+", RequireVariable(std::move(operand)), Literal(step));
        return operand;
    }

    // Zero can mean that there is no step, since a real one is 1 or -1.
    int AcceptStep()
    {
        if (m_in.Accept("++"))
            return 1;
        return m_in.Accept("--") ? -1 : 0;
    }

    Tree Primary()
    {
        switch (m_in.Peek())
        {
        case '$':
            return Variable();
        case '"':
            return Literal(m_in.ReadString());
        case '(':
            return CastOrParenthesised();
        case '`':
            return Backquoted();
        case '{':
            return ArrayLiteral();
        default:
            // Number also receives whatever fits no other case, and reports it as a missing
            // expression.
            return m_in.PeekName().empty() ? Number() : ConstantOrCall();
        }
    }

    Tree Variable()
    {
        Tree variable = Make(Kind::kVariable, m_in.ReadVariable());
        if (m_in.Accept("["))
        {
            variable.children.push_back(Expression());
            m_in.Expect("]");
        }
        return variable;
    }

    Tree Parenthesised()
    {
        m_in.Expect("(");
        Tree inner = Expression();
        m_in.Expect(")");
        return inner;
    }

    Tree CastOrParenthesised()
    {
        // A copy of the scanner serves as a bookmark: a cast shows only after the parenthesis, and
        // if no type follows, reading starts again before it.
        const Scanner start = m_in;
        m_in.Expect("(");
        const auto scalar = AcceptScalar();
        if (!scalar)
        {
            m_in = start;
            return Parenthesised();
        }
        m_in.Expect(")");
        // Takes only a Unary, so `(int) $x / 2` converts $x and then divides.
        Tree cast = Make(Kind::kCast, {}, Unary());
        cast.type = {*scalar};
        return cast;
    }

    Tree Backquoted()
    {
        m_in.Expect("`");
        // The old state is put back rather than cleared, so that after a nested command in
        // parentheses the outer one still recognises its own closing backquote.
        const bool wasInBackquotes = std::exchange(m_inBackquotes, true);
        Tree call = Command();
        m_inBackquotes = wasInBackquotes;
        m_in.Expect("`");
        return call;
    }

    Tree ArrayLiteral()
    {
        m_in.Expect("{");
        Tree array = Make(Kind::kArray);
        array.children = List("}");
        return array;
    }

    Tree Number()
    {
        const auto number = Value::ParseNumber(m_in.ReadNumber());
        if (!number)
            m_in.Fail("expected an expression");
        return Literal(*number);
    }

    Tree ConstantOrCall()
    {
        // The constants are tried first, so in an expression their names cannot call a procedure.
        for (const auto& [name, value] : kConstants)
        {
            if (m_in.Accept(name))
                return Literal(value);
        }
        Tree call = CallOf(m_in.ReadName());
        m_in.Expect("(");
        call.children = List(")");
        return call;
    }

    /// Expressions between commas, and the closing mark.
    std::vector<Tree> List(std::string_view closing)
    {
        std::vector<Tree> items;
        // The caller has already taken the opening mark. An empty list is accepted, but a trailing
        // comma is not, as an expression must follow it.
        while (!m_in.Accept(closing))
        {
            if (!items.empty())
                m_in.Expect(",");
            items.push_back(Expression());
        }
        return items;
    }

    Tree RequireVariable(Tree tree) const
    {
        // Turns away targets such as the sum in `$a + 1 = 2`, as the interpreter takes a name and
        // an index from this tree.
        if (tree.kind != Kind::kVariable)
            m_in.Fail("only a variable can be given a value");
        return tree;
    }

    Scanner m_in;
    int m_depth = 0;
    bool m_inBackquotes = false;
};

} // namespace

Tree Parse(std::string_view script)
{
    return Parser(script).Script();
}

NestingGuard::NestingGuard(int& depth) : m_depth(depth)
{
    // Throws before counting, because the destructor does not run for an object whose constructor
    // threw; counting first would leave the depth one too high after a caught Error.
    if (m_depth == kMaxNesting)
        throw Error("The script is nested too deeply.");
    ++m_depth;
}

} // namespace host::mel
