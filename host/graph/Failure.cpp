/*
 * Makes chosen calls fail and counts calls, by name and optionally by node, for code that asks
 * Fails. One failure and one count are held at a time, in globals, and a new request replaces the
 * old.
 */
#include <host/Failure.h>
#include <host/Node.h>

#include <optional>

namespace host
{
namespace
{

struct Failure
{
    std::string call;
    FailureScope scope;
};

std::optional<Failure> g_failure;
Failure g_counted;
unsigned g_count = 0;

bool Covers(const FailureScope& scope, const MObject& subject)
{
    const Node* node = NodeOf(subject);
    // An empty name covers subjects that are not nodes too.
    return scope.node.empty() || (node && node->Name() == scope.node);
}

} // namespace

void FailCall(const std::string& call, const FailureScope& scope)
{
    g_failure = Failure{call, scope};
}

void StopFailing()
{
    g_failure.reset();
}

void CountCalls(const std::string& call, const std::string& node)
{
    g_counted = Failure{call, {node}};
    g_count = 0;
}

unsigned CountedCalls()
{
    return g_count;
}

bool Fails(const char* call, const MObject& subject)
{
    // Counting comes first, so calls that are made to fail count too.
    if (g_counted.call == call && Covers(g_counted.scope, subject))
        ++g_count;
    if (!g_failure || g_failure->call != call || !Covers(g_failure->scope, subject))
        return false;
    if (g_failure->scope.after > 0)
    {
        // With after at 2, two matching calls pass and the third fails.
        --g_failure->scope.after;
        return false;
    }
    if (g_failure->scope.once)
        StopFailing();
    return true;
}

} // namespace host
