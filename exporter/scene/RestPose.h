#pragma once

#include <maya/MObject.h>

#include <vector>

namespace ZVK
{

/// Always true.
bool DisableIkSolvers();
bool EnableIkSolvers();

/// Constraints, expressions and dynamics.
void DisableEvaluationStates();
void EnableEvaluationStates();

/// Holds the scene at rest while it lives: no IK, constraints, dynamics or deformers, and the joints in their bind
/// pose. The tweak nodes stay, as they hold the shapes' own point tweaks. With "-fbxskinfix" the joints and skin
/// clusters are left alone. The pose, and the joints' being selected, outlast it.
class RestPose
{
public:
    RestPose();
    RestPose(const RestPose&) = delete;
    RestPose& operator=(const RestPose&) = delete;
    ~RestPose();

private:
    struct SavedEnvelope
    {
        MObject node;
        float envelope = 0;
    };

    void DisableDeformerEnvelopes();
    void RestoreDeformerEnvelopes();

    std::vector<SavedEnvelope> m_envelopes;
};

} // namespace ZVK
