#pragma once

// The strings of extra attributes and the names that end a line, for library and exporter alike.

#include <string>
#include <string_view>

namespace ZVK
{

class ZTextReader;

/// The text between double quotes, with backslash escapes that keep it on one line.
std::string QuoteString(std::string_view text);
/// Takes the next line that is not empty, and gives the quoted string on it.
std::string ReadQuotedLine(ZTextReader& in);

/// A name that ends its line, each character as `InQuotes` gives it. Where blanks at its ends or a line end in it would
/// be lost, it stands between double quotes.
std::string NameEndingALine(std::string_view name);
/// Reads what `NameEndingALine` writes, and the rest of its line.
std::string ReadNameEndingALine(ZTextReader& in);

} // namespace ZVK
