/*
 * Builds the root "stage" and a small chain of transforms below it, which shows a pivot,
 * animation, rotation limits and an added attribute.
 */
#include "sample/Families.h"

#include <host/Builder.h>

namespace host::sample
{

void AddTransforms()
{
    Node& stage = AddTransform("stage");

    Node& turntable = AddTransform("turntable", &stage).Set("translate", {0, 1, 0}).Set("rotatePivot", {0.5, 0, 0});
    Animate(turntable["rotateY"], {{1, 0}, {24, Degrees(90)}});

    Node& arm = AddTransform("arm", &turntable).Set("translate", {2, 0, 0}).Set("rotate", Degrees(0, 0, 30));
    // Assigns the whole list of limits at once. The arm's rotation of 30 degrees lies midway in
    // the allowed range of 0 to 60.
    arm.Edit<Limits>() = {{MFnTransform::kRotateMinZ, 0.0}, {MFnTransform::kRotateMaxZ, Degrees(60)}};

    Node& marker = ParentOf(AddShape("locator", "marker", &arm)).Set("translate", {0, 3, 0});
    marker.Add(attr::String("note")).Set("note", "where the prop goes");
}

} // namespace host::sample
