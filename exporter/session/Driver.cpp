// The order of a file's chunks.

#include "output/LineWriters.h"
#include "scene/RestPose.h"
#include "session/ExportSession.h"
#include "session/OutputFiles.h"
#include "session/Version.h"
#include "support/Graph.h"
#include "support/Messages.h"
#include "writers/AnimCycle.h"
#include "writers/Collections.h"
#include "writers/CustomNodes.h"
#include "writers/Declarations.h"
#include "writers/IkChains.h"
#include "writers/Materials.h"
#include "writers/TakeChunk.h"
#include "writers/Transforms.h"

#include <maya/MFileIO.h>
#include <maya/MGlobal.h>

#include <algorithm>

namespace ZVK
{
namespace
{

// Pads one digit with a zero, 7 to "07", and leaves 12 as it is.
std::string TwoDigits(u32 value)
{
    return (value < 10 ? "0" : "") + NumberToString(value);
}

std::string ApplicationName()
{
    MString version;
    MGlobal::executeCommand("about -v", version);
    return "maya" + ToString(version);
}

/// A reader drops a chunk whose keyword is not declared, and two stages write nodes whose definition collection may not
/// have looked up.
std::set<const NewNodeDef*> DefinitionsToDeclare(const ExportContext& context)
{
    // Each base must be the one that the writing stage passes on: WriteOtherTexture writes
    // textures with kShape, and WriteDependencyNode writes the scene's nodes with kNone.
    const std::pair<NodeBase, std::vector<MObject>> candidates[] = {
        {NodeBase::kShape, context.CollectTextures()},
        {NodeBase::kNone, SceneNodes()},
    };
    // Being a set, it keeps a definition once, however many nodes use it.
    std::set<const NewNodeDef*> definitions = context.GetUsedNewNodeDefs();
    for (const auto& [base, nodes] : candidates)
    {
        for (const MObject& node : nodes)
        {
            if (const NewNodeDef* def = FindNewNodeDef(node, base))
                definitions.insert(def);
        }
    }
    return definitions;
}

} // namespace

bool ExportSession::ExportToFile(const std::string& path)
{
    ExportStream out(path);
    if (!out.IsGood())
    {
        ShowError("Could not open output file " + path);
        return false;
    }
    // The stream is closed even after a failed stage, and before the conversion, which reads the
    // file back by its path and needs all of it on disk.
    const bool written = WriteChunks(out, SidePath(path));
    if (!out.Close())
    {
        ShowError("Could not write output file " + path);
        return false;
    }
    // A failed stage skips the conversion, so the text written so far stays.
    return written && (m_options.ascii || ConvertToBinary(path));
}

bool ExportSession::WriteChunks(ExportStream& out, const std::string& sidePath)
{
    // One session can write several files from the same context, so each file starts by dropping
    // what the context noted of the last one's chunks.
    m_context.ForgetChunks();
    out << "|ZVK_00" << m_options.version << "A#MAYA#" << GetShortVersionString() << "|\n";
    WriteInfoChunk(out, sidePath);
    // The declarations come ahead of the stages below, whose chunks use the declared keywords.
    WriteCustomNodeDecls(out, DefinitionsToDeclare(m_context));
    if (!WriteShading(out, sidePath) || !WriteAtRest(out) || !WriteRelations(out))
        return false;
    // The chunks up to here are static. Time moves to frame 0 whether or not takes follow; the
    // session puts the user's time back when it ends.
    MGlobal::viewFrame(0.0);
    if (m_options.anim && !WriteTakes(out))
        return false;
    out << '\n';
    return true;
}

void ExportSession::WriteInfoChunk(ExportStream& out, const std::string& sidePath) const
{
    const ScopedBlock chunk(out, "INFO", "info");
    WriteStringLine(out, "user", GetLoginName());
    WriteStringLine(out, "host", GetMachineName());
    WriteStringLine(out, "texture_file", m_context.CollectFileTextures().empty() ? "none" : sidePath);
    WriteLine(out, "format_version", "ZVK_00" + NumberToString(m_options.version) + 'A');
    WriteLine(out, "send_bug_reports_to", GetSupportAddress());
    WriteStringLine(out, "application", ApplicationName());
    WriteStringLine(out, "original_file", ToString(MFileIO::currentFile()));
    const ZDate now;
    out << "\tdate " << now.day << '/' << now.month << '/' << now.year << '\n';
    // Only minutes and seconds are padded: five past nine and seven seconds gives "9.05:07".
    out << "\ttime " << now.hour << '.' << TwoDigits(now.minute) << ':' << TwoDigits(now.second) << '\n';
}

/// Textures, shaders and materials.
bool ExportSession::WriteShading(ExportStream& out, const std::string& sidePath)
{
    // Here and in WriteRelations, a stage whose option is off counts as done, and the first
    // failure keeps the later stages from running.
    if (m_options.textures && !WriteTextureFile(out, sidePath))
        return false;
    if (m_options.shaders && !ExportCustomNodes(out))
        return false;
    return !m_options.material || ExportMaterials(out);
}

/// Shapes and transforms, as they are before anything moves or deforms them.
bool ExportSession::WriteAtRest(ExportStream& out)
{
    // Poses are read afresh three times: at rest for the shapes, again for the transforms, and
    // once more after the inner block has ended the rest pose. The last call also runs after a
    // failure, so that later stages do not work with poses taken at rest.
    FramePoses& poses = m_context.GetPoses();
    bool written = false;
    {
        const RestPose restPose;
        poses.BeginFrame(false);
        written = WriteGeometry(out);
        // A joint's chunk may bake its orients, which the shapes' placement read as they were.
        poses.BeginFrame(false);
        written = written && ExportTransforms(out, m_context);
    }
    // The scene is no longer at rest.
    poses.BeginFrame(false);
    return written;
}

/// What acts on shapes and transforms, or groups them.
bool ExportSession::WriteRelations(ExportStream& out)
{
    if (m_options.ik && !ExportIkChains(out))
        return false;
    // These two have no switch for the whole stage; the rows of the deformer table name no option
    // either.
    if (!WriteDeformers(out) || !WriteDependencyNodes(out))
        return false;
    if (m_options.layers && !ExportDisplayLayers(out))
        return false;
    if (m_options.renderLayers && !ExportRenderLayers(out))
        return false;
    return !m_options.sets || ExportObjectSets(out);
}

bool ExportSession::WriteTakes(ExportStream& out) const
{
    // Version 3 has no ANIMATION_TAKE.
    if (m_options.newAnims && m_options.version <= 3)
        return true;
    // Both writers share one signature, so the choice is made once for all takes. Version 3 gets
    // here only with newAnims off and then writes cycles. Takes go out in list order up to the
    // first failure, and an empty list succeeds.
    const auto write = m_options.newAnims ? WriteAnimationTake : WriteAnimCycle;
    return std::ranges::all_of(GetTakeList(), [&](const AnimationTake& take) { return write(out, take); });
}

} // namespace ZVK
