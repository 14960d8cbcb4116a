/*
 * Puts three particles under a "weather" transform, with an emitter and nine fields attached to
 * them. The transform "stage" must exist already, and the particle shape is made first because the
 * emitter and the fields all take it as an argument. Three attributes are animated: the emitter's
 * rate, the wind's magnitude and the phase of the gusts.
 */
#include "sample/Families.h"

#include <host/Dynamics.h>

namespace host::sample
{

void AddDynamics()
{
    Node& weather = AddTransform("weather", &GetNode("stage"));
    Node& snow = AddShape("particle", "snow", &weather);
    snow.Edit<Points>() = {{0, 8, 0}, {1, 7, 0}, {0, 6, 1}};

    // Stands at height 10, above the highest particle at 8, and points downward.
    Node& cloud = AddEmitter("cloud", snow, &weather).Set("translate", {0, 10, 0}).Set("direction", {0, -1, 0});
    Animate(cloud["rate"], {{1, 0}, {24, 200}});

    Node& wind = AddField("airField", "wind", snow, &weather).Set("speed", 2);
    Animate(wind["magnitude"], {{1, 1}, {12, 4}, {24, 1}});
    Node& gusts = AddField("turbulenceField", "gusts", snow, &weather).Set("frequency", 0.5);
    Animate(gusts["phaseX"], {{1, 0}, {24, 2}});

    AddField("dragField", "friction", snow, &weather).Set("magnitude", 0.1);
    AddField("gravityField", "gravity", snow, &weather).Set("magnitude", 9.8);
    // In Maya maxDistance counts only while useMaxDistance is on, so both are set.
    AddField("newtonField", "magnet", snow, &weather).Set("useMaxDistance", true).Set("maxDistance", 5);
    AddField("radialField", "blast", snow, &weather).Set("attenuation", 1);
    AddField("uniformField", "drift", snow, &weather).Set("direction", {0, 0, 1});
    AddField("vortexField", "whirl", snow, &weather).Set("translate", {3, 0, 0});
    AddField("volumeAxisField", "chimney", snow, &weather).Set("volumeShape", 3).Set("alongAxis", 2);
}

} // namespace host::sample
