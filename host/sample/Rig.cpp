/*
 * Builds a three-joint leg with an IK handle, then transforms that are constrained to it and to
 * other shapes, all under one "rig" transform. The leg comes first because the constraints find
 * its hip and ankle by name. "stage", "bodyShape" and "ropeShape" must already be in the scene.
 */
#include "sample/Families.h"

#include <host/Rigging.h>

namespace host::sample
{
namespace
{

void AddLeg(Node& rig)
{
    // The turn of -90 degrees about Z points the hip's X axis down, so the knee's offset of 4
    // along X puts it at height 9 - 4 = 5. The knee's 10 degree bend then leaves the ankle near
    // height 1, where the handle is placed.
    Node& hip = AddJoint("rigHip", &rig).Set("translate", {0, 9, 0}).Set("jointOrient", Degrees(0, 0, -90));
    Node& knee = AddJoint("rigKnee", &hip).Set("translate", {4, 0, 0}).Set("jointOrient", Degrees(0, 10, 0));
    Node& ankle = AddJoint("rigAnkle", &knee).Set("translate", {4, 0, 0}).Set("rotateOrder", MEulerRotation::kZXY);
    Animate(hip["rotateY"], {{1, 0}, {12, Degrees(-30)}, {24, 0}});
    Animate(knee["rotateY"], {{1, 0}, {12, Degrees(60)}, {24, 0}});
    RecordBindPose();

    Node& handle = AddIkHandle("rigLeg", hip, ankle, &rig).Set("translate", {0, 1, 0});
    AddPoleVector("rigLegPole", handle, AddTransform("rigKneeAim", &rig).Set("translate", {0, 5, 4}));
}

/// A constraint, and a transform of its own for it to act on.
Node& AddFollower(const std::string& type, const std::string& name, Node& target, Node& rig)
{
    // The name "escort" gives a transform "escort" and a constraint "escortConstraint". The
    // constraint is returned, so a caller's Set acts on it and not on the transform.
    Node& constraint = AddConstraint(type, name + "Constraint", AddTransform(name, &rig));
    AddTarget(constraint, target);
    return constraint;
}

void AddConstraints(Node& rig)
{
    Node& hip = GetNode("rigHip");
    Node& ankle = GetNode("rigAnkle");

    Node& point = AddFollower("pointConstraint", "escort", hip, rig).Set("offset", {0, 1, 0});
    // The ankle joins the hip as a second target, and what AddTarget returns for it is keyed from
    // 0 to 1.
    Animate(AddTarget(point, ankle, 0), {{1, 0}, {24, 1}});

    AddFollower("aimConstraint", "pointer", ankle, rig).Set("offset", Degrees(0, 90, 0));
    AddFollower("lookAt", "watcher", ankle, rig).Set("distanceBetween", 6);
    AddFollower("orientConstraint", "compass", hip, rig);
    AddFollower("parentConstraint", "holster", hip, rig);
    AddFollower("scaleConstraint", "twin", hip, rig).Set("offset", {2, 2, 2});
    AddFollower("geometryConstraint", "badge", GetNode("bodyShape"), rig);
    AddFollower("normalConstraint", "bristle", GetNode("bodyShape"), rig);
    AddFollower("tangentConstraint", "bead", GetNode("ropeShape"), rig);
}

} // namespace

void AddRig()
{
    Node& rig = AddTransform("rig", &GetNode("stage")).Set("translate", {6, 0, 0});
    AddLeg(rig);
    AddConstraints(rig);
}

} // namespace host::sample
