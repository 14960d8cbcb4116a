#pragma once

#include "mel/Value.h"

#include <functional>
#include <unordered_map>

namespace host::mel
{

struct Tree;

using Arguments = std::vector<Value>;
/// Fails by throwing `Error`.
using Command = std::function<Value(const Arguments&)>;
using CommandTable = std::unordered_map<std::string, Command>;

/// Runs MEL, and keeps what outlives one script: global variables and procedures. It knows the language with `size`,
/// `clear` and `catch`, and looks every other command up in a table, which may change while it lives.
class Interpreter
{
public:
    explicit Interpreter(const CommandTable& commands) : m_commands(commands) {}

    /// The value of the last statement. Throws `Error`; a script with a syntax error does not run at all.
    /// A command may call this again: every script starts at the top level, where all variables are global.
    Value Run(std::string_view script);

private:
    class Frame;
    using Variables = std::unordered_map<std::string, std::shared_ptr<Value>>;

    Value Call(const std::string& name, const Arguments& arguments);

    const CommandTable& m_commands;
    Variables m_globals;
    std::unordered_map<std::string, std::shared_ptr<const Tree>> m_procedures;
    int m_depth = 0;
};

} // namespace host::mel
