/*
 * Builds the definitions of the node types that mostly descend from transform: joints,
 * constraints, inverse kinematics nodes and manipulators. Constraint rows are put together from a
 * few shared attributes, and a derived row lists just what it adds to its parent. Parents defined
 * in this list stand ahead of their children, as pointConstraint does before poleVectorConstraint.
 */
#include "types/Families.h"

namespace host
{

using namespace attr;

std::vector<NodeTypeDef> TransformTypes()
{
    // Part of both kinds of target below, so each target carries a weight of its own, 1.0 at
    // first.
    const AttributeDef weight = Double("targetWeight", "tw", 1.0);
    // Targets that are transforms: an array in which each element holds a position, a parent
    // matrix and a weight.
    const AttributeDef transforms =
        Compound("target", "tg", {Distance3("targetTranslate", "tt"), Matrix("targetParentMatrix", "tpm"), weight})
            .Array();
    // Targets that are geometry. Long and short name equal those of the transform targets, so a
    // constraint and its ancestors may use one kind or the other, not both.
    const AttributeDef shapes = Compound("target", "tg", {Generic("targetGeometry", "tgm"), weight}).Array();
    // The aim starts along X and the up vector along Y, so the two are at right angles by default.
    const AttributeDef aim = Double3("aimVector", "a", {1, 0, 0});
    const AttributeDef up = Double3("upVector", "u", {0, 1, 0});
    const AttributeDef translate = Distance3("constraintTranslate", "ct");

    // "offset" is not a shared constant because its kind differs by row: angles for aim and
    // orient, distances for point, and factors starting at 1 for scale. The ikSolver row descends
    // from dependNode, not transform; a handle refers to it by a message attribute.
    return {
        Type("joint", "transform", MFn::kJoint, "kJoint",
             {Angle3("jointOrient", "jo"), Bool("segmentScaleCompensate", "ssc", true),
              Double3("inverseScale", "is", {1, 1, 1})}),

        Type("constraint", "transform", MFn::kConstraint, "kConstraint",
             {Matrix("constraintParentInverseMatrix", "cpim")}),
        Type("aimConstraint", "constraint", MFn::kAimConstraint, "kAimConstraint",
             {transforms, aim, up, Angle3("offset", "o")}),
        Type("lookAt", "aimConstraint", MFn::kLookAt, "kLookAt",
             {Distance("distanceBetween", "db"), Angle("twist", "tws")}),
        Type("geometryConstraint", "constraint", MFn::kGeometryConstraint, "kGeometryConstraint", {shapes}),
        Type("normalConstraint", "constraint", MFn::kNormalConstraint, "kNormalConstraint", {shapes, aim, up}),
        Type("tangentConstraint", "constraint", MFn::kTangentConstraint, "kTangentConstraint", {shapes, aim, up}),
        Type("orientConstraint", "constraint", MFn::kOrientConstraint, "kOrientConstraint",
             {transforms, Angle3("offset", "o")}),
        Type("pointConstraint", "constraint", MFn::kPointConstraint, "kPointConstraint",
             {transforms, Distance3("offset", "o"), translate}),
        Type("poleVectorConstraint", "pointConstraint", MFn::kPoleVectorConstraint, "kPoleVectorConstraint",
             {Matrix("pivotSpace", "ps")}),
        Type("parentConstraint", "constraint", MFn::kParentConstraint, "kParentConstraint", {transforms, translate}),
        Type("scaleConstraint", "constraint", MFn::kScaleConstraint, "kScaleConstraint",
             {transforms, Double3("offset", "o", {1, 1, 1})}),

        Type("ikEffector", "transform", MFn::kIkEffector, "kIkEffector", {Message("handlePath", "hp").Array()}),
        Type("ikHandle", "transform", MFn::kIkHandle, "kIkHandle",
             {Message("startJoint", "hsj"), Message("endEffector", "hee"), Message("ikSolver", "hsv"),
              Double3("poleVector", "pv", {0, 0, 1}), Int("priority", "hpr", 1), Double("weight", "hw", 1.0),
              Double("poWeight", "hpo", 1.0), Enum("stickiness", "hs")}),
        Type("ikSolver", "dependNode", MFn::kIkSolver, "kIkSolver",
             {Int("maxIterations", "mxi", 100), Double("tolerance", "tol", 1.0e-5)}),

        Type("manipulator3D", "transform", MFn::kManipulator3D, "kManipulator3D"),
        Type("manipContainer", "manipulator3D", MFn::kManipContainer, "kManipContainer"),
        Type("manipulator2D", "transform", MFn::kManipulator2D, "kManipulator2D"),
        Type("manip2DContainer", "manipulator2D", MFn::kManip2DContainer, "kManip2DContainer"),
        Type("manipulator", "transform", MFn::kManipulator, "kManipulator"),
    };
}

} // namespace host
