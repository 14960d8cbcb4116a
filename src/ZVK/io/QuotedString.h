#pragma once

// The strings of extra attributes, for library and exporter alike.

#include <string>
#include <string_view>

namespace ZVK
{

class ZTextReader;

/// The text between double quotes, with backslash escapes that keep it on one line.
std::string QuoteString(std::string_view text);
/// Takes the next line that is not empty, and gives the quoted string on it.
std::string ReadQuotedLine(ZTextReader& in);

} // namespace ZVK
