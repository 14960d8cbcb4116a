/*
 * Hangs lights and render volumes under one transform below "stage", which has to exist before
 * this runs.
 */
#include "sample/Families.h"

#include <host/Shading.h>

namespace host::sample
{

void AddLights()
{
    Node& rig = AddTransform("lights", &GetNode("stage")).Set("translate", {0, 6, 0});
    AddShape("ambientLight", "fill", &rig).Set("intensity", 0.2);
    AddShape("areaLight", "softbox", &rig);
    // Colour belongs to the light's shape and rotation to its transform, so the chain moves up
    // through ParentOf between the two Set calls.
    ParentOf(AddShape("directionalLight", "sun", &rig).Set("color", {1, 0.9, 0.7})).Set("rotate", Degrees(-60, 30, 0));
    AddShape("spotLight", "key", &rig).Set("barnDoors", true).Set("useDepthMapShadows", true);
    // Indexing ends the chain with a plug, which is keyed from 1 down to 0.5.
    Animate(AddShape("pointLight", "bulb", &rig).Set("decayRate", 2)["intensity"], {{1, 1}, {24, 0.5}});

    Node& haze = AddShape("volumeLight", "haze", &rig);
    AddRampEntry(haze["colorRange"], 0, {0, 0, 0});
    AddRampEntry(haze["colorRange"], 1, {1, 1, 1}, MRampAttribute::kSpline);
    AddRampEntry(haze["penumbra"], 0, 1.0);

    Animate(AddShape("renderSphere", "bubble", &rig)["radius"], {{1, 1}, {24, 2}});
    AddShape("renderBox", "fogBank", &rig).Set("sizeX", 4);
    AddShape("renderCone", "beam", &rig).Set("coneCap", 3);
}

} // namespace host::sample
