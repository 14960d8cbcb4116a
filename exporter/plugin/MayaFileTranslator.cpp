/*
 * Runs an export that Maya's file dialogue asks for. The writer passes file name, options and
 * selection mode to Export, which marks the export as running, sets an open MEL session's takes
 * and ids aside, and fills and writes a session of its own. Destructors put the MEL state back on
 * every return from Export.
 */
#include "plugin/MayaFileTranslator.h"

#include "plugin/Boundary.h"
#include "plugin/Commands.h"
#include "scene/AnimationTake.h"
#include "session/ExportSession.h"
#include "support/Messages.h"

#include <maya/MDagPath.h>

#include <optional>
#include <utility>

namespace ZVK
{
namespace
{

/// Sets aside, while it lives, what an open MEL session has outside its own object: the takes, and the ids that scripts
/// see.
class SuspendedMelSession
{
public:
    SuspendedMelSession() : m_takes(std::exchange(GetTakeList(), {}))
    {
        // The copy has to precede the clearing below, or the ids would be lost.
        RunMel("global string $g_zvkHeldNNs[]; global int $g_zvkHeldNIDS[];"
               "$g_zvkHeldNNs = $g_NNs; $g_zvkHeldNIDS = $g_NIDS;");
        ClearMelIdArrays();
    }
    SuspendedMelSession(const SuspendedMelSession&) = delete;
    SuspendedMelSession& operator=(const SuspendedMelSession&) = delete;

    ~SuspendedMelSession()
    {
        RunMel("$g_NNs = $g_zvkHeldNNs; $g_NIDS = $g_zvkHeldNIDS; clear $g_zvkHeldNNs; clear $g_zvkHeldNIDS;");
        GetTakeList() = std::move(m_takes);
    }

private:
    std::vector<AnimationTake> m_takes;
};

/// A selected transform brings its shape.
void AddSelection(ExportSession& session)
{
    MSelectionList selection;
    MGlobal::getActiveSelectionList(selection);
    for (unsigned i = 0; i < selection.length(); ++i)
    {
        if (MDagPath path; selection.getDagPath(i, path))
        {
            session.AddNode(path.node());
            MDagPath shape = path;
            // The comparison keeps a selected shape from being added twice. A transform for which
            // extendToShape fails is added alone.
            if (shape.extendToShape() && !(shape == path))
                session.AddNode(shape.node());
        }
        else if (MObject node; selection.getDependNode(i, node))
            session.AddNode(node);
    }
}

bool Export(const std::string& path, ExportOptions options, bool selectionOnly)
{
    // Tested first, so unusable options leave the MEL session's takes and ids untouched.
    if (!options.IsUsable())
        return false;
    const ExportInProgress exporting;
    // Declared after the mark and before the session. Destruction runs backwards, so the session
    // is gone before the takes and ids return, and the export still counts as running meanwhile.
    std::optional<SuspendedMelSession> suspended;
    if (IsMelSessionOpen())
        suspended.emplace();

    ExportSession session(std::move(options));
    if (!selectionOnly)
        return session.ExportAll(path);
    AddSelection(session);
    return session.ExportSelection(path);
}

} // namespace

MStatus MayaFileTranslator::writer(const MFileObject& file, const MString& options, FileAccessMode mode)
{
    return Guarded([&] {
        const bool exported =
            Export(ToString(file.fullName()), ExportOptions(ToString(options)), mode == kExportActiveAccessMode);
        return exported ? MS::kSuccess : MS::kFailure;
    });
}

} // namespace ZVK
