#include "writers/NodeChunk.h"

#include "scene/CustomNodeTypes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/Messages.h"
#include "writers/Declarations.h"
#include "writers/ExtraAttributes.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>

namespace ZVK
{

namespace
{

void EraseAll(std::string& text, const std::string& part)
{
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part))
        text.erase(at, part.size());
}

/// A node that collection has not met gets its id here: the library cannot save a node without one as text.
u32 AcquireChunkId(const MObject& node)
{
    for (const auto key : {FullPathName, PartialPathName, NodeName})
    {
        if (const u32 id = IdForName(key(node)))
            return id;
    }
    const auto key = node.hasFn(MFn::kTransform) ? FullPathName
                     : node.hasFn(MFn::kDagNode) ? PartialPathName
                                                 : NodeName;
    return GetExportContext()->AcquireId(key(node));
}

const NodeTypeDef* FindNodeTypeDef(const MObject& node)
{
    if (const NodeTypeDef* def = FindInheritedNodeDef(node))
        return def;
    if (const NodeTypeDef* def = FindExtendedNodeDef(node))
        return def;
    return FindNewNodeDef(node);
}

bool CloseChunk(ExportStream& out, const MObject& node, const ExtraAttributeWriter& callback)
{
    const NodeTypeDef* def = FindNodeTypeDef(node);
    if (def && def->anim)
        GetExportContext()->AddPendingNode(node);

    if (def && !def->attributes.empty())
    {
        WriteDefExtraAttrs(*def, node, out, callback);
    }
    else if (callback)
    {
        // The writer's own lines are part of the chunk, whether or not a definition adds to them.
        const ScopedBlock block(out, "EXTRA_ATTRIBUTES");
        callback(out, node);
    }
    else if (!def && GetExportOptions().dynamicAttrs)
    {
        WriteDynamicExtraAttrs(node, out);
    }

    IndentOut(out);
    WriteLine(out, '}');
    return true;
}

} // namespace

void WriteChunkIdLine(ExportStream& out, u32 id)
{
    WriteLine(out, "id", id);
    GetExportContext()->NoteChunkId(id);
}

bool WriteNodeHeader(ExportStream& out, const MObject& node, std::string_view keyword)
{
    MStatus status;
    const MFnDependencyNode nodeFn(node, &status);
    if (!Check(status))
        return false;

    MDagPath path;
    const bool isDagNode = node.hasFn(MFn::kDagNode);
    if (isDagNode && !Check(MFnDagNode(node).getPath(path)))
        return false;
    // An instance that has a chunk of its own is named as its path.
    if (const MDagPath* instance = InstancePathOf(node))
        path = *instance;
    std::string name = ToString(isDagNode ? path.partialPathName(&status) : nodeFn.name(&status));
    if (GetExportOptions().stripNamespaces)
        EraseAll(name, ToString(nodeFn.parentNamespace()) + ':');

    const InheritedNodeDef* def = FindInheritedNodeDef(node);
    WriteLine(out, def && IsDeclaredOver(*def, keyword) ? def->header : keyword, name);
    WriteLine(out, '{');
    IndentIn(out);
    if (!Check(status))
        return false;
    WriteChunkIdLine(out, AcquireChunkId(node));
    GetExportContext()->NoteChunk(node, keyword);
    return true;
}

bool WriteNodeFooter(ExportStream& out, const MObject& node)
{
    return CloseChunk(out, node, nullptr);
}

bool WriteNodeFooterWithCallback(ExportStream& out, const MObject& node, const ExtraAttributeWriter& callback)
{
    return CloseChunk(out, node, callback);
}

bool WriteNewNodeData(ExportStream& out, const MObject& node)
{
    const NewNodeDef* def = FindNewNodeDef(node);
    if (!def || def->dataFunc.empty())
        return true;

    const std::string command =
        def->dataFunc + ' ' + QuoteForMel(def->header) + ' ' + QuoteForMel(NodeName(node)) + ';';
    MString lines;
    const MStatus status = MGlobal::executeCommand(command.c_str(), lines, false, false);
    // The procedure may have renamed or moved nodes.
    ScopedPathNames::ForgetCurrent();
    if (!status || lines.length() == 0)
        return true;
    out << lines;
    // What follows begins a line of its own, even after a procedure that forgot the last line end.
    if (lines.asChar()[lines.length() - 1] != '\n')
        out << '\n';
    return true;
}

} // namespace ZVK
