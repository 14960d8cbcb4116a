#pragma once

// What the exporter says to Maya's user and to MEL.

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <string>
#include <string_view>

namespace ZVK
{

inline std::string ToString(const MString& text)
{
    return text.asChar();
}

void ShowError(const std::string& text);
void ShowWarning(const std::string& text);

/// True for success. A failure is shown as an error with the status's own text.
bool Check(const MStatus& status);

/// Runs MEL with display and undo off.
MStatus RunMel(const std::string& command);

/// The text as a MEL string literal, its quotes included.
std::string QuoteForMel(std::string_view text);

} // namespace ZVK
