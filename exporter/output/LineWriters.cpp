/*
 * Turns values and plugs of Maya's into lines of the export. The plug writers read first and write
 * only if that succeeds, so a failed read leaves no partial line. Vectors and colours meet in one
 * function that scales three components, and tables of rows are worked through by finding each
 * plug by name and choosing the writer by the row's kind.
 */
#include "output/LineWriters.h"

#include "support/Graph.h"

#include <ZVK/io/TextWriter.h>

#include <maya/MColor.h>
#include <maya/MFloatVector.h>
#include <maya/MIntArray.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MVector.h>

#include <algorithm>
#include <cmath>

namespace ZVK
{

namespace
{

// Infinities pass through unchanged; only a NaN is replaced.
template <class T>
T NanAsZero(T value)
{
    return std::isnan(value) ? 0 : value;
}

// Multiplies in the type of the values and rounds to float last. Values 5, 3, 4 with a scale of
// NaN, 2, 1 are written as 0 6 4, and the caller's scale becomes 0, 2, 1. Each component touches
// only its own axis, so the order in which the arguments are evaluated does not matter.
template <class T>
bool WriteTriple(ExportStream& out, std::string_view key, const std::array<T, 3>& values, AxisScale* scale)
{
    const auto component = [&](std::size_t axis) {
        if (!scale)
            return static_cast<float>(NanAsZero(values[axis]));
        (*scale)[axis] = NanAsZero((*scale)[axis]);
        return static_cast<float>(NanAsZero(values[axis]) * (*scale)[axis]);
    };
    return WriteLine(out, key, component(0), component(1), component(2));
}

template <class... Values>
bool WriteItem(ExportStream& out, Values... values)
{
    // The extra tab goes out before the line's own indentation, which looks the same as one more
    // level: at indent 2 the item follows three tabs.
    return WriteLine(out << '\t', values...);
}

bool WriteIntPlugValue(ExportStream& out, std::string_view key, const MPlug& plug)
{
    int value = 0;
    return plug.getValue(value) && WriteIntLine(out, key, value);
}

} // namespace

bool WriteIntLine(ExportStream& out, std::string_view key, i32 value)
{
    return WriteLine(out, key, value);
}

bool WriteFloatLine(ExportStream& out, std::string_view key, float value)
{
    return WriteLine(out, key, NanAsZero(value));
}

bool WriteFloat2Line(ExportStream& out, std::string_view key, float a, float b)
{
    return WriteLine(out, key, a, b);
}

bool WriteFloat3Line(ExportStream& out, std::string_view key, const MFloatVector& value, AxisScale* scale)
{
    return WriteTriple<float>(out, key, {value.x, value.y, value.z}, scale);
}

bool WriteDouble3Line(ExportStream& out, std::string_view key, const MVector& value, AxisScale* scale)
{
    return WriteTriple<double>(out, key, {value.x, value.y, value.z}, scale);
}

bool WriteColourLine(ExportStream& out, std::string_view key, const MColor& value, AxisScale* scale)
{
    return WriteTriple<float>(out, key, {value.r, value.g, value.b}, scale);
}

bool WriteStringLine(ExportStream& out, std::string_view key, std::string_view text)
{
    WriteIndent(out);
    out << key << " \"" << TextInQuotes(text);
    return (out << "\"\n").IsGood();
}

std::string TextInQuotes(std::string_view text)
{
    std::string kept(text.size(), ' ');
    // Each character is replaced by exactly one other, so the length set above always fits.
    std::ranges::transform(text, kept.begin(), [](char c) { return c == '\n' || c == '\r' ? ' ' : InQuotes(c); });
    return kept;
}

bool WriteIntArrayLine(ExportStream& out, std::string_view key, const MIntArray& values)
{
    const unsigned count = values.length();
    WriteIndent(out);
    // Each element brings its own leading blank, which makes two after the count: the values 7 and
    // 8 follow the key as "2", two blanks, "7 8". An empty array gives a count of 0 and one
    // trailing blank.
    out << key << ' ' << count << ' ';
    for (unsigned i = 0; i < count; ++i)
        out << ' ' << values[i];
    return (out << '\n').IsGood();
}

bool WriteIntItem(ExportStream& out, i32 value)
{
    return WriteItem(out, value);
}

bool WriteFloatItem(ExportStream& out, float value)
{
    return WriteItem(out, NanAsZero(value));
}

bool WritePointItem(ExportStream& out, const MPoint& point)
{
    return WriteItem(out, NanAsZero(point.x), NanAsZero(point.y), NanAsZero(point.z));
}

const char* WordFor(int value, std::span<const char* const> words, const char* otherwise)
{
    // The cast turns a negative value into a huge index, so one comparison rejects both ends: with
    // two words, -1 and 2 are both out of range.
    if (const auto index = static_cast<std::size_t>(value); index < words.size())
        return words[index];
    // Without a fallback the list must have at least one word.
    return otherwise ? otherwise : words.front();
}

void WriteQuotedString(ExportStream& out, const MString& text)
{
    out << QuoteString(text.asChar());
}

bool WriteIntPlug(ExportStream& out, std::string_view key, const MFnDependencyNode& node, const char* attribute)
{
    return WriteIntPlugValue(out, key, FindPlug(node, attribute));
}

bool WriteFloatPlug(ExportStream& out, std::string_view key, const MPlug& plug, float factor)
{
    float value = 0;
    return plug.getValue(value) && WriteFloatLine(out, key, value * factor);
}

bool WriteScaledFloatPlug(ExportStream& out, std::string_view key, const MFnDependencyNode& node, const char* attribute,
                          float factor)
{
    return WriteFloatPlug(out, key, FindPlug(node, attribute), factor);
}

bool WriteStringPlugValue(ExportStream& out, std::string_view key, const MPlug& plug)
{
    MString value;
    return plug.getValue(value) && WriteStringLine(out, key, value.asChar());
}

bool WriteStringPlug(ExportStream& out, std::string_view key, const MFnDependencyNode& node, const char* attribute)
{
    return WriteStringPlugValue(out, key, FindPlug(node, attribute));
}

bool WriteCompoundPlug3(ExportStream& out, std::string_view key, const MPlug& plug, AxisScale* scale)
{
    MFloatVector value;
    // The children are read in order and the first failure ends the chain, so the line appears
    // only when all three components are known.
    return plug.child(0).getValue(value.x) && plug.child(1).getValue(value.y) && plug.child(2).getValue(value.z) &&
           WriteFloat3Line(out, key, value, scale);
}

bool WriteNamedCompoundPlug3(ExportStream& out, std::string_view key, const MFnDependencyNode& node,
                             const char* attribute, AxisScale* scale)
{
    return WriteCompoundPlug3(out, key, FindPlug(node, attribute), scale);
}

bool WritePlugLine(ExportStream& out, const MPlug& plug, const PlugLine& line, float factor, AxisScale* scale)
{
    // The factor reaches only the scaled float and the scale only the scaled triple; other kinds
    // ignore both.
    switch (line.kind)
    {
    case PlugLine::kInt:
        return WriteIntPlugValue(out, line.key, plug);
    case PlugLine::kFloat:
        return WriteFloatPlug(out, line.key, plug);
    case PlugLine::kScaledFloat:
        return WriteFloatPlug(out, line.key, plug, factor);
    case PlugLine::kFloat3:
        return WriteCompoundPlug3(out, line.key, plug);
    case PlugLine::kScaledFloat3:
        return WriteCompoundPlug3(out, line.key, plug, scale);
    case PlugLine::kString:
        return WriteStringPlugValue(out, line.key, plug);
    }
    // Reached only by a kind outside the enumeration.
    return false;
}

bool WritePlugLines(ExportStream& out, const MFnDependencyNode& node, std::span<const PlugLine> lines, float factor,
                    AxisScale* scale)
{
    bool complete = true;
    // The writer stands to the left of the and, so it runs for every row. The other way round, the
    // first unreadable attribute would suppress all the lines after it.
    for (const PlugLine& line : lines)
        complete = WritePlugLine(out, FindPlug(node, line.attribute), line, factor, scale) && complete;
    return complete;
}

} // namespace ZVK
