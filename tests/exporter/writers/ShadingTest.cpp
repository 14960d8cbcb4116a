/*
 * Builds materials, textures, lights, volumes, sets and layers, exports them and compares the body
 * of each chunk with literal text, often for both the default layout and that of version 3.
 * ExportAndLoad also reads the file back, so a layout that the reader refuses can fail a test that
 * compares only text. The scene lives through a whole test: later exports see every node and
 * setting made before, while Body, Chunk and Heads look at the latest export. Lighting and
 * Collections are the same fixture under other names; RampEntries calls a writer directly.
 */
#include "exporter/ContextFixture.h"
#include "exporter/ExportFixture.h"
#include "writers/Materials.h"

#include <ZVK/ZVK.h>

#include <host/Deformers.h>
#include <host/Geometry.h>
#include <host/Shading.h>
#include <maya/MFnDependencyNode.h>

#include <filesystem>

using namespace ZVK;
using namespace host;
using namespace testing;

namespace
{

// The helpers make a node together with what leads the export to it, and cut chunks down to the
// lines worth comparing.
class Shading : public ExportFixture
{
protected:
    /// A material that the export meets.
    static Node& Material(const std::string& type, const std::string& name)
    {
        // A node made with AddNode alone needs some other way to be met, such as a connection to a
        // material made here.
        Node& material = AddNode(type, name);
        AssignMaterial(AddShape("locator", name + "Holder"), material);
        return material;
    }

    /// A file texture on the colour of a material of its own.
    static Node& Texture(const std::string& name, const std::string& path = "missing.png")
    {
        // The material is named after the texture, "woodPaint" for "wood", and tests look it up by
        // that name. The default path leads to no picture, so the texture is exported without
        // pixels.
        Node& texture = AddFileTexture(name, path);
        Connect(texture["outColor"], Material("lambert", name + "Paint")["color"]);
        return texture;
    }

    Node& Texture(const std::string& name, const Picture& picture) const
    {
        SavePicture(picture, PathOf(name + ".png"));
        return Texture(name, PathOf(name + ".png"));
    }

    /// As the file has it.
    static std::string Id(const std::string& chunk) { return Field(chunk, "id"); }

    /// The lines between the id and the closing brace, each without its first tab.
    std::string Body(const std::string& keyword, const std::string& name) const
    {
        const std::string chunk = Chunk(keyword, name);
        // An empty chunk has no closing brace to stop at, and the loop below would stay at
        // position 0 for ever. The text returned instead equals no expected body.
        if (chunk.empty())
            return "no such chunk";
        std::string body;
        // Starts on the line after the id and ends at a brace in the first column. The brace of a
        // nested block has a tab before it and so does not end the loop.
        for (std::size_t at = chunk.find('\n', chunk.find("\tid ")) + 1; chunk[at] != '}';)
        {
            // The comparison adds 1 or 0, so one tab at most is dropped: "\t\tposition 0" keeps
            // its second tab and the nesting stays visible.
            at += chunk[at] == '\t';
            const std::size_t next = chunk.find('\n', at) + 1;
            body += chunk.substr(at, next - at);
            at = next;
        }
        return body;
    }
};

using Lighting = Shading;
using Collections = Shading;
using RampEntries = ContextFixture;

// The length of the pixel sets the number of channels: a 4 by 2 picture of four-byte pixels has 32
// bytes, one of three-byte pixels 24.
Picture Plain(int width, int height, const std::vector<unsigned char>& pixel)
{
    Picture picture{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        picture.pixels.insert(picture.pixels.end(), pixel.begin(), pixel.end());
    return picture;
}

// Copies the bytes into the type that Picture uses, so that the two compare directly.
std::vector<unsigned char> PixelsOf(const ZImage& image)
{
    return {image.pixels.begin(), image.pixels.end()};
}

} // namespace

TEST_F(Shading, TheLambertFamilyInBothLayouts)
{
    // The type doubles as the name. The four colours hold nine different numbers and more, so a
    // swapped channel or component cannot pass unnoticed.
    const auto add = [](const char* type) -> Node& {
        Node& material = Material(type, type).Set("color", {0.1, 0.2, 0.3}).Set("ambientColor", {1, 2, 3});
        return material.Set("incandescence", {4, 5, 6}).Set("transparency", {7, 8, 9});
    };
    add("lambert");
    // This base type has no header of its own and is written as a LAMBERT.
    add("reflect");
    add("blinn").Set("eccentricity", 0.25).Set("specularRollOff", 0.75);
    add("phong").Set("cosinePower", 33);
    // Whiteness separates the layouts: version 3 writes it as the specular colour, 1 0 1, while
    // the default layout keeps 0.5 0.5 0.5.
    add("phongE").Set("highlightSize", 2).Set("roughness", 3).Set("whiteness", {1, 0, 1});
    Node& grooved = add("anisotropic").Set("tangentUCamera", {1, 0, 0}).Set("tangentVCamera", {0, 1, 0});
    grooved.Set("spreadX", 2).Set("spreadY", 3).Set("roughness", 4).Set("angle", 5).Set("fresnelRefractiveIndex", 6);
    const std::string grooves = "tangentu 1 0 0 1\ntangentv 0 1 0 1\ncorrelation_x 2\ncorrelation_y 3\nroughness 4\n"
                                "rotate_angle 5\nrefractive_index 6\nanisotropic_reflectivity 1\n";

    ExportAndLoad();
    // The lines that all six materials share. The fourth number of a colour is an added 1, and
    // input 0 means that nothing is connected.
    const std::string matt = "hw_shader 0\ncolour 0.1 0.2 0.3 1 input 0\nambient_colour 1 2 3 1 input 0\n"
                             "incandescence 4 5 6 1 input 0\ntransparency 7 8 9 1 input 0\nbump_map 0\nenv_map 0\n";
    const std::string shiny = matt + "specular_colour 0.5 0.5 0.5 1 input 0\n";
    EXPECT_EQ(Body("LAMBERT", "lambert"), matt);
    EXPECT_EQ(Body("LAMBERT", "reflect"), matt);
    EXPECT_EQ(Body("BLINN", "blinn"), shiny + "eccentricity 0.25\nspecular_roll_off 0.75\n");
    EXPECT_EQ(Body("PHONG", "phong"), shiny + "shininess 33\n");
    EXPECT_EQ(Body("PHONGE", "phongE"), shiny + "highlight_size 2\nroughness 3\n");
    EXPECT_EQ(Body("ANISOTROPIC", "anisotropic"), shiny + grooves);

    ExportAndLoad("-zvk_version=3");
    // Version 3 has other keywords and another order: ambient comes first and hw_shader last. The
    // text is in two parts because the specular colour goes between them.
    const std::string before = "ambient_color 1 2 3 1 tex 0\ncolor 0.1 0.2 0.3 1 tex 0\n";
    const std::string after =
        "incandescence 4 5 6 1 tex 0\ntransparency 7 8 9 1 tex 0\nbump_map 0\nenv_map 0\nhw_shader 0\n";
    const std::string old = before + "specular_color 0.5 0.5 0.5 1 tex 0\n" + after;
    EXPECT_EQ(Body("LAMBERT", "lambert"), before + after);
    EXPECT_EQ(Body("BLINN", "blinn"), old + "eccentricity 0.25\nspecular_roll_off 0.75\n");
    EXPECT_EQ(Body("PHONG", "phong"), old + "shininess 33\n");
    EXPECT_EQ(Body("PHONGE", "phongE"),
              before + "specular_color 1 0 1 1 tex 0\n" + after + "highlight_size 2\nroughness 3\n");
    EXPECT_EQ(Body("ANISOTROPIC", "anisotropic"), old + grooves);
}

// The limit lies between 0.009 and 0.01: a red of 0.009 still counts as black and gives 0.6 on all
// channels, a green of 0.01 is kept as it is. A surface shader may be black.
TEST_F(Shading, OnlyABlackDiffuseColourBecomesGrey)
{
    Material("lambert", "black").Set("color", {0.009, 0, 0});
    Material("lambert", "dark").Set("color", {0, 0.01, 0});
    Material("surfaceShader", "unlit");
    ExportAndLoad();
    EXPECT_EQ(Field(Chunk("LAMBERT", "black"), "colour"), "0.6 0.6 0.6 1 input 0");
    EXPECT_EQ(Field(Chunk("LAMBERT", "dark"), "colour"), "0 0.01 0 1 input 0");
    EXPECT_EQ(Field(Chunk("SURFACE_SHADER", "unlit"), "colour"), "0 0 0 1 input 0");
}

TEST_F(Shading, SurfaceLayeredRampAndBackgroundShaders)
{
    // Not assigned to any shape: the export meets it only through the connections to the two
    // shaders below.
    Node& flat = AddNode("surfaceShader", "flat").Set("outColor", {1, 2, 3}).Set("outTransparency", {4, 5, 6});
    // Together with the connection to inputs[1] this leaves gaps in the array. The file has the
    // two used elements in index order, 1 before 4, and counts 2.
    Node& stack = Material("layeredShader", "stack").Set("compositingFlag", 1).Set("inputs[4].glowColor", {7, 8, 9});
    Connect(flat["outColor"], stack["inputs[1].color"]);
    Material("useBackground", "matte");
    Node& toon = Material("rampShader", "toon");
    AddRampEntry(toon["color"], 0, {1, 0, 0}, MRampAttribute::kNone);
    // The entry's own colour is black, but the file gets 4 5 6, the value that comes in through
    // the connection, along with the id of its source.
    Connect(flat["outTransparency"], AddRampEntry(toon["color"], 0.5, {0, 0, 0}, MRampAttribute::kSpline));
    // 9 is none of the interpolation types and must come out as kInvalid rather than stop the
    // export.
    AddRampEntry(toon["specularRollOff"], 0.25, 2.0, 9);
    AddRampEntry(toon["reflectivity"], 1, 3.0, MRampAttribute::kSmooth);

    ExportAndLoad();
    std::string id = Id(Chunk("SURFACE_SHADER", "flat"));
    const std::string black = "hw_shader 0\ncolour 0 0 0 1 input 0\ntransparency 0 0 0 1 input 0\n";
    EXPECT_EQ(Body("SURFACE_SHADER", "flat"), "hw_shader 0\ncolour 1 2 3 1 input 0\ntransparency 4 5 6 1 input 0\n");
    // The fourth number is 0 here, unlike the 1 of the other shaders.
    EXPECT_EQ(Body("USE_BACKGROUND", "matte"), "hw_shader 0\ncolour 0 0 0 0 input 0\n");
    EXPECT_EQ(Body("LAYERED_SHADER", "stack"),
              black + "compositing_flag 1\ninputs 2\n\tcolour 1 2 3 1 input " + id +
                  "\n\ttransparency 0 0 0 1 input 0\n\tglow 0 0 0 1 input 0\n\n"
                  "\tcolour 0 0 0 1 input 0\n\ttransparency 0 0 0 1 input 0\n\tglow 7 8 9 1 input 0\n");
    EXPECT_EQ(
        Body("RAMP_SHADER", "toon"),
        black + "colour_ramp 2\n\tvalue 1 0 0 1 input 0\n\tposition 0\n\tinterp_type kNone\n\n\tvalue 4 5 6 1 input " +
            id +
            "\n\tposition 0.5\n\tinterp_type kSpline\n\n"
            "specular_ramp 0\n\ntransparency_ramp 0\n\nemission_ramp 0\n\nenvironment_ramp 0\n\n"
            "specular_roll_off_ramp 1\n\tvalue 2\n\tposition 0.25\n\tinterp_type kInvalid\n\n"
            "reflectivity_ramp 1\n\tvalue 3\n\tposition 1\n\tinterp_type kSmooth\n");

    ExportAndLoad("-zvk_version=3");
    // Version 3 gives all these shaders the same block of lines. A channel that a shader lacks is
    // written as four zeros, while one that it has ends in 1.
    const auto old = [](const char* ambient, const char* colour, const char* specular, const char* transparency) {
        return std::string("ambient_color ") + ambient + " tex 0\ncolor " + colour + " tex 0\nspecular_color " +
               specular + " tex 0\nincandescence 0 0 0 0 tex 0\ntransparency " + transparency +
               " tex 0\nbump_map 0\nenv_map 0\nhw_shader 0\n";
    };
    const char* const none = "0 0 0 0";
    EXPECT_EQ(Body("SURFACE_SHADER", "flat"), old(none, "1 2 3 1", none, "4 5 6 1"));
    EXPECT_EQ(Body("USE_BACKGROUND", "matte"), old(none, none, "0.5 0.5 0.5 1", none));
    // The ramps have no place in version 3, so just the common block remains.
    EXPECT_EQ(Body("RAMP_SHADER", "toon"), old("0 0 0 1", none, none, none));
    // Here the layers shrink to lists of input ids, one for each channel. The colour list holds
    // the id of flat and a 0 for the unconnected layer; the two spaces after a count belong to the
    // format.
    EXPECT_EQ(Body("LAYERED_SHADER", "stack"),
              old(none, "0 0 0 1", none, "0 0 0 1") + "colour_inputs 2  " + id +
                  " 0\ntransparency_inputs 2  0 0\nglow_inputs 2  0 0\ncompositing_flag 1\n");
}

TEST_F(Shading, AStudiosMaterialKeepsItsHeaderAndItsHardwareShader)
{
    // The types must be defined before the option file names them. The fur has no ambient colour,
    // incandescence or transparency, and its chunk has no lines for them either.
    DefineNodeType("fur", "pluginHwShader", {attr::Colour("color", "", {1, 0.5, 0}), attr::Colour("hardwareShader")});
    DefineNodeType("preview", "pluginHwShader");
    // The option file ties each type to a chunk header and to the base that decides how it is
    // written.
    WriteOptionFile("NewNode { _type = 'fur', _header = 'FUR', _base = 'material' }\n"
                    "NewNode { _type = 'preview', _header = 'PREVIEW', _base = 'shader' }");
    // The preview shader is on no shape; its chunk exists because the material refers to it, and
    // hw_shader holds its id.
    Connect(AddNode("preview", "quick")["outColor"], Material("fur", "pelt")["hardwareShader"]);

    EXPECT_EQ(NodeCast<ZMaterial>(ExportAndLoad().FindNode("pelt"))->GetDiffuse().g, 0.5F);
    EXPECT_EQ(Body("FUR", "pelt"),
              "hw_shader " + Id(Chunk("PREVIEW", "quick")) + "\ncolour 1 0.5 0 1 input 0\nbump_map 0\nenv_map 0\n");
    // There is no text to compare: the test is that version 3 can be exported and loaded with such
    // a material too.
    ExportAndLoad("-zvk_version=3");
}

TEST_F(RampEntries, WhatIsNoRampIsRefusedByName)
{
    // The weight is set to give the array an element. The error then names that element,
    // odd.weight[0], whereas envelope is no array and is named by itself.
    const MFnDependencyNode node(AddNode("blendShape", "odd").Set("weight[0]", 1));
    for (const char* attribute : {"envelope", "weight"})
    {
        Written([&](ExportStream& out) { EXPECT_FALSE(WriteRampEntries(out, node, attribute, "ramp", false)); });
    }
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("odd.envelope"), HasSubstr("odd.weight[0]")));
}

TEST_F(Shading, AFileTextureTakesItsPlacementsNameAndLines)
{
    // Without a placement a texture keeps its own name and gets default placement lines. Being
    // first, it also takes image 0, which leaves image 1 for wood.
    Texture("bare");
    // The backslashes before t and n would turn into a tab and a line end if a reader took them
    // for escapes.
    Node& wood =
        Texture("wood", "C:\\tex\\new.png").Set("filterType", 5).Set("filterWidth", 0.5).Set("preFilter", true);
    wood.Set("useFrameExtension", true).Set("frameExtension", 11).Set("frameOffset", 12);
    wood.Set("startCycleExtension", 13).Set("endCycleExtension", 14).Set("byCycleIncrement", 15);
    // From here on the chunk is called planks; no chunk carries the name wood.
    Node& placement = AddPlacement(wood, "planks").Set("translateFrame", {1, 2}).Set("rotateFrame", 3);
    placement.Set("mirrorU", true).Set("stagger", true).Set("wrapU", false);
    placement.Set("repeatUV", {4, 5}).Set("offset", {6, 7}).Set("rotateUV", 8).Set("noiseUV", {9, 10});

    auto* loaded = NodeCast<ZTexPlacement2D>(ExportAndLoad().FindNode("planks"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetFileTextureName(), "C:\\tex\\new.png");
    EXPECT_EQ(*loaded->FindExtraAttribute("file_texture_name")->Get<std::string>(), "C:\\tex\\new.png");
    const std::string placed =
        "image 1\ntranslate_frame 1 2\nrotate_frame 3\nmirror_u 1\nmirror_v 0\nstagger 1\nwrap_u 0\n"
        "wrap_v 1\nrepeat_uv 4 5\noffset_uv 6 7\nrotate_uv 8\nnoise_uv 9 10\n";
    // The path appears in two forms: as it is in the fixed line, and with doubled backslashes
    // among the extra attributes. Both must load as the same string. The filter's number 5
    // likewise comes back as a name, "gaussian". The tabs inside the raw string are part of the
    // expected text.
    EXPECT_EQ(Body("TEXTURE_2D", "planks"), placed + R"(file_texture_name "C:\tex\new.png"
filter_type 5
filter_amount 0.5
pre_filter 1
pre_filter_radius 2
EXTRA_ATTRIBUTES
{
	disable_file_load bool 0
	file_texture_name string "C:\\tex\\new.png"
	use_frame_extension bool 1
	frame_extension int 11
	frame_offset int 12
	use_hardware_cycling bool 0
	start_cycle_extension int 13
	end_cycle_extension int 14
	by_cycle_increment int 15
	filter_type string "gaussian"
	filter_width float 0.5
	pre_filter float 1
	pre_filter_radius float 2
}
)");

    // Switching off the filtering in version 3 leaves the placement lines alone: the file name,
    // the filter and the extra attributes all go.
    ExportAndLoad("-zvk_version=3;-texture_filtering=0");
    EXPECT_EQ(Body("TEXTURE_2D", "planks"), placed);
    EXPECT_EQ(Body("TEXTURE_2D", "bare"),
              "image 0\ntranslate_frame 0 0\nrotate_frame 0\nmirror_u 0\nmirror_v 0\nstagger 0\n"
              "wrap_u 1\nwrap_v 1\nrepeat_uv 1 1\noffset_uv 0 0\nrotate_uv 0\nnoise_uv 0 0\n");
    EXPECT_THAT(Field(Chunk("LAMBERT", "woodPaint"), "color"), EndsWith(" tex " + Id(Chunk("TEXTURE_2D", "planks"))));
}

TEST_F(Shading, QuotesAndLineEndsInStringsDoNotBreakTheFile)
{
    // A quote could end the string early, and a brace at the start of a line could end the chunk.
    const std::string odd = "say \"hi\"\n} now";
    AddMembers(AddNode("objectSet", "notes").Set("annotation", "two \"words\" here\nand \"more\"\n}"),
               {&Texture("odd", odd)});
    CurrentScene().settings.currentFile = odd;

    ZModel& model = ExportAndLoad();
    auto* texture = NodeCast<ZTexPlacement2D>(model.FindNode("odd"));
    // The fixed line cannot hold such characters: quotes become single ones and the line end a
    // space. The extra attribute and the image path bring back the exact text.
    EXPECT_STREQ(texture->GetFileTextureName(), "say 'hi' } now");
    EXPECT_EQ(*texture->FindExtraAttribute("file_texture_name")->Get<std::string>(), odd);
    EXPECT_EQ(model.GetImages()[0]->path, odd);
    // An annotation may span lines and keeps its quotes, except for one directly before a line
    // end, which becomes a single quote: more" turns into more'.
    EXPECT_STREQ(NodeCast<ZObjectSet>(model.FindNode("notes"))->GetAnnotation(), "two \"words\" here\nand \"more'\n}");
}

TEST_F(Shading, LayeredTexturesBumpsAndEnvironmentMaps)
{
    Node& shiny = Material("phong", "shiny");
    // Feeds a layer, a bump and two environment maps, yet must give one image and one chunk.
    Node& photo = AddFileTexture("photo", "missing.png");
    Node& layers = AddNode("layeredTexture", "layers").Set("inputs[0].alpha", 0.5).Set("inputs[0].blendMode", 12);
    // Index 3 has a colour but no connection, so its line shows 1 2 3 with input 0. As elsewhere,
    // the gap between 0 and 3 is not written.
    Connect(photo["outColor"], layers.Set("inputs[3].color", {1, 2, 3})["inputs[0].color"]);
    Connect(layers["outColor"], shiny["color"]);
    Node& bump = AddNode("bump2d", "bump").Set("bumpDepth", 0.25);
    Connect(photo["outAlpha"], bump["bumpValue"]);
    Connect(bump["outNormal"], shiny["normalCamera"]);
    // The attribute is added by hand and is false at first; a later step turns it on to see the
    // line change.
    Node& cube = AddNode("envCube", "cube").Add(attr::Bool("dynamic"));
    AddPlacement(cube, "cubePlace");
    Connect(photo["outColor"], cube["top"]);
    Connect(cube["outColor"], shiny["reflectedColor"]);

    Node& other = Material("blinn", "other");
    Node& sphere = AddNode("envSphere", "sphere");
    Connect(photo["outColor"], sphere["image"]);
    Connect(sphere["outColor"], other["reflectedColor"]);
    Node& procedural = AddNode("bump2d", "procedural");
    // A checker is not a texture that the file can hold, so the bump is written with texture_id 0.
    Connect(AddNode("checker", "checker")["outAlpha"], procedural["bumpValue"]);
    Connect(procedural["outNormal"], other["normalCamera"]);

    const ZModel& model = ExportAndLoad();
    const std::string id = Id(Chunk("TEXTURE_2D", "photo"));
    const std::string placement = "placement " + Id(Chunk("TEXTURE_PLACEMENT_3D", "cubePlace")) + '\n';
    // Images are shared between users of the same texture.
    EXPECT_EQ(model.GetImages().Size(), 1U);
    EXPECT_EQ(Field(Chunk("TEXTURE_2D", "photo"), "image"), "0");
    EXPECT_EQ(Body("LAYERED_TEXTURE", "layers"), "inputs 2\n\ttexture 0 0 0 0.5  input " + id +
                                                     " mode illuminate\n\ttexture 1 2 3 1  input 0 mode over\n");
    EXPECT_EQ(Body("BUMP_MAP", "bump"), "bump_depth 0.25\ntexture_id " + id + '\n');
    EXPECT_EQ(Body("BUMP_MAP", "procedural"), "bump_depth 0\ntexture_id 0\n");
    EXPECT_EQ(Body("CUBE_MAP", "cube"),
              "dynamic 0\n" + placement + "left 0\nright 0\ntop " + id + "\nbottom 0\nfront 0\nback 0\n");
    EXPECT_EQ(Body("SPHERE_MAP", "sphere"), "image " + id + "\nplacement 0\n");
    const auto* phong = NodeCast<ZPhong>(model.FindNode("shiny"));
    // A channel stores the id of its input, so the node is looked up by that id. The bump and the
    // environment map come as nodes.
    EXPECT_EQ(model.FindNode(phong->GetDiffuseChannel().input), model.FindNode("layers"));
    EXPECT_EQ(phong->GetBumpMap(), model.FindNode("bump"));
    EXPECT_EQ(phong->GetEnvMap(), model.FindNode("cube"));
    EXPECT_EQ(NodeCast<ZBlinn>(model.FindNode("other"))->GetEnvMap(), model.FindNode("sphere"));

    cube.Set("dynamic", true);
    ExportAndLoad("-zvk_version=3");
    // Version 3 has no lines for the faces, and a layered texture on a colour gives tex 0.
    EXPECT_EQ(Body("CUBE_MAP", "cube"), "dynamic 1\n" + placement);
    EXPECT_THAT(Field(Chunk("PHONG", "shiny"), "color"), EndsWith(" tex 0"));

    // Without textures the placement falls back to a BONE chunk, while the file texture
    // disappears.
    Export("-textures=0");
    EXPECT_THAT(Heads(), AllOf(Contains("BONE cubePlace"), Not(Contains("TEXTURE_2D photo"))));
}

TEST_F(Shading, ALayerOfAProceduralTextureHasNoInputAndNoImage)
{
    Node& layers = AddNode("layeredTexture", "layers");
    // The checker keeps its place as a layer with input 0. Dropping it would move the photo to the
    // front and change the count.
    Connect(AddNode("checker", "checker")["outColor"], layers["inputs[0].color"]);
    Connect(AddFileTexture("photo", "missing.png")["outColor"], layers["inputs[1].color"]);
    Connect(layers["outColor"], Material("lambert", "paint")["color"]);

    const ZModel& model = ExportAndLoad();
    EXPECT_EQ(model.GetImages().Size(), 1U);
    EXPECT_EQ(Body("LAYERED_TEXTURE", "layers"),
              "inputs 2\n\ttexture 0 0 0 1  input 0 mode over\n\ttexture 0 0 0 1  input " +
                  Id(Chunk("TEXTURE_2D", "photo")) + " mode over\n");
    EXPECT_THAT(Heads(), Not(Contains(HasSubstr("checker"))));
}

TEST_F(Shading, TheSideFileHoldsOneRecordForEachTexture)
{
    Material("lambert", "plain");
    // A scene without file textures must not leave an empty side file behind.
    Export();
    EXPECT_FALSE(std::filesystem::exists(PathOf("scene.ztd")));

    Texture("a", Plain(4, 2, {'r', 'g', 'b', 255}));
    Texture("b", "gone");
    Export();
    // Ids are stored in two bytes, low byte first. The second is fixed at zero, so this holds for
    // ids below 256.
    const auto id = [&](const char* name) {
        return std::string{static_cast<char>(std::stoi(Id(Chunk("TEXTURE_2D", name)))), '\0'};
    };
    // Strings have a two-byte length in front and no terminator. The helper fills just the low
    // byte, so the path of the test's folder must keep the text under 256 characters.
    const auto counted = [](const std::string& text) {
        return std::string{static_cast<char>(text.size()), '\0'} + text;
    };
    const std::string noPixels(2, '\0');
    // The explicit size keeps the zero byte, at which a plain literal would end. The opaque
    // picture loses its alpha: 8 pixels give 24 bytes. The texture without a picture has two zero
    // bytes in the header and no pixel data, but still its path and name.
    EXPECT_EQ(ReadFile(PathOf("scene.ztd")), std::string("\2\0", 2) + id("a") + "\x12\2" + counted(PathOf("a.png")) +
                                                 counted("a") + "rgbrgbrgbrgbrgbrgbrgbrgb" + id("b") + noPixels +
                                                 counted("gone") + counted("b"));
}

TEST_F(Shading, PixelsReadBackFromBothForms)
{
    // A single alpha of 254 is enough to keep all four channels.
    const Picture glass = {2, 2, {1, 2, 3, 255, 4, 5, 6, 255, 7, 8, 9, 255, 10, 11, 12, 254}};
    Texture("glass", glass);
    // Neither side is a power of two, so the picture shrinks to 8 by 4; being opaque, it comes
    // back with three channels.
    Texture("odd", Plain(10, 6, {10, 20, 30, 255}));
    // Tests both limits at once: a width of 8192 is cut to 4096, and a height of 1 is raised to 2.
    Texture("strip", Plain(8192, 1, {1, 2, 3, 255}));

    for (const char* form : {"-ascii=1", "-ascii=0"})
    {
        const auto& images = ExportAndLoad(form).GetImages();
        ASSERT_EQ(images.Size(), 3U) << form;
        EXPECT_EQ(PixelsOf(*images[0]), glass.pixels);
        EXPECT_EQ(std::pair(images[1]->width, images[1]->height), std::pair(8U, 4U));
        EXPECT_EQ(PixelsOf(*images[1]), Plain(8, 4, {10, 20, 30}).pixels);
        EXPECT_EQ(std::pair(images[2]->width, images[2]->height), std::pair(4096U, 2U));
    }

    // The two pictures that need another size each raise an error, while glass already fits. The
    // image itself stays in the list without pixels, so the indices do not move.
    FailCall("MImage::resize");
    Export();
    EXPECT_THAT(Errors(), SizeIs(2));
    EXPECT_THAT(PixelsOf(*Load().GetImages()[1]), IsEmpty());
}

TEST_F(Shading, ASideFileThatCannotBeWrittenFailsTheExport)
{
    Texture("wood");
    const std::string side = PathOf("scene.ztd");
    // A directory in the file's place makes opening it fail.
    std::filesystem::create_directory(side);
    EXPECT_FALSE(TryExport());
    EXPECT_THAT(Errors(), ElementsAre("Unable to write texture file " + side));

#ifndef _WIN32
    std::filesystem::remove(side);
    // This device can be opened, but each write to it fails for lack of space. So the error must
    // also be noticed after a successful open.
    std::filesystem::create_symlink("/dev/full", side);
    EXPECT_FALSE(TryExport());
    EXPECT_THAT(Errors(), AllOf(SizeIs(2), Each("Unable to write texture file " + side)));
#endif
}

TEST_F(Shading, WhatMayaRefusesIsShownAndStopsTheExport)
{
    // Each node is here for some of the refusals below: the texture and its placement, a material,
    // a light with ramps, and a layer with a member.
    AddPlacement(Texture("wood"), "planks");
    Material("blinn", "shiny");
    AddShape("volumeLight", "haze");
    AddMembers(AddNode("renderLayer", "beauty"), {&GetNode("haze")});

    // The text is asked from the status itself, so the test does not depend on its wording.
    const std::string refusal = MStatus(MS::kFailure).errorString().asChar();
    // The same failing call gives different messages, depending on whether the texture or its
    // placement is being read at that moment.
    EXPECT_THAT(ExpectRefusal("MPlug::getValue", {"wood"}), StartsWith("Unable to write texture file "));
    EXPECT_THAT(ExpectRefusal("MPlug::getValue", {"planks"}), "Unable to write texture placements");
    // No node is named for these calls, so the refusal is not tied to one.
    for (const char* call : {"MFnBlinnShader", "MFnBlinnShader::specularRollOff", "MFnLight::shadowColor",
                             "MFnLight::lightSpecular", "MFnVolumeLight::penumbraRamp", "MRampAttribute::getEntries"})
        EXPECT_THAT(ExpectRefusal(call, {}), refusal);
    EXPECT_THAT(ExpectRefusal("MPlug::connectedTo", {"shiny"}), refusal);
    EXPECT_THAT(ExpectRefusal("MPlug::connectedTo", {"beauty"}), refusal);

    // No reader would take the chunk without the line.
    AddShape("renderBox", "crate");
    EXPECT_EQ(ExpectRefusal("MPlug::getValue", {"crateShape"}),
              "Unable to export \"crateShape\": one of its settings cannot be read");

    // A layer with no connections is no failure: the export goes through with a warning.
    AddNode("renderLayer", "bare");
    Export();
    EXPECT_THAT(Warnings(), ElementsAre("Unable to get any connections to bare\n"));
}

TEST_F(Lighting, EachKindOfLightAddsItsLines)
{
    const auto add = [](const char* type) -> Node& {
        Node& light = AddShape(type, type).Set("color", {1, 2, 3}).Set("intensity", 4).Set("shadowColor", {5, 6, 7});
        // Only these lights have the depth map settings. The ambient light takes its shadow_radius
        // from shadowRadius, 9, and the others from lightRadius, 8.
        if (light.Is(MFn::kNonExtendedLight))
            light.Set("useDepthMapShadows", true).Set("lightRadius", 8).Set("decayRate", 2).Set("dmapFilterSize", 3);
        return light.Set("emitSpecular", false);
    };
    add("ambientLight").Set("castSoftShadows", true).Set("shadowRadius", 9);
    add("areaLight");
    add("pointLight");
    add("directionalLight").Set("lightAngle", 0.5);
    Node& spot =
        add("spotLight").Set("coneAngle", 0.5).Set("penumbraAngle", 0.25).Set("dropOff", 2).Set("barnDoors", true);
    spot.Set("leftBarnDoor", 0.1).Set("rightBarnDoor", 0.2).Set("topBarnDoor", 0.3).Set("bottomBarnDoor", 0.4);
    Node& volume = add("volumeLight").Set("arc", 3).Set("coneEndRadius", 0.5);
    // The entry at position 1 is added first and so has index 0. The file keeps the order of the
    // indices and does not sort by position.
    AddRampEntry(volume["colorRange"], 1, {1, 0.5, 0});
    AddRampEntry(volume["colorRange"], 0, {0, 0, 1}, MRampAttribute::kSpline);
    // A lone element at index 4 keeps that index in the file, in front of its position 0 and value
    // 0.75.
    volume.Set("penumbra[4].penumbra_FloatValue", 0.75).Set("penumbra[4].penumbra_Interp", 0);

    for (const bool isOld : {false, true})
    {
        ExportAndLoad(isOld ? "-zvk_version=3" : "");
        // Unlike materials, lights keep the spelling "colour" in version 3; what goes are the emit
        // lines. Only an ambient light has emit_ambient 1.
        const auto common = [&](const std::string& ambient) {
            return "colour 1 2 3\nintensity 4\nshadow_colour 5 6 7\n" +
                   (isOld ? "" : "emit_ambient " + ambient + "\nemit_diffuse 1\nemit_specular 0\n");
        };
        const std::string shadows = common("0") +
                                    "use_depth_map_shadows 1\ncast_soft_shadows 0\nshadow_radius 8\ndecay_rate 2\n"
                                    "depth_map_filter_size 3\ndepth_map_resolution 512\ndepth_map_bias 0.001\n";
        EXPECT_EQ(Body("AMBIENT_LIGHT", "ambientLightShape"),
                  common("1") + "ambient_shade 0.45\ncast_soft_shadows 1\nshadow_radius 9\n");
        EXPECT_EQ(Body("AREA_LIGHT", "areaLightShape"), shadows);
        EXPECT_EQ(Body("POINT_LIGHT", "pointLightShape"), shadows);
        EXPECT_EQ(Body("DIRECTIONAL_LIGHT", "directionalLightShape"), shadows + "shadow_angle 0.5\n");
        EXPECT_EQ(Body("SPOT_LIGHT", "spotLightShape"),
                  shadows +
                      "cone_angle 0.5\npenumbra_angle 0.25\ndrop_off 2\nbarn_doors 1\n\tleft_barn_door_angle 0.1\n"
                      "\tright_barn_door_angle 0.2\n\ttop_barn_door_angle 0.3\n\tbottom_barn_door_angle 0.4\n"
                      "use_decay_regions 0\ndecay_1 1 2\ndecay_2 3 6\ndecay_3 8 10\n");
        EXPECT_EQ(Body("VOLUME_LIGHT", "volumeLightShape"),
                  shadows +
                      "arc 3\ncone_end_radius 0.5\ncolor_ramp {\n\ttype colour\n\tcount 2\n\t0 1 1 0.5 0 1 linear\n"
                      "\t1 0 0 0 1 1 spline\n}\npenumbra_ramp {\n\ttype curve\n\tcount 1\n\t4 0 0.75 none\n}\n");
    }

    // The plain light comes last and is compared in version 3 alone, where its chunk holds nothing
    // beyond the common lines.
    add("light");
    Export("-zvk_version=3");
    EXPECT_EQ(Body("LIGHT", "lightShape"), "colour 1 2 3\nintensity 4\nshadow_colour 5 6 7\n");
    Select({volume});
    EXPECT_THAT(ExportSelection("-light=0"), Not(HasSubstr("LIGHT ")));
}

TEST_F(Lighting, VolumesCarryTheWorldScale)
{
    // Three different factors show which one is used. The sphere takes their mean, (1 + 2 + 6) / 3
    // = 3, so radius 2 becomes 6. The box takes one for each axis: 3, 8 and 30. The cone's cap
    // takes the second, 7 * 2 = 14, and its angle none.
    Node& scaled = AddTransform("scaled").Set("scale", {1, 2, 6});
    for (const std::string family : {"render", "implicit"})
    {
        AddNode(family + "Sphere", family + "Sphere", &scaled).Set("radius", 2);
        AddNode(family + "Box", family + "Box", &scaled).Set("sizeX", 3).Set("sizeY", 4).Set("sizeZ", 5);
        AddNode(family + "Cone", family + "Cone", &scaled).Set("coneAngle", 0.5).Set("coneCap", 7);
    }
    ExportAndLoad();
    for (const std::string family : {"render", "implicit"})
    {
        EXPECT_EQ(Body("VOLUME_SPHERE", family + "Sphere"), "radius 6\n");
        EXPECT_EQ(Body("VOLUME_BOX", family + "Box"), "x_size 3\ny_size 8\nz_size 30\n");
        EXPECT_EQ(Body("VOLUME_CONE", family + "Cone"), "angle 0.5\ncap 14\n");
    }
    Select({GetNode("renderBox")});
    EXPECT_THAT(ExportSelection("-volumes=0"), Not(HasSubstr("VOLUME_")));
}

TEST_F(Collections, ListOnlyTheNodesThatTheFileHolds)
{
    // A tweak is given an id, as every deformer is, but the file has no chunk for it.
    Node& sheet = AddMesh("sheet", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    AddTweak("sheetTweak", sheet, {{1, {0, 0, 1}}});
    // The tweak is the set's sole member. Once it is left out nothing remains, and the set itself
    // is not written.
    AddMembers(AddNode("objectSet", "chosen"), {&GetNode("sheetTweak")});
    ExportAndLoad();
    const std::string member = "\t" + Id(Chunk("POLYGON_MESH", "sheetShape")) + "\n";
    EXPECT_EQ(Body("OBJECT_SET", "sheetTweakSet"), "num_items 1\n" + member + "annotation \"\"\n");
    EXPECT_THAT(Heads(), Not(Contains("OBJECT_SET chosen")));
}

TEST_F(Collections, ListTransformsAndShapesWhoseNamesAreNotUnique)
{
    // Two locators are called mark, so a lookup by the short name could pick the wrong one. The
    // chunk's head has the longer form, right|mark.
    Node& left = AddTransform("left");
    AddNode("locator", "mark", &left);
    Node& mark = AddNode("locator", "mark", &AddTransform("right"));
    // An intermediate shape is not exported and must drop out of the member list.
    Node& hidden = AddShape("locator", "hidden").Set("intermediateObject", true);
    for (const char* type : {"objectSet", "displayLayer", "renderLayer"})
    {
        AddMembers(AddNode(type, type), {&left, &mark});
        AddNode(type, type + std::string("Empty"));
    }
    // The left transform is now in the set twice and is written twice: both, then first again,
    // which makes 3 items with the hidden shape left out.
    AddMembers(GetNode("objectSet").Set("annotation", "on stage"), {&hidden, &left});
    // These layers have members and would be written if they were not left out by name.
    AddMembers(AddNode("displayLayer", "defaultLayer"), {&GetNode("right")});
    for (const char* name : {"defaultRenderLayer", "globalRender"})
        AddMembers(AddNode("renderLayer", name), {&left});

    ExportAndLoad();
    const std::string first = '\t' + Id(Chunk("BONE", "left")) + '\n';
    const std::string both = first + '\t' + Id(Chunk("LOCATOR", "right|mark")) + '\n';
    EXPECT_EQ(Body("DISPLAY_LAYER", "displayLayer"), "num_items 2\n" + both);
    EXPECT_EQ(Body("RENDER_LAYER", "renderLayer"), "num_items 2\n" + both);
    EXPECT_EQ(Body("OBJECT_SET", "objectSet"), "num_items 3\n" + both + first + "annotation \"on stage\"\n");
    // Keeps the heads of layers and sets alone, in file order, so that the comparisons also show
    // an unwanted collection.
    const auto collections = [&] {
        std::vector<std::string> heads = Heads();
        std::erase_if(heads, Matches(Not(AnyOf(HasSubstr("_LAYER "), HasSubstr("_SET ")))));
        return heads;
    };
    EXPECT_THAT(collections(),
                ElementsAre("DISPLAY_LAYER displayLayer", "RENDER_LAYER renderLayer", "OBJECT_SET objectSet"));

    Export("-layers=0;-rlayers=0;-sets=0");
    EXPECT_THAT(collections(), IsEmpty());

    // A selection knows no set that it does not reach, and a layer needs an id of its own.
    // The transform and its shape have the ids 1 and 2.
    Select({left});
    ExportSelection("-anim=0");
    EXPECT_THAT(collections(), ElementsAre("DISPLAY_LAYER displayLayer", "RENDER_LAYER renderLayer"));
    // The display layer takes id 3 and the render layer 4. The mark is not selected, so of the two
    // members just the transform with id 1 is listed.
    EXPECT_EQ(Chunk("RENDER_LAYER", "renderLayer"), "RENDER_LAYER renderLayer\n{\n\tid 4\n\tnum_items 1\n\t\t1\n}\n");
}
