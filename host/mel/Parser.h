#pragma once

#include "mel/Value.h"

namespace host::mel
{

/// One construct of a script with all that it contains. Each kind says what its children are.
struct Tree
{
    enum class Kind
    {
        kLiteral,
        kVariable,      ///< the index, for an element of an array
        kArray,         ///< the elements
        kCall,          ///< the arguments of a procedure or a command
        kCatch,         ///< the expression that may fail
        kCast,          ///< the operand
        kBinary,        ///< left and right; `text` is the operator
        kConditional,   ///< condition, then, else
        kAssign,        ///< the variable and the value; `text` is the operator of "+=" and its like, or empty
        kPostIncrement, ///< the variable and the step
        kDeclare,       ///< the start value, if any
        kDeclareGlobal, ///< as kDeclare
        kSequence,      ///< statements
        kScope,         ///< one statement, whose variables end with it
        kIf,            ///< condition, then, else
        kLoop,          ///< condition, body, step
        kDoWhile,       ///< as kLoop
        kForIn,         ///< the variable, the array, the body
        kBreak,
        kContinue,
        kReturn,    ///< the value, if any
        kProcedure, ///< a kDeclare for each parameter, then the body
    };

    Kind kind = Kind::kSequence;
    std::string text; ///< a name or an operator
    std::vector<Tree> children;
    Type type;   ///< declared, returned or cast to
    Value value; ///< of a literal
};

/// The statements of the script, as one sequence. Throws `Error` at the first syntax error.
Tree Parse(std::string_view script);

/// Counts one level of recursion while it lives, and throws before the stack would run out.
class NestingGuard
{
public:
    explicit NestingGuard(int& depth);
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --m_depth; }

private:
    int& m_depth;
};

} // namespace host::mel
