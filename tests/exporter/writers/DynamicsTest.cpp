/*
 * Builds small scenes with particles, fields and emitters, exports them, and compares the ends of
 * their chunks with the expected text. The fixture's members put a scaled group and a particle
 * shape into the scene before a test body runs, so both take part in the ids. A test then adds its
 * own nodes, sets their attributes and calls Export with an option string. Chunk, Text and Load
 * work on the result of the latest export, so the order of these calls matters where a test
 * exports more than once.
 */
#include "exporter/ExportFixture.h"

#include <ZVK/model/Model.h>
#include <ZVK/nodes/dynamics/Emitter.h>
#include <ZVK/nodes/dynamics/Field.h>

#include <host/Dynamics.h>
#include <host/Geometry.h>

#include <limits>

namespace ZVK
{
namespace
{

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class Dynamics : public ExportFixture
{
protected:
    // The factors average (2 + 3 + 4) / 3 = 3, and the expected field distances below rest on that
    // number.
    Node& m_group = AddTransform("group").Set("scale", {2, 3, 4});
    Node& m_particles = AddShape("particle", "snow");
};

TEST_F(Dynamics, EachFieldHasItsLinesWithDistancesAndSpeedsTimesTheAverageScale)
{
    const struct
    {
        // The type also serves as the node's name, so a row can find both its chunk and its loaded
        // node by it.
        std::string type, keyword;
        std::vector<std::pair<const char*, double>> settings;
        std::string lines;
    } cases[] = {
        {"airField",
         "AIR_FIELD",
         {{"speed", 2}, {"inheritVelocity", 0.25}, {"componentOnly", 1}},
         "\tdirection 1 0 0\n\tspeed 6\n\tinherit_velocity 0.25\n\tinherit_rotation 0\n\tcomponent_only 1\n"
         "\tspread 0.5\n\tenable_spread 0\n"},
        {"dragField", "DRAG_FIELD", {{"useDirection", 1}}, "\tdirection 1 0 0\n\tuse_direction 1\n"},
        {"gravityField", "GRAVITY_FIELD", {}, "\tdirection 0 -1 0\n"},
        {"newtonField", "NEWTON_FIELD", {{"minDistance", 2}}, "\tmin_distance 6\n"},
        {"radialField", "RADIAL_FIELD", {{"radialType", 0.5}}, "\tradial_type 0.5\n"},
        {"turbulenceField", "TURBULENCE_FIELD", {{"phaseX", 2}, {"phaseZ", 3}}, "\tfrequency 1\n\tphase 2 0 3\n"},
        {"uniformField", "UNIFORM_FIELD", {{"directionZ", 2}}, "\tdirection 1 0 2\n"},
        {"vortexField", "VORTEX_FIELD", {}, "\taxis 0 1 0\n"},
        {"volumeAxisField",
         "VOLUME_AXIS_FIELD",
         {{"directionalSpeed", 2},
          {"alongAxis", 3},
          {"aroundAxis", 4},
          {"awayFromAxis", 5},
          {"turbulence", 6},
          {"detailTurbulence", 7}},
         "\tdirection 1 0 0\n\tdirectional_speed 2\n\tinvert_attenuation 0\n\tspeed_along_axis 3\n"
         "\tspeed_around_axis 4\n\tspeed_away_from_axis 5\n\tspeed_away_from_center 1\n\tturbulence 6\n"
         "\tturbulence_speed 0.2\n\tturbulence_frequency 1 1 1\n\tturbulence_offset 0 0 0\n\tdetail_turbulence 7\n"},
    };
    // For fields below the group, maxDistance 5 becomes 15, the newtonField's minDistance 2
    // becomes 6 and the airField's speed 2 becomes 6. The speeds of the volumeAxisField are
    // written as set: its directionalSpeed stays 2.
    for (const auto& c : cases)
    {
        Node& field = AddField(c.type, c.type, m_particles, &m_group).Set("maxDistance", 5).Set("applyPerVertex", true);
        // The NaN must come out as the "magnitude 0" of the common lines.
        field.Set("magnitude", std::numeric_limits<double>::quiet_NaN()).Set("attenuation", 2);
        field.Set("volumeShape", 2).Set("volumeOffset", {1, 2, 3});
        for (const auto& [attribute, value] : c.settings)
            field.Set(attribute, value);
    }

    // The leading brace closes the block before the field's own lines. EndsWith can so ignore the
    // head of the chunk and still pin down where the shared lines start.
    const std::string common =
        "\t}\n\tmagnitude 0\n\tattenuation 2\n\tmax_distance 15\n\tuse_max_distance 0\n\tper_vertex 1\n";
    // The offset is written as it was set, without the factor 3 that the distances get.
    const std::string volume = "\tvolume_shape SPHERE\n\tvolume_exclusion 0\n\tvolume_offset 1 2 3\n"
                               "\tvolume_sweep 6.28319\n\tinner_radius 0.5\n";
    Export("-anim=0");
    for (const auto& c : cases)
        EXPECT_THAT(Chunk(c.keyword, c.type), EndsWith(common + volume + c.lines + "}\n"));
    const ZModel& model = Load();
    for (const auto& c : cases)
        EXPECT_NE(dynamic_cast<const ZField*>(model.FindNode(c.type)), nullptr) << c.type;

    // Version 3 has no volume lines, and it keeps just the z part of the phase: 2 0 3 becomes 3.
    // Since frequency must follow the common lines directly, a volume line between them would fail
    // the match.
    Export("-anim=0;-zvk_version=3");
    EXPECT_THAT(Chunk("TURBULENCE_FIELD", "turbulenceField"), EndsWith(common + "\tfrequency 1\n\tphase 3\n}\n"));
    EXPECT_NE(Load().FindNode("turbulenceField"), nullptr);

    // A field is also a transform, so with particles switched off it still appears, as a plain
    // BONE.
    Export("-anim=0;-particles=0");
    EXPECT_THAT(Heads(), Contains("BONE airField"));
}

TEST_F(Dynamics, AnEmitterNamesItsParticlesAndItsSurfaceEvenWhenTheirNamesAreNotUnique)
{
    // A second "snow" makes the short name ambiguous, so the emitter must refer to its particles
    // by id.
    AddShape("particle", "snow", &m_group);
    Node& emitter = AddEmitter("cloud", m_particles, &m_group).Set("maxDistance", 5).Set("speedRandom", 0.25);
    EmitFrom(emitter, AddMesh("roof", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}));

    // Ids go to the five transforms, and then to the shapes.
    const std::string emission = "\t}\n\tshape 6\n\trate 100\n\tmax_distance 5\n\tmin_distance 0\n\tdirection 1 0 0\n"
                                 "\tspread 0\n\tparticle_colour 0.5 0.5 0.5\n";
    // The transforms take the ids 1 to 5, with the roof as 5. The first snow's shape is 6, the
    // second's 7 and the roof's 8, which gives shape 6, emitter_object 8 and emitter_transform 5.
    // The emitter's max_distance stays 5 although it stands below the scaled group.
    Export("-anim=0");
    EXPECT_THAT(Chunk("EMITTER", "cloud"),
                EndsWith(emission +
                         "\temitter_type GEOMETRY\n\temitter_object 8\n\temitter_transform 5\n\tvolume_shape CUBE\n"
                         "\tvolume_offset 0 0 0\n\tvolume_sweep 6.28319\n\tinner_radius 0.5\n\tspeed 1\n"
                         "\tspeed_random 0.25\n\tsize 1\n\tsize_random 0\n\tmass 1\n\tmass_random 0\n\talpha 1\n"
                         "\talpha_random 0\n\thue_offset 0\n\tsaturation_offset 0\n\tluminance_offset 0\n}\n"));
    const ZModel& model = Load();
    const auto* loaded = dynamic_cast<const ZEmitter*>(model.FindNode("cloud"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetEmitterTransform(), model.FindNode("roof"));

    // In version 3 the chunk ends after the particle colour; the lines from emitter_type on are
    // left out.
    Export("-anim=0;-zvk_version=3");
    EXPECT_THAT(Chunk("EMITTER", "cloud"), EndsWith(emission + "}\n"));
}

TEST_F(Dynamics, EnumerationsBecomeWords)
{
    Node& emitter = AddEmitter("cloud", m_particles);
    Node& field = AddField("dragField", "drag", m_particles);
    const struct
    {
        // One number is tried on three enumerations. A field's volumes start with NONE, so 1 is a
        // SPHERE for the emitter but a CUBE for the field, and 5 is past the emitter's list but
        // still a TORUS for the field. Values outside a list, such as -1 and 6, fall back to its
        // first word.
        int value;
        const char *type, *emitterVolume, *fieldVolume;
    } cases[] = {
        {-1, "DIRECTIONAL", "CUBE", "NONE"},   {0, "DIRECTIONAL", "CUBE", "NONE"},  {1, "OMNI", "SPHERE", "CUBE"},
        {2, "GEOMETRY", "CYLINDER", "SPHERE"}, {3, "GEOMETRY", "CONE", "CYLINDER"}, {4, "VOLUME", "TORUS", "CONE"},
        {5, "DIRECTIONAL", "CUBE", "TORUS"},   {6, "DIRECTIONAL", "CUBE", "NONE"},
    };
    for (const auto& c : cases)
    {
        emitter.Set("emitterType", c.value).Set("volumeShape", c.value);
        field.Set("volumeShape", c.value);
        Export("-anim=0");
        EXPECT_EQ(Field(Chunk("EMITTER", "cloud"), "emitter_type"), c.type);
        EXPECT_EQ(Field(Chunk("EMITTER", "cloud"), "volume_shape"), c.emitterVolume);
        EXPECT_EQ(Field(Chunk("DRAG_FIELD", "drag"), "volume_shape"), c.fieldVolume);
    }
}

TEST_F(Dynamics, AnUnreadableNodeOrAnEmitterWithoutParticlesStopsTheExport)
{
    AddEmitter("cloud", m_particles);
    AddField("airField", "wind", m_particles);
    for (const auto& [call, node] : {std::pair("MFnAirField::speed", "wind"), {"MFnDagNode::boundingBox", "cloud"}})
    {
        ExpectRefusal(call, {node});
        // One failure must give one message, not a second one from each caller that passes it on.
        EXPECT_THAT(Errors(), SizeIs(1)) << call;
    }

    // The refusals above have left messages, and ElementsAre below accepts exactly one.
    ClearMessages();
    AddNode("pointEmitter", "barren");
    EXPECT_FALSE(TryExport("-anim=0"));
    EXPECT_THAT(Errors(), ElementsAre("Emitter not connected to a particle shape"));
    EXPECT_THAT(Text(), Not(HasSubstr("barren")));
}

} // namespace
} // namespace ZVK
