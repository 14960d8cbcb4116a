/*
 * Writes the PARTICLE chunk of a particle shape in a fixed order, from the header through the
 * fields to the footer. The export version decides how much goes in: above 3 the chunk also has a
 * point count of zero, the deformer queue and the lifespan and look lines. Attributes are read by
 * name with a fallback value, and the material is found through the shape's shading group.
 */
#include "writers/Particles.h"

#include "output/LineWriters.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"
#include "writers/GeometryLines.h"
#include "writers/NodeChunk.h"

namespace ZVK
{
namespace
{

// By Maya's "lifespanMode" and "particleRenderType".
constexpr const char* kLifespanWords[] = {"LIVE_FOREVER", "CONSTANT", "RANDOM"};
// The index is the attribute's value, so the order matters: 3 gives "POINT". The seven words end
// at 6, so 7 and 8 have none here.
constexpr const char* kRenderTypeWords[] = {"MULTI_POINT", "MULTI_STREAK", "NUMERIC", "POINT",
                                            "SPHERE",      "SPRITES",      "STREAK"};

// The two render types that may take a volume shader.
constexpr int kBlobbySurface = 7;
constexpr int kCloud = 8;

/// A shape may lack an attribute: it is the "particle" command that adds "lifespan", for one.
template <class T>
T ReadOr(const MObject& node, const char* attribute, T otherwise)
{
    T value{};
    return FindPlug(node, attribute).getValue(value) ? value : otherwise;
}

/// A field is listed once for each of its connections.
void WriteFields(ExportStream& out, const MObject& node)
{
    std::vector<MObject> fields = ConnectedNodes(node, Side::kSource);
    // Done before the count is written, so that the number on the "fields" line matches the ids
    // below it.
    std::erase_if(fields, [](const MObject& source) { return !source.hasFn(MFn::kField); });
    WriteLine(out, "fields", fields.size());
    for (const MObject& field : fields)
        WriteIntItem(out, static_cast<i32>(IdForNode(field)));
}

MObject FindShadingGroup(const MObject& node)
{
    // Each instance has its own element, and the first one that leads to a shading group decides,
    // even if other instances are in different groups.
    for (const MPlug& instance : ConnectedElements(FindPlug(node, "instObjGroups")))
    {
        if (MObject group = FirstConnectedNode(instance, Side::kDestination, MFn::kShadingEngine); !group.isNull())
            return group;
    }
    return {};
}

MObject FindMaterial(const MObject& node, int renderType)
{
    const MObject group = FindShadingGroup(node);
    // A cloud, 8, takes the group's volume shader if there is one and the surface shader if not. A
    // sphere, 4, goes straight to the surface shader.
    const bool hasVolume = renderType == kBlobbySurface || renderType == kCloud;
    const MObject volumeShader = hasVolume ? FirstSourceNode(group, "volumeShader") : MObject();
    return volumeShader.isNull() ? FirstSourceNode(group, "surfaceShader") : volumeShader;
}

void WriteLifeAndLook(ExportStream& out, const MObject& node)
{
    const int renderType = ReadOr(node, "particleRenderType", 0);
    WriteIntLine(out, "depth_sort", ReadOr(node, "depthSort", 0));
    WriteLine(out, "lifespan_type", WordFor(ReadOr(node, "lifespanMode", 0), kLifespanWords));
    WriteFloatLine(out, "lifespan", ReadOr(node, "lifespan", 1.0F));
    WriteFloatLine(out, "lifespan_random", ReadOr(node, "lifespanRandom", 0.0F));
    WriteLine(out, "particle_type", WordFor(renderType, kRenderTypeWords, "POINT_SPRITES"));
    WriteLine(out, "material", IdForNode(FindMaterial(node, renderType)));
}

} // namespace

bool ExportParticles(ExportStream& out, const MObject& node)
{
    if (!WriteNodeHeader(out, node, "PARTICLE"))
        return false;
    const bool isVersion4 = GetExportOptions().version > 3;
    if (isVersion4)
    {
        WriteLine(out, "points", 0);
        if (!WriteDeformerQueue(out, node))
            return false;
        WriteLine(out, "intermediate_object", 0);
    }
    WriteFields(out, node);
    if (isVersion4)
        WriteLifeAndLook(out, node);
    return WriteNodeFooter(out, node);
}

} // namespace ZVK
