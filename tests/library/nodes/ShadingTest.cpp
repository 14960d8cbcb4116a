/*
 * Checks materials, textures and their links: storage in both forms, the upgrade from version 3,
 * properties, deletion and odd input. The Shading fixture loads the same scene before each test,
 * and the byte strings at the top describe its nodes in pieces that grow from a plain material to
 * a Lambert and on to the specular types. Links are held as node ids inside the nodes, so an id
 * can outlive the node it names and be saved again. Tests that load a scene of one node lose the
 * fixture's nodes, so they take what they need from those first.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/FieldIO.h>
#include <ZVK/nodes/shading/Blinn.h>
#include <ZVK/nodes/shading/BumpMap.h>
#include <ZVK/nodes/shading/CubeMap.h>
#include <ZVK/nodes/shading/HwShader.h>
#include <ZVK/nodes/shading/LayeredShader.h>
#include <ZVK/nodes/shading/LayeredTexture.h>
#include <ZVK/nodes/shading/RampShader.h>
#include <ZVK/nodes/shading/SphereMap.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>

namespace ZVK
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// The nodes of the fixture.
enum : u32
{
    // These are the ids written in the fixture file, so the jumps to 10 and 30 belong to it. The
    // byte strings below use the same ids as plain numbers.
    kBrick = 1,
    kPlain,
    kStack,
    kBumps,
    kCube,
    kSphere,
    kMirror,
    kLambert = 10,
    kBlinn,
    kPhong,
    kPhongE,
    kAnisotropic,
    kSurface,
    kLayered,
    kRamp,
    kBackground,
    kHardware = 30,
    kPlace,
};

// Returns a string so that pieces can be joined with +.
std::string U32(std::initializer_list<u32> values)
{
    return Bytes().U32(values);
}

std::string F32(std::initializer_list<float> values)
{
    return Bytes().F32(values);
}

// In binary a channel's name comes last, after the input id and four floats, though the text form
// starts with it. With a 2-byte length before the name, "glow" takes 4 + 16 + 2 + 4 = 26 bytes.
std::string Record(const std::string& name, u32 input, std::initializer_list<float> colour)
{
    return Bytes().U32({input}).F32(colour).Text(name);
}

// Changes the first occurrence in a copy of the text. If the searched text were not there, replace
// would throw.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

// What the fixture's nodes have in common, in the binary form.
const std::string kIncandescence = Record("incandescence", 3, {9, 10, 11, 12});
const std::string kTransparency = Record("transparency", 1, {13, 14, 15, 16});
// The leading 30 is the id of the hardware shader, which comes before the first channel.
const std::string kMaterialBytes = U32({30}) + Record("colour", 1, {1, 2, 3, 4});
const std::string kSurfaceBytes = kMaterialBytes + kTransparency;
// A Lambert doesn't simply extend kSurfaceBytes: its ambient colour and incandescence stand
// between colour and transparency. The last two ids are the bump map and the environment map.
const std::string kLambertBytes =
    kMaterialBytes + Record("ambient_colour", 2, {5, 6, 7, 8}) + kIncandescence + kTransparency + U32({4, 5});
// Two tangents of four floats, then five single values, then the reflectivity as one byte.
const std::string kAnisotropyBytes = Bytes().F32({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}).U8(1);
// The image id comes first, then the frame, the five switches and the uv values. The switches
// alternate, so two neighbours that changed places would be noticed.
const std::string kPlacementBytes =
    Bytes().U32({3}).F32({1, 2, 3}).U8(1).U8(0).U8(1).U8(0).U8(1).F32({4, 5, 6, 7, 8, 9, 10});

// The same values as version 3 has them.
const std::string kOldText = "ambient_color 5 6 7 8 tex 2\ncolor 1 2 3 4 tex 1\nspecular_color 17 18 19 20 tex 6\n"
                             "incandescence 9 10 11 12 tex 3\ntransparency 13 14 15 16 tex 1\n"
                             "bump_map 4\nenv_map 5\nhw_shader 30\n";

// Version 3 stores one block for the different kinds of material: five channels, the shininess 21
// and the ids of bump map, environment map and hardware shader. Three names can be varied because
// the reader checks some of them, depending on the type.
std::string OldBytes(const std::string& ambient = "ambient_color", const std::string& colour = "color",
                     const std::string& specular = "specular_color")
{
    return Record(ambient, 2, {5, 6, 7, 8}) + Record(colour, 1, {1, 2, 3, 4}) + Record(specular, 6, {17, 18, 19, 20}) +
           kIncandescence + kTransparency + F32({21}) + U32({4, 5, 30});
}

// Seven ramps with an empty line between them but none behind the last.
const std::string kNoRamps = "\tcolour_ramp 0\n\n\tspecular_ramp 0\n\n\ttransparency_ramp 0\n\n\temission_ramp 0\n\n"
                             "\tenvironment_ramp 0\n\n\tspecular_roll_off_ramp 0\n\n\treflectivity_ramp 0\n";
// The fields that a version 3 texture lacks, with the values they get on loading.
const std::string kDefaultFilter =
    "\tfile_texture_name \"\"\n\tfilter_type 0\n\tfilter_amount 1\n\tpre_filter 0\n\tpre_filter_radius 2\n";

// Loads the scene before each test and keeps its text, so that a test can alter a word of it and
// load it again.
class Shading : public LibraryTest
{
protected:
    // A failing ASSERT here keeps the test body from running on an empty scene, which it could not
    // do from a constructor.
    void SetUp() override { ASSERT_EQ(Load(fixture), kSuccess); }

    /// These two replace the scene by one node with id 1.
    LoadResult LoadText(const std::string& keyword, const std::string& body, u32 version = 4)
    {
        return Load(TextFile(TextNode(keyword, "only", 1, body), version));
    }

    LoadResult LoadBytes(u32 type, const std::string& body, u32 version = 4)
    {
        return Load(BinaryFile(BinaryNode(type, "only", 1, body), version));
    }

    std::string Body(u32 id) { return TextBody(Get(id)); }

    // PreDelete adds the ids of the nodes that would go along. It deletes nothing, so a test can
    // ask again after changing a link or a flag. The set gives the ids in ascending order.
    std::set<u32> DeletedWith(u32 id)
    {
        std::set<u32> ids;
        Get(id).PreDelete(ids);
        return ids;
    }

    const std::string fixture = ReadFixture("shading");
};

TEST_F(Shading, BinaryLayouts)
{
    const std::string specular = kLambertBytes + Record("specular_colour", 6, {17, 18, 19, 20});
    // Each layer is a colour, a transparency and a glow channel, and the whole layer is written
    // before the next one.
    const std::string layers = Record("colour", 10, {1, 0, 0, 1}) + Record("transparency", 1, {0, 1, 0, 1}) +
                               Record("glow", 31, {0, 0, 1, 1}) + Record("colour", 11, {2, 0, 0, 1}) +
                               Record("transparency", 0, {0, 2, 0, 1}) + Record("glow", 12, {0, 0, 2, 1});
    Bytes ramps;
    // Each of the seven ramps starts with its count. The first has two keys of a channel, a
    // position and an interpolation. The three zeros are empty ramps, and the fifth has one colour
    // key. The last two hold floats: value, position, interpolation.
    ramps.U32({2}).Raw(Record("value", 1, {1, 0, 0, 1})).F32({0.75}).U32({1});
    ramps.Raw(Record("value", 0, {0, 1, 0, 1})).F32({0.25}).U32({2}).U32({0, 0, 0});
    ramps.U32({1}).Raw(Record("value", 5, {0, 0, 1, 1})).F32({1}).U32({0});
    ramps.U32({1}).F32({6, 0.5}).U32({3});
    ramps.U32({2}).F32({7, 0}).U32({1}).F32({8, 1}).U32({0});
    const std::string filter = Bytes().Text("c:\\my maps\\{brick}.tga").U32({9}).F32({11}).U8(1).F32({12});

    // Layered textures keep the modes as a list of their own before the layers: 2, 6, 12 are two
    // modes, and the next 2 counts the layers. Bump, cube and sphere maps count their textures
    // too, and the latter two put the placement behind them.
    const std::tuple<u32, u32, std::string> cases[] = {
        {kBrick, 89, kPlacementBytes + filter},
        {kPlain, 2, U32({0})},
        {kStack, 170, U32({0, 2, 6, 12, 2}) + Record("texture", 1, {1, 2, 3, 4}) + Record("texture", 2, {5, 6, 7, 8})},
        {kBumps, 3, U32({1, 1}) + F32({0.5})},
        {kCube, 5, Bytes().U32({6, 41, 1, 43, 44, 1, 46, 31}).U8(0)},
        {kMirror, 5, Bytes().U32({6, 0, 0, 0, 0, 0, 0, 31}).U8(1)},
        {kSphere, 6, U32({1, 1, 31})},
        {kLambert, 10, kLambertBytes},
        {kBlinn, 9, specular + F32({0.5, 0.75})},
        {kPhong, 11, specular + F32({21})},
        {kPhongE, 12, specular + F32({0.25, 0.125})},
        {kAnisotropic, 8, specular + kAnisotropyBytes},
        {kSurface, 13, kSurfaceBytes},
        {kLayered, 14, kSurfaceBytes + U32({1, 2}) + layers},
        {kRamp, 15, Bytes().Raw(kSurfaceBytes).Raw(ramps)},
        {kBackground, 16, kMaterialBytes},
        {kHardware, 18, ""},
        {kPlace, 90, DefaultBoneBytes()},
    };
    const std::string binary = SaveBinary();
    // Searches for the whole node with its header, name and id. A failure prints the name instead
    // of the file's bytes.
    for (const auto& [id, type, body] : cases)
        EXPECT_NE(binary.find(BinaryNode(type, Get(id).GetName(), id, body)), std::string::npos) << Get(id).GetName();
}

TEST_F(Shading, Version3OfBothFormsIsSavedAsVersion4)
{
    struct Case
    {
        u32 type = 0;
        std::string keyword, text, bytes, expected;
    };
    // Gives the end of a body from a keyword on, so that a version 3 text can borrow the fields
    // that both versions have in common.
    const auto after = [this](u32 id, const std::string& keyword) { return Body(id).substr(Body(id).find(keyword)); };
    const std::string placement = Body(kBrick).substr(0, Body(kBrick).find("\tfile_texture_name"));
    // The expected bodies are copied from the fixture's nodes now, since the loop's first load
    // replaces them. The surface shader takes the names "any" and "name" because they are not
    // checked for that type. The ramp shader's old transparency is not carried over, and the
    // layered shader turns its three lists into one layer with default colours.
    const Case cases[] = {
        {10, "LAMBERT", Replaced(kOldText, "specular_color 17 18 19 20 tex 6", ""), OldBytes(), Body(kLambert)},
        {9, "BLINN", kOldText + after(kBlinn, "eccentricity"), OldBytes() + F32({0.5, 0.75}), Body(kBlinn)},
        {11, "PHONG", kOldText + "shininess 21\n", OldBytes(), Body(kPhong)},
        {12, "PHONGE", kOldText + after(kPhongE, "highlight"), OldBytes() + F32({0.25, 0.125}), Body(kPhongE)},
        {8, "ANISOTROPIC", kOldText + after(kAnisotropic, "tangentu"), OldBytes() + kAnisotropyBytes,
         Body(kAnisotropic)},
        {13, "SURFACE_SHADER", kOldText, OldBytes("any", "color", "name"), Body(kSurface)},
        {16, "USE_BACKGROUND", kOldText, OldBytes(), Body(kBackground)},
        {15, "RAMP_SHADER", kOldText, OldBytes(), Body(kBackground) + "\ttransparency 0 0 0 1 input 0\n" + kNoRamps},
        {14, "LAYERED_SHADER",
         kOldText + "colour_inputs 1 7\ntransparency_inputs 1 8\nglow_inputs 1 9\ncompositing_flag 5\n",
         OldBytes() + U32({1, 7, 1, 8, 1, 9, 5}),
         Body(kSurface) + "compositing_flag 5\ninputs 1\n\t\tcolour 0 0 0 1 input 7\n"
                          "\t\ttransparency 0 0 0 1 input 8\n\t\tglow 0 0 0 1 input 9\n"},
        {89, "TEXTURE_2D", placement, kPlacementBytes, placement + kDefaultFilter},
    };
    for (const Case& old : cases)
    {
        SCOPED_TRACE(old.keyword);
        ASSERT_EQ(LoadText(old.keyword, old.text, 3), kSuccess);
        // The inputs survive although this scene has a single node, because a load keeps the ids
        // without looking for the nodes.
        EXPECT_EQ(Body(1), old.expected);
        // Kept from the text load, so that the binary load below can be held against it byte by
        // byte.
        const std::string binary = SaveBinary();

        ASSERT_EQ(LoadBytes(old.type, old.bytes, 3), kSuccess);
        EXPECT_EQ(Body(1), old.expected);
        EXPECT_EQ(SaveBinary(), binary);
        // Old names are replaced on loading, so the binary form stores the new spelling as well.
        EXPECT_EQ(binary.find("color"), std::string::npos);
    }
}

TEST_F(Shading, Version3RefusesWrongChannelNamesAndUnevenLayers)
{
    // A Lambert's ambient and specular names are checked even though it has no specular channel of
    // its own. For the surface shader the name of the colour counts.
    EXPECT_NE(LoadBytes(10, OldBytes("ambient_colour"), 3), kSuccess);
    EXPECT_NE(LoadBytes(10, OldBytes("ambient_color", "color", "specular"), 3), kSuccess);
    EXPECT_NE(LoadBytes(13, OldBytes("ambient_color", "colour"), 3), kSuccess);

    const char* const message = "Layered Shader inputs are invalid. Aborting the reading of the layered shader";
    // A layer needs one colour, one transparency and one glow, so the lists must be equally long.
    // Here they have 2, 1 and 2 entries, and in the binary case below 1, 1 and 0.
    const std::string uneven = "colour_inputs 2 7 7\ntransparency_inputs 1 8\nglow_inputs 2 9 9\ncompositing_flag 0\n";
    EXPECT_NE(LoadText("LAYERED_SHADER", kOldText + uneven, 3), kSuccess);
    EXPECT_NE(LoadBytes(14, OldBytes() + U32({1, 7, 1, 8, 0, 0}), 3), kSuccess);
    EXPECT_EQ(std::ranges::count(errors, message), 2);
}

TEST_F(Shading, NewNodes)
{
    const std::string material = "\thw_shader 0\n\tcolour 0.65 0.65 0.65 1 input 0\n";
    const std::string surface = material + "\ttransparency 0 0 0 1 input 0\n";
    // Does not build on the surface text, because a Lambert writes its transparency after the
    // ambient colour and the incandescence.
    const std::string lambert = material + "\tambient_colour 0.2 0.2 0.2 1 input 0\n\tincandescence 0 0 0 1 input 0\n"
                                           "\ttransparency 0 0 0 1 input 0\n\tbump_map 0\n\tenv_map 0\n";
    const std::string specular = lambert + "\tspecular_colour 0 0 0 1 input 0\n";
    const std::pair<u32, std::string> cases[] = {
        {TypeId::kBlinn, specular + "\teccentricity 0\n\tspecular_roll_off 0\n"},
        {TypeId::kPhong, specular + "\tshininess 0\n"},
        {TypeId::kPhongE, specular + "\thighlight_size 0\n\troughness 0\n"},
        {TypeId::kAnisotropic, specular + "\ttangentu 0 0 0 0\n\ttangentv 0 0 0 0\n\tcorrelation_x 0\n"
                                          "\tcorrelation_y 0\n\troughness 0\n\trotate_angle 0\n"
                                          "\trefractive_index 0\n\tanisotropic_reflectivity 0\n"},
        {TypeId::kLayeredShader, surface + "compositing_flag 0\ninputs 0\n"},
        {TypeId::kRampShader, surface + kNoRamps},
        {TypeId::kBumpMap, "\tbump_depth 0\n\ttexture_id 0\n"},
        {TypeId::kCubeMap,
         "\tdynamic 0\n\tplacement 0\n\tleft 0\n\tright 0\n\ttop 0\n\tbottom 0\n\tfront 0\n\tback 0\n"},
        {TypeId::kTexPlacement2D,
         "\timage 0\n\ttranslate_frame 0 0\n\trotate_frame 0\n\tmirror_u 0\n\tmirror_v 0\n\tstagger 0\n\twrap_u 0\n"
         "\twrap_v 0\n\trepeat_uv 1 1\n\toffset_uv 0 0\n\trotate_uv 0\n\tnoise_uv 0 0\n" +
             kDefaultFilter},
    };
    // Each body is compared as a whole, so a field without a default would show up as well as one
    // in the wrong place.
    for (const auto& [type, body] : cases)
        EXPECT_EQ(TextBody(*model.CreateNode(type)), body);
}

/// Each property in id order: its name, its value, "*" when it is animatable, and behind ":" its node type.
std::string ListProperties(const ZBase& node)
{
    // Ids run from 1 up to and including the number of properties.
    const ZPropertyAccessor& accessor = *node.GetPropertyAccessor();
    ZTextWriter out;
    for (u32 id = 1; id <= accessor.GetNumProperties(); ++id)
    {
        // Asks for the property as each type in turn and prints where the accessor agrees. A
        // property that answered to two types would show two values, and one that answered to none
        // would have nothing behind "=".
        const auto show = [&](auto value, auto print) {
            if (accessor.GetProperty(&node, id, &value))
                print(value);
        };
        out << accessor.GetPropertyName(id) << '=';
        show(float(), [&](float value) { out << value; });
        // The u sets an integer apart from a float with the same digits.
        show(u32(), [&](u32 value) { out << value << 'u'; });
        show(bool(), [&](bool value) { out << (value ? "yes" : "no"); });
        show(ZColour(), [&](const ZColour& value) { out << '(' << value << ')'; });
        show(std::string(), [&](const std::string& value) { out << value; });
        // The cast gives the parameter the type ZBase*. A bare nullptr would deduce a type that is
        // no node pointer.
        show(static_cast<ZBase*>(nullptr), [&](const ZBase* value) { out << '#' << IdOf(value); });
        show(ZArray<ZBase*>(), [&](const ZArray<ZBase*>& nodes) {
            for (const u32 nodeId : IdsOf(nodes))
                out << '[' << nodeId << ']';
        });
        // A question mark stands for flags other than exactly kAnimatable, so that they can't pass
        // unseen.
        if (const u32 flags = accessor.GetPropertyFlags(id))
            out << (flags == kAnimatable ? '*' : '?');
        if (const u32 nodeType = accessor.GetPropertyNodeType(id))
            out << ':' << nodeType;
        out << ' ';
    }
    return std::string(out.GetText());
}

TEST_F(Shading, PropertyTables)
{
    const std::string material = "hardwareShader=#30 diffuse=(1 2 3 4)* ";
    const std::string lambert = material + "ambient=(5 6 7 8)* emission=(9 10 11 12)* transparency=(13 14 15 16)* "
                                           "bump_map=#4:3 env_map=#5:4 ";
    const std::string specular = lambert + "specular=(17 18 19 20)* ";
    // Node properties give nodes and not the stored ids. The cube map's left side is 41 in the
    // binary layout but #0 here, and the glow input 31 shows as [0]. A bump map offers its texture
    // under the name placement.
    const std::pair<u32, std::string> cases[] = {
        {kBackground, material},
        {kRamp, material + "transparency=(13 14 15 16)* "},
        {kLayered, material + "num_layers=2u glow_layers=[0][12]:7 transparency_layers=[1][0]:7 "
                              "colour_layers=[10][11]:7 is_texture=yes "},
        {kLambert, lambert},
        {kPhong, specular + "shininess=21* "},
        {kBlinn, specular + "shininess=45* eccentricity=0.5* specular_roll_off=0.75* "},
        {kPhongE, specular + "shininess=0* highlight_size=0.25* roughness=0.125* "},
        {kAnisotropic, specular + "shininess=0* tangentu=(1 2 3 4)* tangentv=(5 6 7 8)* correlation_x=9* "
                                  "correlation_y=10* roughness=11* rotate_angle=12* refractive_index=13* "},
        {kBrick, "translate_frame_u=1* translate_frame_v=2* rotate_frame=3* repeat_u=4* repeat_v=5* offset_u=6* "
                 "offset_v=7* rotate_uv=8* noise_u=9* noise_v=10* file_texture_name=c:\\my maps\\{brick}.tga "
                 "filter_type=9u filter_amount=11 pre_filter=yes pre_filter_radius=12 is_mirrored_u=yes "
                 "is_mirrored_v=no is_staggered=yes is_wrapped_u=no is_wrapped_v=yes "},
        {kStack, ""},
        {kBumps, "bump_depth=0.5* placement=#1 "},
        {kCube, "placement=#31:90 dynamic=no left=#0:89 right=#1:89 top=#0:89 bottom=#0:89 front=#1:89 back=#0:89 "},
        {kSphere, "placement=#31:90 image=#1:89 "},
    };
    for (const auto& [id, properties] : cases)
        EXPECT_EQ(ListProperties(Get(id)), properties);
}

TEST_F(Shading, NodePropertiesTakeRefuseOrClear)
{
    struct Case
    {
        u32 node = 0;
        std::string property;
        u32 value = 0;
        bool answer = false;
        std::string line;
    };
    // The rows run in order on one scene, and the line is the state after each. Three outcomes
    // occur: the node is taken, the call is refused and the old id stays, or the call succeeds but
    // a node of the wrong kind clears the link. The hardware shader can't even be cleared with
    // null, while the placement of a cube map takes a Lambert.
    const Case cases[] = {
        {kLambert, "hardwareShader", 0, false, "hw_shader 30"},
        {kLambert, "hardwareShader", kBrick, false, "hw_shader 30"},
        {kLambert, "bump_map", kCube, true, "bump_map 0"},
        {kLambert, "bump_map", kBumps, true, "bump_map 4"},
        {kLambert, "env_map", kBumps, true, "env_map 0"},
        {kLambert, "env_map", kSphere, true, "env_map 6"},
        {kBumps, "placement", kBumps, false, "texture_id 1"},
        {kBumps, "placement", 0, true, "texture_id 0"},
        {kCube, "placement", kLambert, true, "placement 10"},
        {kCube, "front", kBumps, true, "front 0"},
        {kCube, "left", kBrick, true, "left 1"},
        {kCube, "top", kBrick, true, "top 1"},
        {kCube, "back", 0, true, "back 0"},
        {kSphere, "image", kBumps, true, "image 0"},
        {kSphere, "image", kBrick, true, "image 1"},
    };
    for (const Case& set : cases)
    {
        EXPECT_EQ(SetProperty(Get(set.node), set.property, model.FindNode(set.value)), set.answer) << set.line;
        // The tab and the newline pin the whole line, so "left 1" would not match "left 10".
        EXPECT_THAT(Body(set.node), HasSubstr('\t' + set.line + '\n'));
    }
}

TEST_F(Shading, LinksRefuseMissingSlotsAndNodesOfOtherModels)
{
    // The plain texture has no slot, so 0 is already out of range. The cube map has six, so 6 is
    // the first one past the end.
    EXPECT_FALSE(Get<ZTexture>(kPlain).SetPlacement(nullptr, 0));
    EXPECT_FALSE(Get<ZTexture>(kCube).SetPlacement(&Get(kBrick), 6));
    EXPECT_EQ(Get<ZTexture>(kCube).GetPlacement(6), nullptr);

    ZModel other;
    ZLambert& lambert = Get<ZLambert>(kLambert);
    // A node of another model is refused and the old link stays. A node of this model but of the
    // wrong kind, as in the next call, is accepted and clears the link.
    EXPECT_FALSE(lambert.SetBumpMap(other.CreateNode<ZBumpMap>()));
    EXPECT_EQ(lambert.GetBumpMap(), &Get(kBumps));
    EXPECT_TRUE(lambert.SetEnvMap(&Get(kBrick)));
    EXPECT_EQ(lambert.GetEnvMap(), nullptr);
}

TEST_F(Shading, BlinnShininessFollowsTheEccentricityAtEachTransferAndIsCopied)
{
    ZBlinn& blinn = Get<ZBlinn>(kBlinn);
    // Shininess does not follow at once. Saving text and asking for the size leave it at 45, and a
    // clone copies that value.
    blinn.SetEccentricity(0.25f);
    SaveText();
    blinn.GetDataSize();
    EXPECT_EQ(blinn.GetShininess(), 45);
    EXPECT_EQ(NodeCast<ZBlinn>(blinn.Clone())->GetShininess(), 45);

    const std::string binary = SaveBinary();
    // The binary save brings it up to date, and so does the load below. Both expected values fit
    // 90 times one minus the eccentricity: 45 for 0.5 and 67.5 for 0.25.
    EXPECT_EQ(blinn.GetShininess(), 67.5);
    ASSERT_EQ(Load(binary), kSuccess);
    EXPECT_EQ(Get<ZBlinn>(kBlinn).GetShininess(), 67.5);
}

TEST_F(Shading, OnlyAPhongCopiesTheShininessThatItsBodyCarries)
{
    for (const auto& [id, copied] : {std::pair(kPhong, true), {kPhongE, false}, {kAnisotropic, false}})
    {
        auto& source = Get<ZSpecular>(id);
        source.SetShininess(3);
        auto& target = *NodeCast<ZSpecular>(model.CreateNode(source.GetApiType()));
        target.SetShininess(7);
        target.DoCopy(source);
        // The other two don't write a shininess in their bodies, so copying leaves the target's 7
        // in place.
        EXPECT_EQ(target.GetShininess(), copied ? 3 : 7) << source.GetName();
    }
}

TEST_F(Shading, LayersOfALayeredShader)
{
    ZLayeredShader& shader = Get<ZLayeredShader>(kLayered);
    // One node for two layers is refused, and the glow inputs stay 31 and 12.
    EXPECT_FALSE(SetProperty(shader, "glow_layers", ZArray<ZBase*>{&Get(kPhong)}));
    // The list has the right length and is taken, but the texture in it gives input 0. The
    // channels keep their colours and change just their inputs.
    EXPECT_TRUE(SetProperty(shader, "transparency_layers", ZArray<ZBase*>{&Get(kBrick), &Get(kPhong)}));
    EXPECT_THAT(Body(kLayered), EndsWith("input 10\n\t\ttransparency 0 1 0 1 input 0\n\t\tglow 0 0 1 1 input 31\n\n"
                                         "\t\tcolour 2 0 0 1 input 11\n\t\ttransparency 0 2 0 1 input 12\n"
                                         "\t\tglow 0 0 2 1 input 12\n"));

    // Two layers have the indices 0 and 1. The setter and the getter each report the bad index,
    // which makes the two messages.
    EXPECT_FALSE(shader.SetLayer(2, nullptr, nullptr, nullptr));
    EXPECT_EQ(shader.GetGlowLayer(2), nullptr);
    EXPECT_THAT(errors, ElementsAre("invalid layer_index specified", "invalid layer_index specified"));

    shader.SetNumLayers(3);
    EXPECT_TRUE(shader.SetLayer(2, &Get(kBrick), nullptr, &Get(kBlinn)));
    EXPECT_EQ(shader.GetColourLayer(2), &Get(kBrick));
    EXPECT_EQ(shader.GetTransparencyLayer(2), nullptr);
    EXPECT_EQ(shader.GetGlowLayer(2), &Get(kBlinn));
    // The shader's own colour and transparency and three channels for each of three layers: 2 + 3
    // * 3 = 11. Without layers the first two remain.
    EXPECT_EQ(shader.GetInputs().Size(), 11u);
    shader.SetNumLayers(0);
    EXPECT_EQ(shader.GetInputs().Size(), 2u);

    // A refused value leaves the flag as it was.
    EXPECT_FALSE(shader.SetIsTexture(5));
    EXPECT_TRUE(shader.GetIsTexture());
}

TEST_F(Shading, ADeathClearsEveryChannelButOnlyTheFirstSlot)
{
    // The clone is made before the deaths. If it shared its channels with the source, its text
    // would change along with them.
    const std::string ramp = TextBody(*Get(kRamp).Clone());
    for (const u32 id : {kPhong, kLayered, kRamp, kStack})
    {
        EXPECT_TRUE(Get(id).NodeDeath(kBrick));
        // Two patterns are needed because some channels have more on their line after the input. A
        // plain "input 1" would also match "input 10".
        EXPECT_THAT(Body(id), testing::Not(testing::AnyOf(HasSubstr("input 1\n"), HasSubstr("input 1 "))));
    }
    EXPECT_EQ(TextBody(*model.FindNode("ramp1")), ramp) << "a copy has channels of its own";
    // A dead texture empties its layer's input but does not remove the layer.
    EXPECT_EQ(Get<ZLayeredTexture>(kStack).GetLayers().Size(), 2u);

    for (const u32 dead : {kBumps, kCube, kSphere})
        Get(kPhong).NodeDeath(dead);
    EXPECT_THAT(Body(kPhong), HasSubstr("\tbump_map 0\n\tenv_map 5\n\tspecular_colour 17 18 19 20 input 0\n"));

    // The brick is now the placement as well as the right and the front side. Its death clears the
    // placement and the first side that has it, while the front keeps 1.
    Get<ZCubeMap>(kCube).SetPlacement(&Get(kBrick));
    Get(kCube).NodeDeath(kBrick);
    EXPECT_THAT(Body(kCube),
                EndsWith("placement 0\n\tleft 41\n\tright 0\n\ttop 43\n\tbottom 44\n\tfront 1\n\tback 46\n"));
}

TEST_F(Shading, ADeletionTakesTheMaterialsThatNoOtherNodeUses)
{
    // The layers also use the brick and node 31, but just the materials among the inputs are taken
    // along.
    EXPECT_THAT(DeletedWith(kLayered), ElementsAre(kLambert, kBlinn, kPhong));
    // Entry 2 follows the ramp shader's own colour and transparency, so it is the channel of the
    // first ramp key. The list holds pointers to the channels, so this changes the node itself.
    Get<ZShadingNode>(kRamp).GetInputs()[2]->input = kBlinn;
    // The layered shader and now the ramp shader refer to it, so deleting one of them must leave
    // it alone.
    EXPECT_EQ(Get<ZShadingNode>(kBlinn).CountReferences(), 2u);
    EXPECT_THAT(DeletedWith(kLayered), ElementsAre(kLambert, kPhong));
    model.GetDeleteFlags().Clear(kDeleteMaterials);
    EXPECT_THAT(DeletedWith(kLayered), IsEmpty());
}

TEST_F(Shading, AnyStoredChannelNameStaysInBinaryAndLeavesTheTextReadable)
{
    const std::string expected = Body(kBackground);
    // An empty name and one with a blank and a brace would break the text form if they were used
    // as the keyword. The text has the fixed word instead, while the binary form returns the name
    // as it came.
    for (const std::string name : {"", "50% { grey"})
    {
        const std::string body = U32({30}) + Record(name, 1, {1, 2, 3, 4});
        ASSERT_EQ(LoadBytes(16, body), kSuccess);
        EXPECT_THAT(SaveBinary(), EndsWith(body));
        EXPECT_EQ(Body(1), expected);
    }
}

TEST_F(Shading, AChannelMovesOnItsOwn)
{
    ZColourChannel channel("glow", 7);
    ZTextWriter out;
    EXPECT_TRUE(channel.WriteChunk(out));
    EXPECT_EQ(out.GetText(), "\tglow 0 0 0 1 input 7\n");
    // The counter goes through the same DoData as a real transfer, so its position is the
    // channel's size: 4 for the input, 16 for the colour, 2 for the length and 4 letters.
    ZFileIO counter = ZFileIO::Counter();
    EXPECT_TRUE(channel.DoData(counter));
    EXPECT_EQ(counter.Tell(), 26u);
    EXPECT_EQ(channel.GetDataSize(), 26u);

    // Keywords match without regard to case. The second line has another channel's name and fails,
    // and the input stays 5 instead of becoming 6.
    ZTextReader in("GLOW 1 2 3 4 Input 5\ncolour 1 2 3 4 input 6\n");
    EXPECT_TRUE(channel.ReadChunk(in));
    EXPECT_FALSE(channel.ReadChunk(in));
    EXPECT_EQ(channel.input, 5u);
    EXPECT_THAT(errors, ElementsAre(testing::StartsWith("Expected glow got colour [src/ZVK/")));
}

TEST_F(Shading, CodesWithoutAWordAndUnknownWords)
{
    // Unlike the keywords, these words count with their case. An unknown one does not fail the
    // load: the mode becomes kBlendNone and the interpolation 3.
    ASSERT_EQ(Load(Replaced(Replaced(fixture, "mode multiply", "mode Multiply"), "kLinear", "klinear")), kSuccess);
    EXPECT_EQ(Get<ZLayeredTexture>(kStack).GetLayers()[0].mode, kBlendNone);
    EXPECT_EQ(Get<ZRampShader>(kRamp).GetKeys(0)[0].interpolation, 3u);

    // Six empty ramps and a seventh with one key, whose interpolation 77 has no word. Its text is
    // kInvalid, which is read back as 3.
    ASSERT_EQ(LoadBytes(15, kSurfaceBytes + U32({0, 0, 0, 0, 0, 0, 1}) + F32({1, 2}) + U32({77})), kSuccess);
    EXPECT_THAT(Body(1), EndsWith("interp_type kInvalid\n"));
    ASSERT_EQ(Load(SaveText()), kSuccess);
    EXPECT_EQ(Get<ZRampShader>(1).GetKeys(6)[0].interpolation, 3u);
    // The ramps are numbered 0 to 6, so 7 is the first without a name.
    EXPECT_STREQ(ZRampShader::GetRampName(7), "Invalid");
}

TEST_F(Shading, OddBinaryCountsAndModesStillGiveReadableText)
{
    const std::string layer = Record("texture", 0, {1, 2, 3, 4});
    const std::string line = "\t\ttexture 1 2 3 4 input 0 mode ";
    // Mode 13 has no word and becomes none, a layer without a mode gets none, and a mode without a
    // layer is dropped. Without a texture, the bump map writes id 0. The sphere map shows the
    // first of its two images, and the cube map puts its single texture on the left. In both, the
    // placement is the id after the counted textures.
    const std::tuple<u32, std::string, std::string> cases[] = {
        {170, U32({0, 1, 13, 1}) + layer, "inputs 1\n" + line + "none\n"},
        {170, U32({0, 1, 4, 2}) + layer + layer, "inputs 2\n" + line + "add\n" + line + "none\n"},
        {170, U32({0, 2, 1, 4, 1}) + layer, "inputs 1\n" + line + "over\n"},
        {3, U32({0}) + F32({2}), "\tbump_depth 2\n\ttexture_id 0\n"},
        {6, U32({2, 7, 8, 9}), "\timage 7\n\tplacement 9\n"},
        {5, Bytes().U32({1, 7, 9}).U8(0),
         "\tdynamic 0\n\tplacement 9\n\tleft 7\n\tright 0\n\ttop 0\n\tbottom 0\n\tfront 0\n\tback 0\n"},
    };
    for (const auto& [type, bytes, text] : cases)
    {
        ASSERT_EQ(LoadBytes(type, bytes), kSuccess);
        EXPECT_EQ(Body(1), text);
    }
}

TEST_F(Shading, CountsBeyondTheFileFail)
{
    // Each input promises about two thousand million entries and holds none of them, so the load
    // has to fail.
    EXPECT_NE(LoadBytes(14, kSurfaceBytes + U32({0, 0x7FFFFFFF})), kSuccess);
    EXPECT_NE(LoadBytes(15, kSurfaceBytes + U32({0x7FFFFFFF})), kSuccess);
    EXPECT_NE(LoadBytes(170, U32({0, 0, 0x7FFFFFFF})), kSuccess);
    EXPECT_NE(LoadText("LAYERED_TEXTURE", "inputs 2000000000\n"), kSuccess);
}

TEST_F(Shading, AFileNameEndsOnItsLine)
{
    Get<ZTexPlacement2D>(kBrick).SetFileTextureName("a \"b\"\r\n}");
    ASSERT_EQ(Load(SaveText()), kSuccess);
    // The double quotes become single ones, and the carriage return and the newline become a blank
    // each. The name then stays on one line, and the brace is read as part of it.
    EXPECT_STREQ(Get<ZTexPlacement2D>(kBrick).GetFileTextureName(), "a 'b'  }");

    // The first file ends inside the name. In the second the closing quote is gone, so the reader
    // meets the newline, and that gives the message below.
    EXPECT_NE(Load(fixture.substr(0, fixture.find(".tga"))), kSuccess);
    EXPECT_NE(Load(Replaced(fixture, ".tga\"", ".tga")), kSuccess);
    EXPECT_THAT(errors, Contains("Found newline in file_texture_name string."));
}

} // namespace
} // namespace ZVK
