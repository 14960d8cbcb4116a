/*
 * Writes one small test image to disk and builds materials and textures of many kinds around it,
 * assigning them to shapes that must already exist. AddShading saves the image first and hands its
 * path to the helpers, which use it for two separate file textures. ShadeBody makes its own
 * assignments, while the other helpers return a material for AddShading to assign. Nodes are also
 * shared by name, so the order of the helpers counts.
 */
#include "sample/Families.h"

#include <host/Geometry.h>
#include <host/Shading.h>

#include <filesystem>
#include <random>

namespace host::sample
{
namespace
{

/// Red grows to the right and green upwards, over a blue chequer.
Picture Chequer()
{
    constexpr int kWidth = 8;
    constexpr int kHeight = 4;
    constexpr int kFull = 255;

    Picture picture{kWidth, kHeight, {}};
    // Rows are stored from y = 0, the bottom one, with four bytes per pixel and alpha always full.
    // Dividing by the size less one makes the last column and row reach 255: at x = 3, y = 1 the
    // bytes are 255 * 3 / 7 = 109, 255 * 1 / 3 = 85, 0 and 255.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (const int channel :
                 {kFull * x / (kWidth - 1), kFull * y / (kHeight - 1), kFull * ((x + y) % 2), kFull})
                picture.pixels.push_back(static_cast<unsigned char>(channel));
    return picture;
}

/// Gives the image the same path in the temporary folder on every run. That folder is shared, so the file is written
/// in a new folder and then renamed, which replaces a link rather than following it.
std::string SaveImage()
{
    namespace fs = std::filesystem;
    constexpr char kName[] = "zvk-sample.png";

    const fs::path shared = fs::temp_directory_path();
    fs::path own;
    std::random_device random;
    // create_directory returns false when the name is already taken, so the loop draws another
    // number until the folder is one this call made. Other errors throw and end the loop.
    do
        own = shared / ("zvk-sample-" + std::to_string(random()));
    while (!fs::create_directory(own));
    SavePicture(Chequer(), (own / kName).string());

    std::error_code nameIsAnothers;
    // The error_code overload reports a failed rename without throwing. The image then stays in
    // its own folder and that path is returned, which contains the random number and so differs
    // between runs.
    fs::rename(own / kName, shared / kName, nameIsAnothers);
    if (nameIsAnothers)
        return (own / kName).generic_string();
    // The rename has emptied the folder. It must be empty here, since remove throws on a folder
    // that still has contents.
    fs::remove(own);
    return (shared / kName).generic_string();
}

void ShadeBody(Node& stage, const std::string& image)
{
    Node& weave = AddFileTexture("weave", image);
    AddPlacement(weave, "weavePlacement").Set("repeatUV", {2, 1}).Set("mirrorU", true);

    Node& bump = AddNode("bump2d", "weaveBump").Set("bumpDepth", 0.25);
    Connect(weave["outAlpha"], bump["bumpValue"]);

    Node& cloth = AddNode("blinn", "cloth").Set("eccentricity", 0.5);
    Connect(weave["outColor"], cloth["color"]);
    Connect(bump["outNormal"], cloth["normalCamera"]);

    Node& room = AddNode("envCube", "room");
    AddPlacement(room, "roomPlacement", &stage);
    // The six faces of the cube share the one texture.
    for (const char* face : {"left", "right", "top", "bottom", "front", "back"})
        Connect(weave["outColor"], room[face]);

    Node& brass = AddNode("phong", "brass").Set("color", {0.8, 0.6, 0.2}).Set("cosinePower", 40);
    Connect(room["outColor"], brass["reflectedColor"]);
    Animate(brass["incandescenceR"], {{1, 0}, {24, 0.5}});

    Node& body = GetNode("bodyShape");
    // Faces 0 to 9 get the cloth and 10 and 11 the brass, so the two lists do not overlap and the
    // mesh needs at least twelve faces.
    AssignFaces(body, cloth, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    AssignFaces(body, brass, {10, 11});
    LinkUvSet(body, "map1", weave);
}

Node& AddPearl(Node& stage, const std::string& image)
{
    Node& sky = AddNode("envSphere", "sky");
    AddPlacement(sky, "skyPlacement", &stage);
    Connect(AddFileTexture("clouds", image)["outColor"], sky["image"]);

    Node& pearl = AddNode("phongE", "pearl").Set("color", {0.9, 0.9, 0.8});
    Connect(sky["outColor"], pearl["reflectedColor"]);
    return pearl;
}

/// A layered shader over a surface shader, and a Lambert with a layered texture.
Node& AddVarnish()
{
    constexpr int kMultiply = 6;
    Node& grime = AddNode("layeredTexture", "grime")
                      .Set("inputs[0].blendMode", kMultiply)
                      .Set("inputs[1].color", {0.4, 0.3, 0.2});
    // Reuses the texture made by ShadeBody, which therefore has to run before this function.
    Connect(GetNode("weave")["outColor"], grime["inputs[0].color"]);

    Node& wood = AddNode("lambert", "wood");
    Connect(grime["outColor"], wood["color"]);

    // The first input lies over the second, and its transparency of 0.75 lets three quarters of
    // the wood show through.
    Node& varnish = AddNode("layeredShader", "varnish").Set("inputs[0].transparency", {0.75, 0.75, 0.75});
    Connect(AddNode("surfaceShader", "sheen").Set("outColor", {1, 1, 0.5})["outColor"], varnish["inputs[0].color"]);
    Connect(wood["outColor"], varnish["inputs[1].color"]);
    return varnish;
}

Node& AddToon()
{
    Node& toon = AddNode("rampShader", "toon");
    // With no interpolation the dark blue holds up to position 0.5 and then jumps to the lighter
    // blue, which gives the hard edge of a toon look.
    AddRampEntry(toon["color"], 0, {0.1, 0.1, 0.4}, MRampAttribute::kNone);
    AddRampEntry(toon["color"], 0.5, {0.4, 0.4, 1});
    AddRampEntry(toon["reflectivity"], 0, 0.5, MRampAttribute::kSmooth);
    return toon;
}

} // namespace

void AddShading()
{
    Node& stage = GetNode("stage");
    const std::string image = SaveImage();
    AddNode("lambert", "lambert1");
    ShadeBody(stage, image);
    AssignMaterial(GetNode("crateShape"), AddVarnish());
    AssignMaterial(GetNode("crateShape"), AddPearl(stage, image), 1);
    AssignMaterial(GetNode("sailShape"), AddNode("anisotropic", "satin").Set("color", {0.7, 0.1, 0.1}));
    AssignMaterial(GetNode("awningShape"), AddToon());
    AssignMaterial(GetNode("windowShape"), AddNode("useBackground", "matte"));
}

} // namespace host::sample
