/*
 * Stills the scene with MEL commands and by zeroing deformer envelopes, and undoes this when the
 * RestPose goes. Only the envelopes are saved: the IK solvers and evaluation states are not
 * queried beforehand, and the destructor simply switches them on.
 */
#include "scene/RestPose.h"

#include "scene/ExportOptions.h"
#include "support/Graph.h"
#include "support/Messages.h"

#include <maya/MFnGeometryFilter.h>

namespace ZVK
{
namespace
{

constexpr std::string_view kEvaluationStates[] = {"constraint", "expression", "fluid",   "globalstitch",
                                                  "particle",   "rigidbody",  "snapshot"};

void SetEvaluationStates(bool on)
{
    // The seven commands go to MEL as one string, each ended by its own semicolon.
    std::string command;
    for (const std::string_view state : kEvaluationStates)
        command += "setState " + QuoteForMel(state) + (on ? " 1;" : " 0;");
    RunMel(command);
}

} // namespace

bool DisableIkSolvers()
{
    RunMel("ikSystem -e -sol 0;");
    return true;
}

bool EnableIkSolvers()
{
    RunMel("ikSystem -e -sol 1;");
    return true;
}

void DisableEvaluationStates()
{
    SetEvaluationStates(false);
}

void EnableEvaluationStates()
{
    SetEvaluationStates(true);
}

RestPose::RestPose()
{
    DisableIkSolvers();
    // The solvers are already off by now, as IK could pull the joints out of the bind pose again.
    if (!GetExportOptions().fbxSkinFix)
        RunMel("select -r `ls -type joint`; gotoBindPose;");
    DisableEvaluationStates();
    DisableDeformerEnvelopes();
}

RestPose::~RestPose()
{
    RestoreDeformerEnvelopes();
    EnableIkSolvers();
    EnableEvaluationStates();
}

void RestPose::DisableDeformerEnvelopes()
{
    for (MObject& node : SceneNodes(MFn::kGeometryFilt))
    {
        // A tweak node holds the shape's own point tweaks, for which the file has no chunk.
        if (node.hasFn(MFn::kTweak) || (GetExportOptions().fbxSkinFix && node.hasFn(MFn::kSkinClusterFilter)))
            continue;
        MStatus status;
        MFnGeometryFilter deformer(node);
        const float envelope = deformer.envelope(&status);
        // An envelope that cannot be read could not be put back.
        if (!status)
            continue;
        // Kept before it is zeroed, so that an envelope of 0.5 comes back as 0.5 and not as 1.
        m_envelopes.push_back({node, envelope});
        deformer.setEnvelope(0);
    }
}

void RestPose::RestoreDeformerEnvelopes()
{
    for (SavedEnvelope& saved : m_envelopes)
        MFnGeometryFilter(saved.node).setEnvelope(saved.envelope);
}

} // namespace ZVK
