#include "types/Families.h"

namespace host
{

using namespace attr;

std::vector<NodeTypeDef> TransformTypes()
{
    const AttributeDef weight = Double("targetWeight", "tw", 1.0);
    const AttributeDef transforms =
        Compound("target", "tg", {Distance3("targetTranslate", "tt"), Matrix("targetParentMatrix", "tpm"), weight})
            .Array();
    const AttributeDef shapes = Compound("target", "tg", {Generic("targetGeometry", "tgm"), weight}).Array();
    const AttributeDef aim = Double3("aimVector", "a", {1, 0, 0});
    const AttributeDef up = Double3("upVector", "u", {0, 1, 0});
    const AttributeDef translate = Distance3("constraintTranslate", "ct");

    return {
        {"joint",
         "transform",
         MFn::kJoint,
         "kJoint",
         {Angle3("jointOrient", "jo"), Bool("segmentScaleCompensate", "ssc", true),
          Double3("inverseScale", "is", {1, 1, 1})}},

        {"constraint", "transform", MFn::kConstraint, "kConstraint", {Matrix("constraintParentInverseMatrix", "cpim")}},
        {"aimConstraint",
         "constraint",
         MFn::kAimConstraint,
         "kAimConstraint",
         {transforms, aim, up, Angle3("offset", "o")}},
        {"lookAt",
         "aimConstraint",
         MFn::kLookAt,
         "kLookAt",
         {Distance("distanceBetween", "db"), Angle("twist", "tws")}},
        {"geometryConstraint", "constraint", MFn::kGeometryConstraint, "kGeometryConstraint", {shapes}},
        {"normalConstraint", "constraint", MFn::kNormalConstraint, "kNormalConstraint", {shapes, aim, up}},
        {"tangentConstraint", "constraint", MFn::kTangentConstraint, "kTangentConstraint", {shapes, aim, up}},
        {"orientConstraint",
         "constraint",
         MFn::kOrientConstraint,
         "kOrientConstraint",
         {transforms, Angle3("offset", "o")}},
        {"pointConstraint",
         "constraint",
         MFn::kPointConstraint,
         "kPointConstraint",
         {transforms, Distance3("offset", "o"), translate}},
        {"poleVectorConstraint",
         "pointConstraint",
         MFn::kPoleVectorConstraint,
         "kPoleVectorConstraint",
         {Matrix("pivotSpace", "ps")}},
        {"parentConstraint", "constraint", MFn::kParentConstraint, "kParentConstraint", {transforms, translate}},
        {"scaleConstraint",
         "constraint",
         MFn::kScaleConstraint,
         "kScaleConstraint",
         {transforms, Double3("offset", "o", {1, 1, 1})}},

        {"ikEffector", "transform", MFn::kIkEffector, "kIkEffector", {Message("handlePath", "hp").Array()}},
        {"ikHandle",
         "transform",
         MFn::kIkHandle,
         "kIkHandle",
         {Message("startJoint", "hsj"), Message("endEffector", "hee"), Message("ikSolver", "hsv"),
          Double3("poleVector", "pv", {0, 0, 1}), Int("priority", "hpr", 1), Double("weight", "hw", 1.0),
          Double("poWeight", "hpo", 1.0), Enum("stickiness", "hs")}},
        {"ikSolver",
         "dependNode",
         MFn::kIkSolver,
         "kIkSolver",
         {Int("maxIterations", "mxi", 100), Double("tolerance", "tol", 1.0e-5)}},

        {"manipulator3D", "transform", MFn::kManipulator3D, "kManipulator3D"},
        {"manipContainer", "manipulator3D", MFn::kManipContainer, "kManipContainer"},
        {"manipulator2D", "transform", MFn::kManipulator2D, "kManipulator2D"},
        {"manip2DContainer", "manipulator2D", MFn::kManip2DContainer, "kManip2DContainer"},
        {"manipulator", "transform", MFn::kManipulator, "kManipulator"},
    };
}

} // namespace host
