/*
 * Checks emitters, fields and particle shapes: their saved layouts, defaults, property tables, and
 * the links that tie them together. Before each test the text fixture is loaded, so the ids in the
 * enum can be used at once; tests that load something else fetch their nodes again afterwards. The
 * links run both ways, since a particle shape lists its fields and emitters while these know their
 * shapes, and several cases follow one change from both ends. Cloning and deletion are tested on
 * the same links, with a copy flag deciding whether particles and fields are cloned or shared.
 */
#include "library/LibraryTest.h"

#include <ZVK/nodes/dynamics/Emitter.h>
#include <ZVK/nodes/dynamics/Gravity.h>
#include <ZVK/nodes/dynamics/ParticleShape.h>

#include <cmath>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Nodes = ZArray<ZBase*>;

/// Ids in the fixture.
enum : u32
{
    kAir = 1,
    kDrag = 2,
    kEmitter = 3,
    kGravity = 4,
    // The particle shape at the centre of the fixture: the emitter feeds it, and its fields are
    // air and gravity. Drag is linked to no shape.
    kSparks = 11,
};

// Keeps the fixture text as well as the loaded model, so a test can change a few words of it and
// load the result.
class Dynamics : public LibraryTest
{
protected:
    // A fatal failure here makes the test framework skip the test body, so no test goes on to look
    // up nodes that were never loaded.
    void SetUp() override { ASSERT_EQ(Load(fixture), kSuccess); }

    /// The fixture with the first of each text replaced.
    std::string Edited(std::initializer_list<std::pair<std::string, std::string>> edits) const
    {
        std::string text = fixture;
        // Edits are applied in turn, each to the result of those before it, and touch only the
        // first match. A text that does not occur makes find return npos, and replace then throws,
        // so an edit cannot silently do nothing.
        for (const auto& [from, to] : edits)
            text.replace(text.find(from), from.size(), to);
        return text;
    }

    const std::string fixture = ReadFixture("dynamics");
};

TEST_F(Dynamics, BinaryLayouts)
{
    // Builds the part shared by the field types, which starts with the bytes of a bone and ends
    // with the volume settings, and appends the values of the one type.
    const auto field = [](u32 type, const std::string& name, u32 id, const std::string& own) {
        Bytes body;
        body.Raw(DefaultBoneBytes()).F32({2, 3, 4}).U8(1).U8(1).U32({4}).U8(1).F32({5, 6, 7, 8, 9});
        return BinaryNode(type, name, id, body.Raw(own));
    };
    Bytes emitter;
    emitter.Raw(DefaultBoneBytes()).U32({11}).F32({2, 3, 4, 5, 6, 7, 8, 0.25f, 0.5f, 0.75f, 1}).U32({2, 11, 1, 1});
    emitter.F32({9, 10, 11, 12, 1, 13, 18, 19, 16, 17, 14, 15, 20, 21, 22, 23, 24});
    Bytes particles;
    // The run 2, 1, 4 is the field list: two ids, air and gravity. The codes after it are
    // positions in the word lists tested further down, such as 2 for RANDOM and 5 for
    // MULTI_STREAK.
    particles.U32({1}).F32({1, 2, 3}).U32({0}).U8(0).U32({2, 1, 4}).U8(1).U32({2}).F32({3, 0.5f}).U32({5});

    const std::string chunks[] = {
        field(105, "air", 1, Bytes().F32({1, 2, 3, 4, 5}).U8(1).U8(1).F32({6}).U8(1)),
        field(106, "drag", 2, Bytes().F32({1, 2, 3}).U8(1)),
        field(107, "gravity", 4, Bytes().F32({1, 2, 3})),
        field(108, "newton", 5, Bytes().F32({1.5f})),
        field(109, "radial", 6, Bytes().F32({0.5f})),
        field(110, "turbulence", 7, Bytes().F32({2, 3, 4, 5})),
        field(111, "uniform", 8, Bytes().F32({1, 2, 3})),
        field(112, "volume", 9, Bytes().F32({1, 2, 3, 4}).U8(1).F32({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})),
        field(113, "vortex", 10, Bytes().F32({1, 2, 3})),
        BinaryNode(101, "emitter", 3, emitter),
        BinaryNode(40, "sparks", 11, particles),
    };
    const std::string saved = SaveBinary();
    // The loop variable has to be a reference, since the message finds the index of the chunk from
    // its address in the array.
    for (const std::string& chunk : chunks)
        EXPECT_NE(saved.find(chunk), std::string::npos) << "chunk " << &chunk - chunks;
}

TEST_F(Dynamics, Version3HasNoVolumesAndOnePhase)
{
    // Text and binary describe the same three nodes with the same values, which lets one set of
    // expectations serve both files.
    const std::string text =
        TextNode("PARTICLE", "sparks", 1, "fields 1 2\n") +
        TextNode("TURBULENCE_FIELD", "stir", 2,
                 DefaultBoneText(3) + "magnitude 2 attenuation 3 max_distance 4 use_max_distance 1 per_vertex 0\n"
                                      "frequency 5 phase 0.5\n") +
        TextNode("EMITTER", "jet", 3,
                 DefaultBoneText(3) + "shape 1 rate 2 max_distance 3 min_distance 4 direction 5 6 7 spread 8\n"
                                      "particle_colour 1 0 0.5\n");
    const std::string binary =
        BinaryNode(40, "sparks", 1, Bytes().U32({0, 0}).U8(0).U32({1, 2})) +
        BinaryNode(110, "stir", 2, Bytes().Raw(DefaultBoneBytes(3)).F32({2, 3, 4}).U8(1).U8(0).F32({5, 0.5f})) +
        BinaryNode(101, "jet", 3, Bytes().Raw(DefaultBoneBytes(3)).U32({1}).F32({2, 3, 4, 5, 6, 7, 8, 1, 0, 0.5f, 1}));

    // What such a file lacks keeps its default.
    for (const std::string& file : {TextFile(text, 3), BinaryFile(binary, 3)})
    {
        ASSERT_EQ(Load(file), kSuccess) << testing::PrintToString(errors);
        EXPECT_THAT(TextBody(Get(1)), EndsWith("\tfields 1\n\t\t2\n\tdepth_sort 0\n\tlifespan_type LIVE_FOREVER\n"
                                               "\tlifespan 1\n\tlifespan_random 0\n\tparticle_type POINT\n"
                                               "\t material 0\n"));
        // The single phase of 0.5 is spread over three components. A field without volume settings
        // gets the shape NONE and a full turn of 6.28319 as its sweep.
        EXPECT_THAT(TextBody(Get(2)), EndsWith("\tuse_max_distance 1\n\tper_vertex 0\n\n\tvolume_shape NONE\n\n"
                                               "\tvolume_exclusion 0\n\n\tvolume_offset 0 0 0\n\n"
                                               "\tvolume_sweep 6.28319\n\n\tinner_radius 0.5\n"
                                               "\tfrequency 5\n\tphase 0.5 0.5 0.5\n"));
        // An emitter's missing shape becomes CUBE, unlike the NONE of a field. The binary file
        // stores a fourth colour value, which does not appear in the text.
        EXPECT_THAT(TextBody(Get(3)),
                    EndsWith("\tparticle_colour 1 0 0.5\n\temitter_type OMNI\n\temitter_object 0\n"
                             "\temitter_transform 0\n\tvolume_shape CUBE\n\tvolume_offset 0 0 0\n"
                             "\tvolume_sweep 6.28319\n\tinner_radius 0.5\n\tspeed 1\n\tspeed_random 0\n\tsize 1\n"
                             "\tsize_random 0\n\tmass 1\n\tmass_random 0\n\talpha 1\n\talpha_random 0\n"
                             "\thue_offset 0\n\tsaturation_offset 0\n\tluminance_offset 0\n"));
    }
}

TEST_F(Dynamics, Defaults)
{
    // Each entry is a run of lines, matched as part of the body, so it covers only what is worth
    // telling apart: gravity points down, for example, while the uniform field has no direction at
    // all.
    const std::pair<u32, std::string> lines[] = {
        {101, "rate 100\n\tmax_distance 0\n\tmin_distance 0\n\tdirection 0 1 0\n\tspread 0\n"
              "\tparticle_colour 0.3 0.3 0.6\n"},
        {105, "direction 0 1 0\n\tspeed 1\n\tinherit_velocity 0\n"},
        {106, "direction 0 1 0\n\tuse_direction 0\n"},
        {107, "direction 0 -1 0\n"},
        {108, "magnitude 1\n\tattenuation 0\n\tmax_distance 10\n\tuse_max_distance 0\n"},
        {110, "frequency 1\n\tphase 0 0 0\n"},
        {111, "direction 0 0 0\n"},
        {112, "direction 1 0 0\n"},
    };
    for (const auto& [type, text] : lines)
        EXPECT_THAT(TextBody(*model.CreateNode(type)), HasSubstr(text));
}

TEST_F(Dynamics, PropertyTables)
{
    // These rows come first for each of the field types. Some names differ from the words of the
    // text format: volume_type, sweep_angle and section_radius are saved as volume_shape,
    // volume_sweep and inner_radius. The emitter uses the text words for its own properties.
    const std::string field = "magnitude 2 1, attenuation 2 1, max_distance 2 1, use_max_distance 1 1, "
                              "per_vertex 1 1, shapes 14 4 40, volume_exclusion 1 0, volume_offset 5 0, "
                              "section_radius 2 0, sweep_angle 2 0, volume_type 4 0, ";
    const std::pair<u32, std::string> tables[] = {
        {105, field + "speed 2 1, spread 2 1, direction 5 1, enable_spread 1 1, component_only 1 1, "
                      "inherit_rotation 1 1, inherit_velocity 2 1"},
        {106, field + "direction 5 1, use_direction 1 1"},
        {107, field + "direction 5 1"},
        {108, field + "min_distance 2 1"},
        {109, field + "radial_type 2 1"},
        {110, field + "frequency 2 1, phase 5 1"},
        {111, field + "direction 5 1"},
        {112, field + "direction 5 1, directional_speed 2 1, invert_attenuation 1 1, speed_along_axis 2 1, "
                      "speed_around_axis 2 1, speed_away_from_axis 2 1, speed_away_from_center 2 1, "
                      "turbulence_frequency 5 1, turbulence_offset 5 1, turbulence 2 1, "
                      "turbulence_speed 2 1, detail_turbulence 2 1"},
        {113, field + "axis 5 1"},
        {101, "rate 2 0, max_distance 2 1, min_distance 2 1, direction 5 1, spread 2 1, "
              "particle_colour 7 1, emitter_type 4 1, emitter_object 9 1, emitter_transform 9 1, "
              "volume_shape 4 1, volume_offset 5 1, volume_sweep 2 1, inner_radius 2 1, speed 2 1, "
              "speed_random 2 1, size 2 1, size_random 2 1, mass 2 1, mass_random 2 1, alpha 2 1, "
              "alpha_random 2 1, hue_offset 2 1, saturation_offset 2 1, luminance_offset 2 1"},
    };
    for (const auto& [type, table] : tables)
        EXPECT_EQ(PropertyRows(*model.CreateNode(type), 56), table) << type;
    EXPECT_EQ(PropertyRows(Get(kSparks), 4), "emitters 14 4 101, fields 14 4 103, depth_sort 1 0, "
                                             "lifespan_type 4 0, lifespan 2 0, lifespan_random 2 0, "
                                             "particle_type 4 0");
}

TEST_F(Dynamics, CodesHaveTheirWordsAndPropertiesTakeNoOthers)
{
    const std::tuple<u32, std::string, std::vector<std::string>> codes[] = {
        {kEmitter, "emitter_type", {"OMNI", "DIRECTIONAL", "GEOMETRY", "VOLUME"}},
        {kEmitter, "volume_shape", {"CUBE", "SPHERE", "CYLINDER", "CONE", "TORUS", "DISC", "GRID"}},
        {kSparks, "lifespan_type", {"LIVE_FOREVER", "CONSTANT", "RANDOM"}},
        {kSparks,
         "particle_type",
         {"POINT", "POINT_SPRITES", "STREAK", "SPHERE", "MULTI_POINT", "MULTI_STREAK", "SPRITES", "NUMERIC"}},
    };
    for (const auto& [id, name, words] : codes)
    {
        // The position of a word in its list is its code. For lifespan_type the codes 0, 1 and 2
        // are taken, 3 is refused, and reading the property still gives 2.
        u32 code = 0;
        for (const std::string& word : words)
        {
            EXPECT_TRUE(SetProperty(Get(id), name, code++));
            EXPECT_THAT(TextBody(Get(id)), HasSubstr(name + ' ' + word + '\n'));
        }
        EXPECT_FALSE(SetProperty(Get(id), name, code));
        EXPECT_EQ(GetProperty<u32>(Get(id), name), code - 1);
    }

    // A field's volume type is looser than the codes above: 6, one past TORUS, is accepted and
    // saved as NONE, hence the second NONE at the end of the list.
    u32 code = 0;
    for (const std::string word : {"NONE", "CUBE", "CYLINDER", "CONE", "SPHERE", "TORUS", "NONE"})
    {
        EXPECT_TRUE(SetProperty(Get(kAir), "volume_type", code++));
        EXPECT_THAT(TextBody(Get(kAir)), HasSubstr("volume_shape " + word + '\n'));
    }
    // The setter does not check the range as the property does. With seven shapes, 7 is one past
    // GRID, and the writer falls back to CUBE.
    Get<ZEmitter>(kEmitter).SetVolumeShape(7);
    EXPECT_THAT(TextBody(Get(kEmitter)), HasSubstr("volume_shape CUBE\n"));
}

TEST_F(Dynamics, UnknownWordsAreWarnings)
{
    // Words are matched by case, so random is unknown although RANDOM is not. The first SPHERE
    // belongs to the field; the last edit includes the end of the preceding line to reach the
    // emitter's shape instead. NONE is a valid word for a field but not for an emitter. Unknown
    // words still let the load succeed.
    ASSERT_EQ(Load(Edited({{"RANDOM", "random"},
                           {"MULTI_STREAK", "BLOB"},
                           {"SPHERE", "cube"},
                           {"GEOMETRY", "CURVE"},
                           {"1\n\tvolume_shape SPHERE", "1\n\tvolume_shape NONE"}})),
              kSuccess);
    EXPECT_THAT(warnings,
                ElementsAre("Unknown lifespan type when loading ZParticleShape \"sparks\". Defaulting to kLiveForever",
                            HasSubstr("\"sparks\""), "Unknown volume type for ZField - \"cube\"",
                            "Unknown emitter type, \"CURVE\" when reading chunk \"emitter\"",
                            "Unknown volume type, \"NONE\" when reading chunk \"emitter\""));

    warnings.clear();
    // POINTS is read as another spelling of POINT and raises no warning, but saving writes POINT.
    ASSERT_EQ(Load(Edited({{"MULTI_STREAK", "POINTS"}, {"material 0", "material 2"}})), kSuccess);
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(TextBody(Get(kSparks)), EndsWith("\tparticle_type POINT\n\t material 2\n"));
}

TEST_F(Dynamics, TheSweepSetterKeepsToOneTurn)
{
    auto& field = Get<ZField>(kAir);
    // The sweep is limited to the range from 0 to a full turn, so 7 comes back as 6.2831855 and -1
    // as 0. A NaN passes through the limits unchanged, and since it never equals itself the
    // comparison needs the matcher that allows for it.
    for (const auto& [given, kept] : {std::pair(7.0f, 6.2831855f), {-1.0f, 0.0f}, {3.0f, 3.0f}, {NAN, NAN}})
    {
        field.SetSweepAngle(given);
        EXPECT_THAT(field.GetSweepAngle(), testing::NanSensitiveFloatEq(kept));
    }
}

TEST_F(Dynamics, LoadingLinksBothWaysInNameOrder)
{
    // With the flag cleared, the cloned emitter keeps feeding the same particles, which gives
    // sparks two emitters for the order check below.
    model.GetCopyFlags().Clear(kCopyParticles);
    model.MakeUniqueName("blower", Get(kEmitter).Clone());
    model.MakeUniqueName("ash", &Create<ZParticleShape>());
    // The field list names air twice with a null between. The null is lost, but the repeat
    // survives saving and loading, so air lists this shape twice.
    NodeCast<ZParticleShape>(model.FindNode("ash"))->SetFields({&Get(kAir), nullptr, &Get(kAir)});
    ASSERT_EQ(Load(SaveBinary()), kSuccess);

    ZBase* const ash = model.FindNode("ash");
    // Although ash was created last, it comes before sparks, and blower likewise comes before
    // emitter: the back links follow the names and not the order of creation.
    EXPECT_THAT(GetProperty<Nodes>(Get(kAir), "shapes"), ElementsAre(ash, ash, &Get(kSparks)));
    EXPECT_TRUE(GetProperty<Nodes>(Get(kDrag), "shapes").Empty());
    EXPECT_THAT(GetProperty<Nodes>(Get(kSparks), "emitters"), ElementsAre(model.FindNode("blower"), &Get(kEmitter)));

    ZModel other;
    // Null, a field and a shape from another model are dropped while the call still succeeds, and
    // the list left replaces the three earlier entries.
    EXPECT_TRUE(SetProperty(Get(kAir), "shapes", Nodes{nullptr, &Get(kDrag), ash, other.CreateNode<ZParticleShape>()}));
    EXPECT_THAT(GetProperty<Nodes>(Get(kAir), "shapes"), ElementsAre(ash));
}

TEST_F(Dynamics, EmittersAndFieldsEndWithTheirParticles)
{
    auto& sparks = Get<ZParticleShape>(kSparks);
    // A particle shape outlives its fields and emitters and merely forgets them.
    EXPECT_TRUE(sparks.NodeDeath(kAir) && sparks.NodeDeath(kEmitter));
    EXPECT_THAT(GetProperty<Nodes>(sparks, "fields"), ElementsAre(&Get(kGravity)));
    EXPECT_EQ(sparks.GetNumEmitters(), 0u);

    // The death of an unrelated node changes nothing, but losing their last particle shape ends
    // both the emitter and the field.
    for (const u32 id : {kEmitter, kGravity})
    {
        EXPECT_TRUE(Get(id).NodeDeath(kAir));
        EXPECT_FALSE(Get(id).NodeDeath(kSparks));
    }
    // Drag has no shapes to begin with, so it answers false even for a node it never knew: the
    // rule looks at what is left.
    EXPECT_FALSE(Get(kDrag).NodeDeath(kAir));
}

TEST_F(Dynamics, ACopiedEmitterGetsItsOwnParticlesAndFieldsByPolicy)
{
    // The links now form a loop: emitter, particles, field, emitter.
    Get<ZBone>(kAir).AddChild(&Get<ZBone>(kEmitter));
    // Following the links must not copy the emitter over and over, so this call also proves that
    // cloning comes to an end.
    const ZParticleShape* const copy = NodeCast<ZEmitter>(Get(kEmitter).Clone())->GetShape();
    ASSERT_TRUE(copy && copy != &Get(kSparks));
    // The copies are linked in one direction only: the new emitter knows its particles and these
    // know their fields, but neither the particles nor the gravity copy has a link back yet.
    EXPECT_EQ(copy->GetNumEmitters(), 0u);
    const auto fields = GetProperty<Nodes>(*copy, "fields");
    ASSERT_EQ(fields.Size(), 2u);
    const ZGravity* const gravity = NodeCast<ZGravity>(fields[1]);
    ASSERT_TRUE(gravity && gravity != &Get(kGravity));
    EXPECT_EQ(gravity->GetNumShapes(), 0u);

    // With the flag cleared the clone shares the original particles.
    model.GetCopyFlags().Clear(kCopyParticles);
    EXPECT_EQ(NodeCast<ZEmitter>(Get(kEmitter).Clone())->GetShape(), &Get(kSparks));
}

TEST_F(Dynamics, ParticlesCopiedOntoOthersAddClonesOfTheirFieldsOrHandThemOverByPolicy)
{
    auto& target = Create<ZParticleShape>();
    target.SetFields({&Get(kDrag)});
    // While the flag is set, copying adds to the list: drag stays first and is followed by new
    // nodes of the same types as air and gravity.
    target.DoCopy(Get(kSparks));
    const auto fields = GetProperty<Nodes>(target, "fields");
    ASSERT_EQ(fields.Size(), 3u);
    EXPECT_EQ(fields[0], &Get(kDrag));
    for (const auto& [clone, field] : {std::pair(fields[1], kAir), {fields[2], kGravity}})
    {
        EXPECT_NE(clone, &Get(field));
        EXPECT_EQ(clone->GetApiType(), Get(field).GetApiType());
    }

    model.GetCopyFlags().Clear(kCopyParticles);
    // With the flag cleared, the list is replaced instead: drag and the earlier clones are gone,
    // and the source's own fields take their place.
    target.DoCopy(Get(kSparks));
    EXPECT_THAT(GetProperty<Nodes>(target, "fields"), ElementsAre(&Get(kAir), &Get(kGravity)));
}

TEST_F(Dynamics, TheAlphaOfAnEmittersColourTravelsInBinaryAndCopiesAlone)
{
    Get<ZEmitter>(kEmitter).SetParticleColour({0.25f, 0.5f, 0.75f, 0.125f});
    const auto alphaOf = [](const ZBase* emitter) { return NodeCast<ZEmitter>(emitter)->GetParticleColour().a; };
    EXPECT_EQ(alphaOf(Get(kEmitter).Clone()), 0.125f);
    // Saved before the binary load, while alpha is 0.125. The text stores three colour values, so
    // loading it later brings alpha back as its default of 1, whereas the clone and the binary
    // file keep 0.125.
    const std::string text = SaveText();
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    EXPECT_EQ(alphaOf(&Get(kEmitter)), 0.125f);
    ASSERT_EQ(Load(text), kSuccess);
    EXPECT_EQ(alphaOf(&Get(kEmitter)), 1);
}

TEST_F(Dynamics, AnEmittersObjectAndTransformGoTogether)
{
    // A bone written with id 0, the value that also stands for no transform in a saved emitter.
    ASSERT_EQ(Load(fixture + TextNode("BONE", "nameless", 0, DefaultBoneText())), kSuccess);
    auto& emitter = Get<ZEmitter>(kEmitter);
    auto& sparks = Get<ZGeometry>(kSparks);
    ZModel other;
    EXPECT_FALSE(SetProperty<ZBase*>(emitter, "emitter_transform", other.CreateNode<ZBone>()));
    // Changing the transform alone works because the emitter already has an object, which it
    // keeps.
    EXPECT_TRUE(SetProperty(emitter, "emitter_transform", &Get(kDrag)));
    EXPECT_EQ(emitter.GetEmitterObject(), &sparks);
    EXPECT_EQ(emitter.GetEmitterTransform(), &Get(kDrag));

    // Places the particles under gravity as well, so there is a transform to be found from the
    // object itself.
    model.CreateInstance(&Get<ZBone>(kGravity), &sparks);
    // The bone with id 0 counts as no transform, so the emitter falls back to the one that holds
    // an instance of the object, which is gravity.
    EXPECT_TRUE(emitter.SetEmitterObject(&sparks, NodeCast<ZBone>(model.FindNode("nameless"))));
    EXPECT_EQ(emitter.GetEmitterTransform(), &Get(kGravity));

    // Clearing the object clears the transform too, so neither is left without the other.
    EXPECT_TRUE(SetProperty<ZBase*>(emitter, "emitter_object", nullptr));
    EXPECT_THAT(TextBody(emitter), HasSubstr("\temitter_object 0\n\temitter_transform 0\n"));
}

TEST_F(Dynamics, AnEmitterWithoutLinksTakesAGeometryAloneButNotATransform)
{
    auto& sparks = Get<ZGeometry>(kSparks);
    model.CreateInstance(&Get<ZBone>(kGravity), &sparks);
    // A shape without an instance under a transform, so there is none the emitter could pick for
    // it.
    ZBase* const bare = model.CreateNode<ZParticleShape>();
    struct Case
    {
        const char* property;
        ZBase* node;
        bool taken;
    };
    for (const Case& set : {Case{"emitter_object", &sparks, true}, Case{"emitter_object", bare, false},
                            Case{"emitter_transform", &Get(kDrag), false}})
    {
        SCOPED_TRACE(std::string(set.property) + ' ' + set.node->GetName());
        // A new emitter for each case, so that no link from an earlier one can help a later one.
        // The object sparks is taken along with gravity as its transform, the shape without an
        // instance is refused, and a transform without an object is refused as well.
        auto& emitter = *model.CreateNode<ZEmitter>();
        EXPECT_EQ(SetProperty(emitter, set.property, set.node), set.taken);
        EXPECT_EQ(GetProperty<ZBase*>(emitter, set.property), set.taken ? set.node : nullptr);
        EXPECT_EQ(emitter.GetEmitterTransform(), set.taken ? &Get(kGravity) : nullptr);
    }
}

TEST_F(Dynamics, CustomEmittersAndFieldsTakePartLikeTheBuiltInOnes)
{
    const std::string declarations = "NEW_NODE\n{\nbase_type emitter type_name jet header JET\n}\n"
                                     "NEW_NODE\n{\nbase_type field type_name wind header WIND\n}\n";
    // The declarations go in ahead of the first particle chunk, so the new headers are known
    // before the renamed chunks use them. The trailing blanks in the search texts keep the match
    // to a chunk header.
    ASSERT_EQ(Load(Edited({{"PARTICLE ", declarations + "PARTICLE "}, {"EMITTER ", "JET "}, {"AIR_FIELD ", "WIND "}})),
              kSuccess);
    // Saving to binary and loading again shows that the declared types survive this format too,
    // not just the text they came from.
    ASSERT_EQ(Load(SaveBinary()), kSuccess) << testing::PrintToString(errors);
    // The custom nodes have type codes of their own, apart from 101 for the built-in emitter and
    // 105 for the air field, yet the links to the particles are rebuilt all the same.
    EXPECT_EQ(Get(kEmitter).GetApiType(), 102u);
    EXPECT_EQ(Get(kAir).GetApiType(), 104u);
    EXPECT_EQ(Get<ZParticleShape>(kSparks).GetNumEmitters(), 1u);
    EXPECT_EQ(Get<ZField>(kAir).GetShape(0), &Get(kSparks));
    // The copy flag is still set here, but a custom field is handed over to the cloned particles
    // itself, where a built-in one would be cloned.
    EXPECT_EQ(GetProperty<Nodes>(*Get(kSparks).Clone(), "fields")[0], &Get(kAir));
}

} // namespace
} // namespace ZVK
