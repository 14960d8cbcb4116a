#pragma once

// One line per field: the indentation, the key and the values. Each writer answers whether the stream is good.

#include "output/ExportStream.h"

#include <ZVK/io/QuotedString.h>

#include <array>
#include <span>

class MColor;
class MFloatVector;
class MFnDependencyNode;
class MIntArray;
class MPlug;
class MPoint;
class MVector;

namespace ZVK
{

/// A factor per axis. A writer that is given one replaces its NaNs by 0, in place.
using AxisScale = std::array<float, 3>;

// A NaN is written as 0, except by `WriteFloat2Line`.
bool WriteIntLine(ExportStream& out, std::string_view key, i32 value);
bool WriteFloatLine(ExportStream& out, std::string_view key, float value);
bool WriteFloat2Line(ExportStream& out, std::string_view key, float a, float b);
bool WriteFloat3Line(ExportStream& out, std::string_view key, const MFloatVector& value, AxisScale* scale = nullptr);
/// Rounds to floats.
bool WriteDouble3Line(ExportStream& out, std::string_view key, const MVector& value, AxisScale* scale = nullptr);
/// Without the alpha.
bool WriteColourLine(ExportStream& out, std::string_view key, const MColor& value, AxisScale* scale = nullptr);
/// Between double quotes, as `TextInQuotes` gives the text.
bool WriteStringLine(ExportStream& out, std::string_view key, std::string_view text);
/// Text as it stands between double quotes and as a reader takes it back: such text has no escapes, so a double quote
/// becomes a single one, as the library writes it, and a line end a blank.
std::string TextInQuotes(std::string_view text);
/// The count, two blanks, and the elements.
bool WriteIntArrayLine(ExportStream& out, std::string_view key, const MIntArray& values);

// The items of a list stand one level deeper than the line that announces them.
bool WriteIntItem(ExportStream& out, i32 value);
bool WriteFloatItem(ExportStream& out, float value);
bool WritePointItem(ExportStream& out, const MPoint& point);

/// The word for a value of one of Maya's enumerations. A value beyond the words gets `otherwise`, or else the first.
const char* WordFor(int value, std::span<const char* const> words, const char* otherwise = nullptr);

/// The text between double quotes, escaped as the strings of extra attributes are.
void WriteQuotedString(ExportStream& out, const MString& text);

// An attribute that is missing or cannot be read gives no line, no message, and false.
bool WriteIntPlug(ExportStream& out, std::string_view key, const MFnDependencyNode& node, const char* attribute);
bool WriteFloatPlug(ExportStream& out, std::string_view key, const MPlug& plug, float factor = 1);
bool WriteScaledFloatPlug(ExportStream& out, std::string_view key, const MFnDependencyNode& node, const char* attribute,
                          float factor = 1);
bool WriteStringPlugValue(ExportStream& out, std::string_view key, const MPlug& plug);
bool WriteStringPlug(ExportStream& out, std::string_view key, const MFnDependencyNode& node, const char* attribute);
bool WriteCompoundPlug3(ExportStream& out, std::string_view key, const MPlug& plug, AxisScale* scale = nullptr);
bool WriteNamedCompoundPlug3(ExportStream& out, std::string_view key, const MFnDependencyNode& node,
                             const char* attribute, AxisScale* scale = nullptr);

/// A row of a table of "key from attribute" lines.
struct PlugLine
{
    enum Kind
    {
        kInt,
        kFloat,
        kScaledFloat, ///< times the factor
        kFloat3,
        kScaledFloat3, ///< times the scale
        kString,
    };

    const char* key = "";
    const char* attribute = "";
    Kind kind = kFloat;
};

/// From the given plug, whatever attribute the row names.
bool WritePlugLine(ExportStream& out, const MPlug& plug, const PlugLine& line, float factor = 1,
                   AxisScale* scale = nullptr);

/// Writes every line that can be read, and answers whether that was all of them.
bool WritePlugLines(ExportStream& out, const MFnDependencyNode& node, std::span<const PlugLine> lines, float factor = 1,
                    AxisScale* scale = nullptr);

} // namespace ZVK
