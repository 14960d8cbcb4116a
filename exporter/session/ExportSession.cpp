/*
 * Brackets the export with Maya's state saved and restored, and leads the public entry points to
 * ExportToFile. Each settles the take list and the time first, since the writers read both.
 */
#include "session/ExportSession.h"

#include "scene/AnimationTake.h"
#include "session/OptionFile.h"
#include "support/Messages.h"

#include <maya/MAnimControl.h>
#include <maya/MGlobal.h>

namespace ZVK
{

ExportSession::MayaState::MayaState() : m_time(MAnimControl::currentTime())
{
    DefineMelIdArrays();
    MGlobal::executeCommand("autoKeyframe -q -state", m_autoKeyframe);
    RunMel("autoKeyframe -state false");
}

ExportSession::MayaState::~MayaState()
{
    // An abandoned session must not reach Maya, so nothing is put back.
    if (m_isAbandoned)
        return;
    ClearMelIdArrays();
    RunMel(m_autoKeyframe != 0 ? "autoKeyframe -state 1;" : "autoKeyframe -state 0;");
    MAnimControl::setCurrentTime(m_time);
}

// Members are built in the order of their declaration, so the options are already current when
// LoadUserOptions reads them.
ExportSession::ExportSession(ExportOptions options) : m_options(std::move(options))
{
    LoadUserOptions(m_nodeTypes);
}

bool ExportSession::AddNode(const MObject& node)
{
    const ScopedPathNames names;
    m_context.AddNodeToContext(node);
    return true;
}

bool ExportSession::ExportSelection(const std::string& path)
{
    // Earlier takes must go before ExportAdded appends the default one.
    GetTakeList().clear();
    return ExportAdded(path);
}

bool ExportSession::ExportAll(const std::string& path)
{
    // Nothing of the export renames or moves a node, but for a data procedure of the user's, after which the names are
    // worked out again.
    const ScopedPathNames names;
    GoToSkinFixTime();
    m_context.CollectScene();
    GetTakeList().clear();
    AddDefaultTake();
    return ExportToFile(path);
}

bool ExportSession::ExportAdded(const std::string& path)
{
    const ScopedPathNames names;
    AddDefaultTake();
    GoToSkinFixTime();
    return ExportToFile(path);
}

void ExportSession::GoToSkinFixTime() const
{
    if (m_options.fbxSkinFix)
        MAnimControl::setCurrentTime(MAnimControl::minTime());
}

} // namespace ZVK
