#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host
{

enum class Severity
{
    Info,
    Warning,
    Error
};

/// The texts of one severity shown since the scene was reset, in order.
const std::vector<std::string>& Messages(Severity severity);

inline const std::vector<std::string>& Infos()
{
    return Messages(Severity::Info);
}

inline const std::vector<std::string>& Warnings()
{
    return Messages(Severity::Warning);
}

inline const std::vector<std::string>& Errors()
{
    return Messages(Severity::Error);
}

void ClearMessages();

/// Also hands each message to the listener as it is shown. The listener outlasts a reset.
void SetMessageListener(std::function<void(Severity, const std::string&)> listener);

} // namespace host
