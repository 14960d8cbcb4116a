/*
 * Checks how lights and their ramps are loaded, saved and offered as properties. Most tests go
 * through the LibraryTest fixture: they load a scene or create a node, then compare its bytes,
 * text or property rows with an expectation joined from a part common to the lights, a part shared
 * by those with depth-map shadows and a tail of their own. The ramp tests need no scene and drive
 * a ZRamp directly through Read and TextOf. Failed reads leave their messages in the fixture's
 * error list, which some tests compare word for word.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/TextReader.h>
#include <ZVK/io/TextWriter.h>
#include <ZVK/nodes/light/SpotLight.h>
#include <ZVK/nodes/light/VolumeLight.h>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using Lights = LibraryTest;

// The text starts at the opening brace, because the keyword before it, such as color_ramp, belongs
// to the light and not to the ramp.
bool Read(ZRamp& ramp, std::string_view text)
{
    ZTextReader in(text);
    return ramp.ReadChunk(in);
}

std::string TextOf(const ZRamp& ramp)
{
    ZTextWriter out;
    // EXPECT is needed here: a failing ASSERT returns without a value, which a function returning
    // a string can't do.
    EXPECT_TRUE(ramp.WriteChunk(out));
    return std::string(out.GetText());
}

TEST_F(Lights, BinaryLayouts)
{
    // Each call builds new bytes, so a light can append its own fields without changing the start
    // that the others share. The seven floats are colour, intensity and shadow colour.
    const auto colours = [] { return Bytes().F32({0.25f, 0.5f, 0.75f, 2, 3, 4, 5}); };
    const auto extended = [&colours] { return colours().U8(1).U8(1).U8(1).U8(1).U8(1).F32({6, 7, 8, 9, 10}); };
    // Ramps are stored column by column and not key by key. Two colour keys give eight floats,
    // then two integers, then two floats, so the count fixes the length of each column.
    const std::string colourRamp = Bytes().U8(1).U32({2}).F32({1, 2, 3, 4, 5, 6, 7, 8}).U32({1, 3}).F32({0.25f, 0.5f});
    const std::string curve = Bytes().U8(0).U32({1}).F32({9}).U32({2}).F32({0.75f});
    // The floats rise through each chunk and the area and point lights have mixed switches, so two
    // fields that changed places would show up as different bytes.
    const std::string chunks[] = {
        BinaryNode(77, "ambient", 1, colours().U8(1).U8(1).U8(1).F32({6}).U8(1).F32({7})),
        BinaryNode(79, "area", 2, colours().U8(0).U8(1).U8(1).U8(0).U8(1).F32({6, 7, 8, 9, 10})),
        BinaryNode(80, "bulb", 3, colours().U8(1).U8(0).U8(1).U8(1).U8(1).F32({6, 7, 8, 9, 10})),
        BinaryNode(82, "spot", 4,
                   extended().F32({11, 12, 13}).U8(1).F32({14, 15, 16, 17}).U8(1).F32({18, 19, 20, 21, 22, 23})),
        BinaryNode(81, "sun", 5, extended().F32({11})),
        BinaryNode(83, "volume", 6, extended().F32({11, 12}).Raw(colourRamp).Raw(curve)),
    };
    ASSERT_EQ(Load(ReadFixture("lights")), kSuccess);
    const std::string binary = SaveBinary();
    // Looking for each chunk by itself keeps the test independent of where the lights stand in the
    // file.
    for (const std::string& chunk : chunks)
        EXPECT_THAT(binary, HasSubstr(chunk));
}

TEST_F(Lights, Version3HasNoEmitSwitches)
{
    const std::string text =
        "colour 1 2 3 intensity 4 shadow_colour 5 6 7 ambient_shade 8 cast_soft_shadows 1 shadow_radius 9\n";
    // Version 4 has three switch bytes between the 7 and the 8. A reader that expected them here
    // would take them out of the float 8 and shift the rest.
    const std::string bytes = Bytes().F32({1, 2, 3, 4, 5, 6, 7, 8}).U8(1).F32({9});
    for (const std::string& file :
         {TextFile(TextNode("AMBIENT_LIGHT", "light", 1, text), 3), BinaryFile(BinaryNode(77, "light", 1, bytes), 3)})
    {
        ASSERT_EQ(Load(file), kSuccess);
        // Files hold three components of a colour. The fourth stays as the light sets it up, 1 for
        // the colour and 0 for the shadow colour.
        EXPECT_EQ(Get<ZLight>(1).GetColour(), (ZColour{1, 2, 3, 1}));
        EXPECT_EQ(Get<ZLight>(1).GetShadowColour(), (ZColour{5, 6, 7, 0}));
        EXPECT_THAT(TextBody(Get(1)),
                    testing::EndsWith("\temit_ambient 0\n\temit_diffuse 0\n\temit_specular "
                                      "0\n\tambient_shade\t8\n\tcast_soft_shadows\t1\n\tshadow_radius\t9\n"));
    }
}

TEST_F(Lights, ABinaryColourMovesAsThreeFloats)
{
    // The body ends after two floats. The message counts 3 elements against 2, so the colour is
    // moved in one call and not float by float.
    EXPECT_EQ(Load(BinaryFile(BinaryNode(80, "bulb", 1, Bytes().F32({1, 2})))), kReadWriteError);
    EXPECT_THAT(errors, testing::Contains("ZFileIO::DoData : expected to read/write 3 elements got 2"));
}

TEST_F(Lights, Defaults)
{
    const std::string light = "\tcolour\t\t0.9 0.9 0.9\n\tintensity\t1\n\tshadow_colour\t0 0 0\n\temit_ambient "
                              "0\n\temit_diffuse 0\n\temit_specular 0\n";
    const std::string extended =
        "\tuse_depth_map_shadows\t0\n\tcast_soft_shadows\t0\n\tshadow_radius\t0\n\tdecay_rate\t0\n\tdepth_map_filter_"
        "size\t1\n\tdepth_map_resolution\t512\n\tdepth_map_bias\t0.01\n";
    const std::pair<u32, std::string> cases[] = {
        {TypeId::kAmbientLight, "\tambient_shade\t0\n\tcast_soft_shadows\t0\n\tshadow_radius\t100\n"},
        {TypeId::kDirectionalLight, extended + "\tshadow_angle\t0\n"},
        {TypeId::kSpotLight, extended +
                                 "\tcone_angle\t0.698132\n\tpenumbra_angle\t0\n\tdrop_off\t0\n\tbarn_doors\t0\n"
                                 "\t\tleft_barn_door_angle\t0.349066\n\t\tright_barn_door_angle\t0.349066\n"
                                 "\t\ttop_barn_door_angle\t0.349066\n\t\tbottom_barn_door_angle\t0.349066\n"
                                 "\tuse_decay_regions\t0\n\t\tdecay_1\t1 2\n\t\tdecay_2\t3 6\n\t\tdecay_3\t8 10\n"},
        {TypeId::kVolumeLight,
         extended + "\tarc\t360\n\tcone_end_radius\t0\n"
                    "\tcolor_ramp {\n\t\ttype colour\n\t\tcount 2\n\t\t0 0 0 0 0 1 none\n\t\t1 1 1 1 1 1 none\n\t}\n"
                    "\tpenumbra_ramp {\n\t\ttype curve\n\t\tcount 2\n\t\t0 0 0 none\n\t\t1 1 1 none\n\t}\n"},
    };
    // Fresh nodes are compared with the whole body, so a changed default, a changed order of
    // fields or a changed number of tabs fails here.
    for (const auto& [type, body] : cases)
        EXPECT_EQ(TextBody(*model.CreateNode(type)), light + body);
}

TEST_F(Lights, PropertyTables)
{
    // Each row is a property's name, type and flags, in the order of the ids. The names are not
    // those of the text form: casts_soft_shadows here is cast_soft_shadows in a file, and
    // has_barn_doors is barn_doors.
    const std::string light =
        "intensity 2 1, colour 7 1, shadow_colour 7 1, emit_ambient 1 0, emit_diffuse 1 0, emit_specular 1 0, ";
    const std::string extended = "shadow_radius 2 1, decay_rate 2 1, depth_map_filter_size 2 1, depth_map_resolution 2 "
                                 "1, depth_map_bias 2 1, use_depth_map_shadows 1 0, casts_soft_shadows 1 0";
    const std::pair<u32, std::string> cases[] = {
        {TypeId::kAmbientLight, "ambient_shade 2 1, shadow_radius 2 1, casts_soft_shadows 1 0"},
        {TypeId::kAreaLight, extended},
        {TypeId::kPointLight, extended},
        {TypeId::kDirectionalLight, extended + ", shadow_angle 2 1"},
        {TypeId::kVolumeLight, extended + ", arc 2 1, cone_end_radius 2 1"},
        {TypeId::kSpotLight,
         extended +
             ", cone_angle 2 1, penumbra_angle 2 1, drop_off 2 1, left_barn_door_angle 2 1, right_barn_door_angle 2 1, "
             "top_barn_door_angle 2 1, bottom_barn_door_angle 2 1, has_barn_doors 1 0, use_decay_regions 1 0, "
             "first_decay_region_start 2 0, first_decay_region_end 2 0, second_decay_region_start 2 0, "
             "second_decay_region_end 2 0, third_decay_region_start 2 0, third_decay_region_end 2 0"},
    };
    for (const auto& [type, rows] : cases)
        EXPECT_EQ(PropertyRows(*model.CreateNode(type), 1), light + rows);
}

TEST_F(Lights, ADecayPropertySetsOneBoundAlone)
{
    auto& spot = Create<ZSpotLight>();
    // The regions start as 1 to 2, 3 to 6 and 8 to 10. Setting one end gives 1 to 2.5 and setting
    // one start gives 4 to 6, while the other bound of each pair stays.
    SetProperty(spot, "first_decay_region_end", 2.5f);
    SetProperty(spot, "second_decay_region_start", 4.0f);
    EXPECT_THAT(TextBody(spot), HasSubstr("decay_1\t1 2.5\n\t\tdecay_2\t4 6\n\t\tdecay_3\t8 10\n"));
}

TEST_F(Lights, RampKeysStandByPositionAndThenInTheOrderOfArrival)
{
    ZRamp ramp(true);
    // The numbers 0, 7 and 2 before the keys are not used for sorting. Value 20 comes before 30
    // because it arrived first at 0.5, and value 10 at position 1 goes last. The short word "cur"
    // is taken as a curve.
    ASSERT_TRUE(Read(ramp, "{ type cur count 3  0 1 10 none  7 0.5 20 linear  2 0.5 30 smooth }\n"));
    EXPECT_FALSE(ramp.AddColourKey(0, {}, ZRamp::kNone));
    // The new key goes behind the two that already stand at 0.5. Interpolation 9 has no word and
    // is written as none.
    EXPECT_TRUE(ramp.AddFloatKey(0.5f, 40, 9));
    EXPECT_EQ(TextOf(ramp), "{\n\t\ttype curve\n\t\tcount 4\n\t\t0 0.5 20 linear\n\t\t1 0.5 30 smooth\n\t\t2 0.5 40 "
                            "none\n\t\t3 1 10 none\n\t}\n");

    // A second read drops the old keys and can change the kind of ramp, after which a float key is
    // refused. Both spellings are read, but "colour" is written.
    ASSERT_TRUE(Read(ramp, "{ type color count 0 }\n"));
    EXPECT_FALSE(ramp.AddFloatKey(0, 0, ZRamp::kNone));
    EXPECT_EQ(TextOf(ramp), "{\n\t\ttype colour\n\t\tcount 0\n\t}\n");
}

TEST_F(Lights, AnUnknownInterpolationFailsTheRamp)
{
    ZRamp ramp(true);
    EXPECT_FALSE(Read(ramp, "{ type curve count 1 0 0 0 Linear }\n"));
    EXPECT_FALSE(Read(ramp, "{ type colour count 1 0 0 0 0 0 0 step }\n"));
    // Words are matched with their case, so "Linear" fails. Curve and colour keys report it with
    // different blanks before "got", which the test tells apart.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("\"smooth\" or \"spline\"\tgot: \"Linear\""),
                                    HasSubstr("\"smooth\" or \"spline\" got: \"step\"")));
}

TEST_F(Lights, ACustomLightIsALightInBothForms)
{
    const std::string body = "\tcolour\t\t1 2 3\n\tintensity\t4\n\tshadow_colour\t5 6 7\n\temit_ambient "
                             "0\n\temit_diffuse 1\n\temit_specular 0\n";
    // The NEW_NODE block declares the keyword LAMP and so has to stand before the node that uses
    // it.
    const std::string file = TextFile("NEW_NODE\n{\n\tbase_type light\n\ttype_name lamp\n\theader LAMP\n}\n" +
                                      TextNode("LAMP", "lamp", 1, body));
    ASSERT_EQ(Load(file), kSuccess);
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    EXPECT_EQ(Get<ZLight>(1).GetApiType(), 84);
    // This text comes from the binary load, so the declaration must have passed through the binary
    // form as well as the node.
    EXPECT_EQ(SaveText(), file);
}

} // namespace
} // namespace ZVK
