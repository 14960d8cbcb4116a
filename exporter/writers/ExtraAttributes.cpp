/*
 * Writes a node's attributes and their connections as text. The type of an attribute picks a
 * reader, which turns the plug into a finished string or into nothing, and only a finished string
 * reaches the stream. ExtraAttributesBlock frames this: its constructor opens the first block, the
 * values written leave the connections of their plugs in a list, and its destructor closes the
 * block and writes that list as the second one. The lifetime of the object thus sets the order in
 * the file, and whatever belongs inside the first block must be written while it lives.
 */
#include "writers/ExtraAttributes.h"

#include "output/LineWriters.h"
#include "scene/DynamicAttributes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/Messages.h"

#include <maya/MDoubleArray.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnDoubleArrayData.h>
#include <maya/MFnIntArrayData.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnPointArrayData.h>
#include <maya/MFnStringArrayData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnVectorArrayData.h>
#include <maya/MIntArray.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>
#include <maya/MStringArray.h>
#include <maya/MVectorArray.h>

#include <optional>

namespace ZVK
{

namespace
{

/// A value as it stands in the file; nothing when Maya refused it, which has then been shown.
using ValueText = std::optional<std::string>;

/// A plug of an exported node.
struct ExportedPlug
{
    // 0 stands for a node that is not exported; the name is then empty.
    u32 nodeId = 0;
    std::string name;
};

/// The connections of one element of one attribute.
struct AttrConnection
{
    std::string attribute;
    // The position among the elements written, which may differ from Maya's index; 0 for a single
    // value.
    u32 element = 0;
    ExportedPlug input; ///< id 0 without one
    std::vector<ExportedPlug> outputs;
};

void AppendWord(std::string& line, const std::string& word)
{
    if (!line.empty())
        line += ' ';
    line += word;
}

std::string TextOf(const MString& text)
{
    return QuoteString(text.asChar());
}

// A bool comes here too, by promotion to int.
std::string TextOf(int value)
{
    return NumberToString(value);
}

/// The format holds no doubles.
std::string TextOf(double value)
{
    // A float arrives here promoted to double, and the cast brings it back unchanged.
    return NumberToString(static_cast<float>(value));
}

// The constraint is needed: an open template would match bool and float exactly, win over the
// promotions to int and double, and then fail on point.x. The w of an MPoint is dropped.
template <class Point>
requires std::same_as<Point, MPoint> || std::same_as<Point, MVector> std::string TextOf(const Point& point)
{
    return TextOf(point.x) + ' ' + TextOf(point.y) + ' ' + TextOf(point.z);
}

template <class T>
ValueText ReadScalar(const MPlug& plug)
{
    T value{};
    return Check(plug.getValue(value)) ? ValueText(TextOf(value)) : std::nullopt;
}

// Reads the first kNumChildren children of a compound plug. One refused child discards the whole
// value, since a shorter line would no longer fit its type.
template <class T, unsigned kNumChildren>
ValueText ReadChildren(const MPlug& plug)
{
    std::string line;
    for (unsigned i = 0; i < kNumChildren; ++i)
    {
        MStatus status;
        const MPlug child = plug.child(i, &status);
        const ValueText word = Check(status) ? ReadScalar<T>(child) : std::nullopt;
        if (!word)
            return std::nullopt;
        AppendWord(line, *word);
    }
    return line;
}

// Sixteen numbers, row by row. Maya keeps the translation in the last row, so it comes out as
// numbers 13 to 15.
std::string MatrixText(const MMatrix& matrix)
{
    std::string line;
    for (unsigned row = 0; row < 4; ++row)
    {
        for (unsigned column = 0; column < 4; ++column)
            AppendWord(line, TextOf(matrix(row, column)));
    }
    return line;
}

/// A matrix that was never set is the identity.
ValueText ReadMatrix(const MPlug& plug)
{
    MObject data;
    if (!Check(plug.getValue(data)))
        return std::nullopt;

    MStatus status;
    const MFnMatrixData matrixFn(data, &status);
    // Data that the function set won't accept counts as never set, so it is no error here.
    if (!status)
        return MatrixText(MMatrix());
    const MMatrix matrix = matrixFn.matrix(&status);
    // Only a warning: the attribute keeps its line, with whatever matrix came back.
    if (!status)
        ShowWarning("Unable to extract matrix - may be networked");
    return MatrixText(matrix);
}

// Stricter than ReadMatrix: an element without matrix data is an error, and through ReadElements
// it costs the whole array. The status is carried from step to step, so the first failure is the
// one shown.
ValueText ReadMatrixElement(const MPlug& plug)
{
    MObject data;
    MStatus status = plug.getValue(data);
    MFnMatrixData matrixFn;
    if (status)
        status = matrixFn.setObject(data);
    const MMatrix matrix = status ? matrixFn.matrix(&status) : MMatrix();
    return Check(status) ? ValueText(MatrixText(matrix)) : std::nullopt;
}

// A message has no value. The text is empty rather than absent, because WriteAttrValue drops an
// attribute without text, and its connections with it.
ValueText ReadMessage(const MPlug&)
{
    return "";
}

/// In the order of `AttrType`.
constexpr ValueText (*kValueReaders[])(const MPlug&) = {
    ReadScalar<bool>,
    ReadScalar<int>,
    ReadChildren<int, 2>,
    ReadChildren<int, 3>,
    ReadChildren<int, 4>,
    ReadScalar<float>,
    ReadChildren<float, 2>,
    ReadChildren<float, 3>,
    ReadChildren<float, 4>,
    ReadScalar<MString>,
    ReadChildren<float, 3>,
    ReadMatrix,
    ReadMessage,
};
// Catches a type added without a reader. It can't notice two rows in the wrong order.
static_assert(std::size(kValueReaders) == std::size_t(AttrType::kFirstVector));

// The count, then one line for each element between braces. The tabs fit an attribute line two
// tabs deep, and the last line break is left to the caller.
std::string VectorText(const std::vector<std::string>& elements)
{
    std::string text = NumberToString(elements.size()) + "\n\t\t{\n";
    for (const std::string& element : elements)
        text.append("\t\t\t").append(element).append("\n");
    return text + "\t\t}";
}

ValueText ReadElements(const std::vector<MPlug>& plugs, AttrType type)
{
    // Messages have nothing to list, so their array is the bare count without braces.
    if (type == AttrType::kMessage)
        return NumberToString(plugs.size());

    // The type must be that of an element, not of the array, or the index would run past the
    // table.
    const auto read = type == AttrType::kMatrix ? ReadMatrixElement : kValueReaders[u32(type)];
    std::vector<std::string> elements;
    for (const MPlug& plug : plugs)
    {
        ValueText element = read(plug);
        if (!element)
            return std::nullopt;
        elements.push_back(std::move(*element));
    }
    return VectorText(elements);
}

/// An array that is one value of a plug, rather than a plug for each element. It is empty until it is first set.
template <class FnArrayData>
ValueText ReadArrayData(const MPlug& plug)
{
    MObject data;
    if (!Check(plug.getValue(data)))
        return std::nullopt;
    // Tested before the function set is made, which would refuse null data and lose the attribute.
    // It is written with a count of 0 instead.
    if (data.isNull())
        return VectorText({});

    MStatus status;
    FnArrayData arrayFn(data, &status);
    if (!Check(status))
        return std::nullopt;
    const auto array = arrayFn.array(&status);
    std::vector<std::string> elements(array.length());
    for (unsigned i = 0; i < elements.size(); ++i)
        elements[i] = TextOf(array[i]);
    // The status belongs to the array call above; after a failure the text gathered in between is
    // thrown away.
    return Check(status) ? ValueText(VectorText(elements)) : std::nullopt;
}

struct ArrayData
{
    MFnData::Type dataType = MFnData::kInvalid;
    AttrType type = AttrType::kNone;
    ValueText (*read)(const MPlug&) = nullptr;
};

// Points and vectors both become arrays of three floats, so the type alone doesn't identify a row.
constexpr ArrayData kArrayData[] = {
    {MFnData::kStringArray, VectorOf(AttrType::kString), ReadArrayData<MFnStringArrayData>},
    {MFnData::kDoubleArray, VectorOf(AttrType::kFloat), ReadArrayData<MFnDoubleArrayData>},
    {MFnData::kIntArray, VectorOf(AttrType::kInt), ReadArrayData<MFnIntArrayData>},
    {MFnData::kPointArray, VectorOf(AttrType::kFloat3), ReadArrayData<MFnPointArrayData>},
    {MFnData::kVectorArray, VectorOf(AttrType::kFloat3), ReadArrayData<MFnVectorArrayData>},
};

// Data type and attribute type must both match. Null sends the caller on to reading the array
// element by element.
const ArrayData* FindArrayData(const MPlug& plug, AttrType type)
{
    const MFnData::Type dataType = MFnTypedAttribute(plug.attribute()).attrType();
    for (const ArrayData& row : kArrayData)
    {
        if (row.dataType == dataType && row.type == type)
            return &row;
    }
    return nullptr;
}

ExportedPlug Describe(const MPlug& plug)
{
    // The id decides first: without one, no name is made. The fourth argument keeps aliases out,
    // so the name is that of the attribute itself.
    const u32 id = IdForNode(plug.node());
    // The long name with its whole path and every index, without the node's name.
    return {id, id != 0 ? ToString(plug.partialName(false, true, true, false, true, true)) : ""};
}

/// The EXTRA_ATTRIBUTES block of one node while it lives; the CONNECTIONS block follows when it ends. Both stand one
/// tab deep, whatever the depth of the chunk.
class ExtraAttributesBlock
{
public:
    ExtraAttributesBlock(ExportStream& out, const MObject& node) : m_out(out), m_node(node)
    {
        m_out << "\tEXTRA_ATTRIBUTES\n\t{\n";
    }
    // A copy would close the block a second time when it ended.
    ExtraAttributesBlock(const ExtraAttributesBlock&) = delete;
    ExtraAttributesBlock& operator=(const ExtraAttributesBlock&) = delete;

    // The connections had to wait until here, as their block follows the attributes and can't
    // stand among them. Without any, no second block is written.
    ~ExtraAttributesBlock()
    {
        m_out << "\t}\n";
        if (m_connections.empty())
            return;
        m_out << "\tCONNECTIONS\n\t{\n";
        for (const AttrConnection& connection : m_connections)
            WriteAttrConnection(connection);
        m_out << "\t}\n";
    }

    // May be called repeatedly for one block; the attributes simply follow each other.
    void WriteAttrs(const std::vector<AttrDef>& attributes)
    {
        for (const AttrDef& attribute : attributes)
        {
            if (attribute.type != AttrType::kNone)
                WriteAttrValue(attribute);
        }
    }

private:
    // Every early return comes before the first output, so an attribute is written whole or not at
    // all, and one left out adds no connections.
    void WriteAttrValue(const AttrDef& attribute)
    {
        MStatus status;
        const MPlug plug = m_node.findPlug(attribute.name.c_str(), &status);
        if (!Check(status))
            return;

        // Stays empty for array data, which is one plug without elements, so no connections are
        // collected for it.
        std::vector<MPlug> elements;
        ValueText value;
        if (!IsVector(attribute.type))
        {
            elements = {plug};
            value = kValueReaders[u32(attribute.type)](plug);
        }
        else if (const ArrayData* arrayData = FindArrayData(plug, attribute.type))
        {
            value = arrayData->read(plug);
        }
        else
        {
            // The format has no gaps: the elements that exist close up, and their connections with them.
            elements = Elements(plug, &status);
            value = Check(status) ? ReadElements(elements, ElementOf(attribute.type)) : std::nullopt;
        }
        if (!value)
            return;

        m_out << "\t\t" << attribute.name << ' ' << AttributeTypeName(attribute.type) << ' ' << *value << '\n';
        // Counts positions: elements 0, 2 and 5 in Maya are listed here as 0, 1 and 2, matching
        // the order of their values.
        for (u32 i = 0; i < elements.size() && ElementOf(attribute.type) != AttrType::kString; ++i)
            CollectPlugConnections(attribute.name, elements[i], i);
    }

    /// Connections to nodes that are not exported are left out.
    void CollectPlugConnections(const std::string& attribute, const MPlug& plug, u32 element)
    {
        AttrConnection connection{attribute, element, {}, {}};
        // A plug has at most one incoming connection, so the first source is the only one.
        if (const std::vector<MPlug> sources = ConnectedPlugs(plug, Side::kSource); !sources.empty())
            connection.input = Describe(sources.front());
        for (const MPlug& destination : ConnectedPlugs(plug, Side::kDestination))
        {
            if (ExportedPlug output = Describe(destination); output.nodeId != 0)
                connection.outputs.push_back(std::move(output));
        }
        // Either side is enough for an entry. A source that is not exported leaves the input at id
        // 0 beside any outputs.
        if (connection.input.nodeId != 0 || !connection.outputs.empty())
            m_connections.push_back(std::move(connection));
    }

    // The input line is written even without an input, as id 0 with an empty name, so each entry
    // has the same layout.
    void WriteAttrConnection(const AttrConnection& connection)
    {
        m_out << "\t\tATTR " << connection.attribute << ' ' << connection.element << "\n\t\t{\n";
        m_out << "\t\t\tinput " << connection.input.nodeId << ' ' << connection.input.name << '\n';
        m_out << "\t\t\toutput " << connection.outputs.size() << '\n';
        for (const ExportedPlug& output : connection.outputs)
            m_out << "\t\t\t\t" << output.nodeId << ' ' << output.name << '\n';
        m_out << "\t\t}\n";
    }

    ExportStream& m_out;
    MFnDependencyNode m_node;
    std::vector<AttrConnection> m_connections;
};

} // namespace

void WriteDefExtraAttrs(const NodeTypeDef& def, const MObject& node, ExportStream& out,
                        const ExtraAttributeWriter& callback)
{
    if (def.attributes.empty())
        return;

    ExtraAttributesBlock block(out, node);
    if (GetExportOptions().dynamicAttrs)
        block.WriteAttrs(ListDynamicAttrs(node));
    block.WriteAttrs(def.attributes);
    if (callback)
    {
        // The indent ends with this inner scope, before the block's destructor writes its closing
        // lines.
        const ScopedIndent indent(out);
        callback(out, node);
    }
}

void WriteDynamicExtraAttrs(const MObject& node, ExportStream& out)
{
    // The test comes first because the constructor already writes. The block is a temporary, so it
    // is closed at the end of this statement.
    if (const std::vector<AttrDef> attributes = ListDynamicAttrs(node); !attributes.empty())
        ExtraAttributesBlock(out, node).WriteAttrs(attributes);
}

} // namespace ZVK
