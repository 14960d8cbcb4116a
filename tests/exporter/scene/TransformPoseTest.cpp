/*
 * Checks that `ComposeLocal` gives the local matrix that the library composes from a file holding
 * the same pose. The text of the file is put together here by hand, field by field, so the check
 * does not lean on the exporter's own writers. Each round writes a parent and its child, loads
 * them, and compares the sixteen elements of the child's matrix, for two versions, six kinds of
 * pose and six rotation orders.
 */
#include "scene/TransformPose.h"

#include "exporter/ExportFixture.h"
#include "scene/ExportOptions.h"

#include <ZVK/model/Model.h>
#include <ZVK/nodes/transform/Bone.h>

#include <maya/MEulerRotation.h>

#include <cstdio>

namespace ZVK
{
namespace
{

// Nine significant digits bring back a float exactly. The blank goes before each number but the
// first, so {0.5, -1, 2} gives "0.5 -1 2".
std::string Numbers(std::initializer_list<double> numbers)
{
    std::string text;
    for (const double number : numbers)
    {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.9g", number);
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

std::string Line(const char* key, const MVector& vector)
{
    return std::string("\t") + key + ' ' + Numbers({vector.x, vector.y, vector.z}) + '\n';
}

std::string Line(const char* key, const MQuaternion& quaternion)
{
    return std::string("\t") + key + ' ' + Numbers({quaternion.x, quaternion.y, quaternion.z, quaternion.w}) + '\n';
}

/// The chunk that a reader of the version takes the pose from, with the fields that the version has.
std::string PoseChunk(const char* name, u32 id, const TransformPose& pose, bool isJoint, u32 version, u32 parent,
                      u32 child)
{
    std::string text = std::string(isJoint ? "JOINT " : "BONE ") + name + "\n{\n\tid " + std::to_string(id) + '\n';
    text += "\tvisible 1\n" + Line("scale_pivot", pose.scalePivot) + Line("rotate_pivot", pose.rotatePivot);
    text += "\tmin_bound 0 0 0\n\tmax_bound 0 0 0\n" + Line("scale", pose.scale) + Line("translate", pose.translate);
    text += Line("rotation_orient", pose.rotationOrient) + Line("rotation", pose.rotation);
    text += Line("joint_orient", pose.jointOrient) + "\tbind_pose_matrix\n";
    for (const char* row : {"1 0 0 0", "0 1 0 0", "0 0 1 0", "0 0 0 1"})
        text += std::string("\t\t") + row + '\n';
    if (version > 3)
    {
        text += "\trotation_order xyz\n\tinherits_transform 1\n" + Line("shearing", pose.shear);
        text += Line("rotate_pivot_translate", pose.rotatePivotTranslate);
        text += Line("scale_pivot_translate", pose.scalePivotTranslate);
        // Nine lines, from `translate_limit_x` to `scale_limit_z`, each open at both ends so that
        // no limit can alter the pose.
        for (const std::string channel : {"translate", "rotate", "scale"})
            for (const char axis : {'x', 'y', 'z'})
                text += '\t' + channel + "_limit_" + axis + " -INF +INF\n";
    }
    text += "\tparent " + std::to_string(parent) + '\n';
    // An id of 0 stands for no child. With the child 2 the count 1 comes first and the id follows
    // on a line of its own.
    text += child ? "\tchild_joints 1\n\t\t" + std::to_string(child) + " \n" : std::string("\tchild_joints 0\n");
    text += "\tINSTANCE_LIST\n\t{\n\t}\n";
    if (isJoint && version > 3)
        text += "\tsegment_scale_compensate " + std::string(pose.compensates ? "1" : "0") + '\n';
    return text + "}\n";
}

class ComposedLocal : public ExportFixture
{
};

// The exporter places each transform through the local matrix that it expects the library to compose from the file.
// Should either composition change, this fails until the other follows.
TEST_F(ComposedLocal, IsTheLibrarysForEveryPartOfAPose)
{
    struct Case
    {
        bool isJoint = false;
        bool compensates = true;
        MVector parentScale;
    };
    // The uneven scale shows a mix-up of axes, the 0 catches a compensation that divides by the
    // parent's scale, and the -1 mirrors. `compensates` reaches the pose of a joint alone, so its
    // value in the two other cases has no effect.
    const Case cases[] = {
        {false, true, {1.5, 0.5, 2}}, {true, true, {1.5, 0.5, 2}}, {true, false, {1.5, 0.5, 2}},
        {true, true, {2, 0, 0.5}},    {true, true, {1, 1, 1}},     {false, true, {-1, 1, 1}},
    };
    ExportOptions options;
    const CurrentOptions current(options);
    for (const u32 version : {3U, 4U})
    {
        // `ComposeLocal` takes no version as an argument, so the options have to name the same one
        // as the text of the file.
        options.version = version;
        for (const Case& each : cases)
        {
            // The order changes which quaternion the three angles give. The file holds that
            // quaternion, so its `rotation_order` can stay xyz throughout.
            for (int order = MEulerRotation::kXYZ; order <= MEulerRotation::kZYX; ++order)
            {
                TransformPose parent;
                parent.scale = each.parentScale;
                parent.translate = {0.5, -1, 2};
                TransformPose pose;
                pose.translate = {1, 2, -3};
                pose.scale = {1.25, -0.75, 2};
                pose.rotation =
                    MEulerRotation({0.3, -1.1, 2.4}, static_cast<MEulerRotation::RotationOrder>(order)).asQuaternion();
                pose.rotationOrient = MEulerRotation({0.2, 0.1, -0.4}).asQuaternion();
                if (each.isJoint)
                {
                    pose.jointOrient = MEulerRotation({-0.5, 0.25, 0.6}).asQuaternion();
                    pose.compensates = each.compensates;
                }
                else
                {
                    pose.scalePivot = {0.5, -0.25, 1};
                    pose.rotatePivot = {-1, 0.75, 0.5};
                    pose.scalePivotTranslate = {0.2, 0.1, -0.3};
                    pose.rotatePivotTranslate = {-0.1, 0.4, 0.2};
                    pose.shear = {0.2, -0.1, 0.3};
                }

                // The two chunks name each other: the first has the id 1 and the child 2, the
                // second the id 2 and the parent 1. A parent of 0 marks the top.
                WriteFile("scene.zvk", "|ZVK_00" + std::to_string(version) + "A#0000#00000000|\n" +
                                           PoseChunk("above", 1, parent, each.isJoint, version, 0, 2) +
                                           PoseChunk("posed", 2, pose, each.isJoint, version, 1, 0));
                const auto* bone = dynamic_cast<const ZBone*>(Load().FindNode("posed"));
                ASSERT_NE(bone, nullptr);
                // The parent is passed too, because a joint that compensates for segment scale
                // depends on its parent's scale.
                const MMatrix expected = ComposeLocal(pose, each.isJoint, &parent);
                // Four elements make a row: element 7 is row 1, column 3, and element 12 is row 3,
                // column 0, where Maya keeps the x of a translation.
                for (unsigned i = 0; i < 16; ++i)
                    EXPECT_NEAR(bone->GetLocal().elements[i], expected(i / 4, i % 4), 1e-5)
                        << "version " << version << ", joint " << each.isJoint << ", compensates " << each.compensates
                        << ", parent scale " << each.parentScale.x << ' ' << each.parentScale.y << ' '
                        << each.parentScale.z << ", order " << order << ", element " << i;
            }
        }
    }
}

} // namespace
} // namespace ZVK
