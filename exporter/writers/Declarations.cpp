/*
 * Decides which chunk keyword a Maya type gets and declares a studio's own keywords at the head of
 * a reader's work. A table maps Maya type names to built-in keywords, and the type registry
 * supplies the names that a studio may not reuse. FindObstacle holds the rules for an
 * InheritedNode definition; both the writer of the declarations and IsDeclaredOver ask it, so they
 * can't disagree about what was declared. NewNode definitions are written just when they are in
 * the set of used ones.
 */
#include "writers/Declarations.h"

#include "scene/ExportOptions.h"
#include "support/Messages.h"

#include <ZVK/model/TypeRegistry.h>
#include <ZVK/support/Logger.h>

#include <algorithm>

namespace ZVK
{

namespace
{

// Marks a type without a built-in chunk. Callers compare with it, so it must not become the
// keyword of a row in the table.
constexpr std::string_view kNoKeyword = "NONE";

/// The keyword of a built-in chunk, and the names by which an option file can mean the nodes that get it.
struct BuiltInChunk
{
    std::string_view keyword;
    // Places that a row does not fill are empty strings, which is why a lookup has to refuse an
    // empty type.
    std::string_view mayaTypes[4];
};

// The first row that lists a type wins, so a name should appear in one row only. Several names may
// share a row: "renderCone" and "implicitCone" both give VOLUME_CONE.
constexpr BuiltInChunk kBuiltInChunks[] = {
    {"BONE", {"transform", "kTransform"}},
    {"JOINT", {"joint", "kJoint"}},
    {"AIM_CONSTRAINT", {"aimConstraint", "kAimConstraint"}},
    {"GEOMETRY_CONSTRAINT", {"geometryConstraint", "kGeometryConstraint"}},
    {"NORMAL_CONSTRAINT", {"normalConstraint", "kNormalConstraint"}},
    {"ORIENT_CONSTRAINT", {"orientConstraint", "kOrientConstraint"}},
    {"PARENT_CONSTRAINT", {"parentConstraint", "kParentConstraint"}},
    {"POINT_CONSTRAINT", {"pointConstraint", "kPointConstraint"}},
    {"SCALE_CONSTRAINT", {"scaleConstraint", "kScaleConstraint"}},
    {"TANGENT_CONSTRAINT", {"tangentConstraint", "kTangentConstraint"}},

    {"MESH", {"mesh", "kMesh"}},
    {"NURBS_CURVE", {"nurbsCurve", "kNurbsCurve"}},
    {"NURBS_SURFACE", {"nurbsSurface", "kNurbsSurface"}},
    {"LATTICE", {"lattice", "kLattice"}},
    {"BASE_LATTICE", {"baseLattice", "kBaseLattice"}},
    {"LOCATOR", {"locator", "kLocator"}},
    {"CAMERA", {"camera", "kCamera"}},
    {"VOLUME_BOX", {"renderBox", "kRenderBox"}},
    {"VOLUME_CONE", {"renderCone", "kRenderCone", "implicitCone", "kImplicitCone"}},
    {"VOLUME_SPHERE", {"renderSphere", "kRenderSphere", "implicitSphere", "kImplicitSphere"}},

    {"AMBIENT_LIGHT", {"ambientLight", "kAmbientLight"}},
    {"AREA_LIGHT", {"areaLight", "kAreaLight"}},
    {"DIRECTIONAL_LIGHT", {"directionalLight", "kDirectionalLight"}},
    {"POINT_LIGHT", {"pointLight", "kPointLight"}},
    {"SPOT_LIGHT", {"spotLight", "kSpotLight"}},
    {"VOLUME_LIGHT", {"volumeLight", "kVolumeLight"}},

    {"PARTICLE", {"particleShape", "kParticleShape", "particle", "kParticle"}},
    {"EMITTER", {"emitter", "kEmitter", "pointEmitter"}},
    {"AIR_FIELD", {"air", "kAir", "airField"}},
    {"DRAG_FIELD", {"drag", "kDrag", "dragField"}},
    {"GRAVITY_FIELD", {"gravity", "kGravity", "gravityField"}},
    {"NEWTON_FIELD", {"newton", "kNewton", "newtonField"}},
    {"RADIAL_FIELD", {"radial", "kRadial", "radialField"}},
    {"TURBULENCE_FIELD", {"turbulence", "kTurbulence", "turbulenceField"}},
    {"UNIFORM_FIELD", {"uniform", "kUniform", "uniformField"}},
    {"VOLUME_AXIS_FIELD", {"volumeAxis", "kVolumeAxis", "volumeAxisField"}},
    {"VORTEX_FIELD", {"vortex", "kVortex", "vortexField"}},

    {"LAMBERT", {"lambert", "kLambert"}},
    {"BLINN", {"blinn", "kBlinn"}},
    {"PHONG", {"phong", "kPhong"}},
    {"PHONGE", {"phongE", "kPhongExplorer"}},
    {"ANISOTROPIC", {"anisotropic", "kAnisotropy"}},
    {"LAYERED_SHADER", {"layeredShader", "kLayeredShader"}},
    {"RAMP_SHADER", {"rampShader", "kRampShader"}},
    {"SURFACE_SHADER", {"surfaceShader", "kSurfaceShader"}},
    {"USE_BACKGROUND", {"useBackground", "kUseBackground"}},
    {"TEXTURE_2D", {"fileTexture", "kFileTexture", "file"}},
    {"TEXTURE_PLACEMENT_3D", {"place3dTexture", "kPlace3dTexture"}},
    {"LAYERED_TEXTURE", {"layeredTexture", "kLayeredTexture"}},
    {"BUMP_MAP", {"bump2d", "kBump"}},
    {"CUBE_MAP", {"envCube", "kEnvCube"}},
    {"SPHERE_MAP", {"envSphere", "kEnvSphere"}},

    {"BLEND_SHAPE", {"blendShape", "kBlendShape"}},
    {"FFD", {"ffd", "kFfd", "kFFD"}},
    {"SKIN", {"skinCluster", "kSkinCluster", "kSkinClusterFilter"}},
    {"CLUSTER", {"cluster", "kClusterFilter"}},
    {"JOINT_CLUSTER", {"jointCluster", "kJointCluster"}},
    {"JIGGLE_DEFORMER", {"jiggle", "kJiggleDeformer"}},
    {"SCULPT_DEFORMER", {"sculpt", "kSculpt"}},
    {"WIRE_DEFORMER", {"wire", "kWire"}},
    {"WRAP_DEFORMER", {"wrap", "kWrapFilter"}},
    {"NONLINEAR_BEND", {"deformBend", "kDeformBend"}},
    {"NONLINEAR_FLARE", {"deformFlare", "kDeformFlare"}},
    {"NONLINEAR_SINE", {"deformSine", "kDeformSine"}},
    {"NONLINEAR_SQUASH", {"deformSquash", "kDeformSquash"}},
    {"NONLINEAR_TWIST", {"deformTwist", "kDeformTwist"}},
    {"NONLINEAR_WAVE", {"deformWave", "kDeformWave"}},

    {"OBJECT_SET", {"objectSet", "kSet"}},
    {"DISPLAY_LAYER", {"displayLayer", "kDisplayLayer"}},
    {"RENDER_LAYER", {"renderLayer", "kRenderLayer"}},
};

// Collects the chunk names that the library itself defines. The registry is needed for this, so it
// is set up for the moment if nobody has done so, and then taken down again to leave the library
// in the state in which it was found.
std::set<std::string> ListReservedKeywords()
{
    const bool wasRegistered = ZTypeRegistry::Get() != nullptr;
    if (!wasRegistered)
        RegisterTypes(GetLogger());

    // These three are added by hand to the names that come from the registered types. The set owns
    // its strings, so it stays valid after the types are unregistered.
    std::set<std::string> keywords = {"INFO", "NEW_NODE", "INHERITED_NODE"};
    for (const auto& type : ZTypeRegistry::Get()->GetTypes())
        keywords.insert(type->GetChunkName());

    if (!wasRegistered)
        UnregisterTypes();
    return keywords;
}

bool IsReserved(const std::string& header)
{
    // Built on the first call and kept for the life of the module. Types registered after that do
    // not become reserved.
    static const std::set<std::string> reserved = ListReservedKeywords();
    return reserved.contains(header);
}

bool IsOneWord(const std::string& text)
{
    // Refuses spaces, tabs, line breaks and other control characters, which would split the header
    // in a text file: "MY SKIN" fails and "MY_SKIN" passes. The character is taken as unsigned so
    // that bytes above 127 do not turn negative and fail the test.
    return !text.empty() && std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

/// A reader takes a header to mean what its first declaration says.
bool IsHeaderTaken(const InheritedNodeDef& def)
{
    const std::string_view keyword = ZvkTypeForMayaType(def.type);
    for (const InheritedNodeDef& other : GetCustomNodeTypes()->GetInheritedNodeDefs())
    {
        // The first definition with this header and a usable type settles its meaning. If FOO is
        // defined over "joint" and later over "mesh", the first one finds itself and is free,
        // while the second finds JOINT and is taken. A repeat over the same keyword is allowed.
        // Definitions whose type has no chunk are skipped, since they are never declared and so
        // can't claim a header.
        if (other.header == def.header && ZvkTypeForMayaType(other.type) != kNoKeyword)
            return ZvkTypeForMayaType(other.type) != keyword;
    }
    return false;
}

/// Why the definition cannot be declared; null when it can.
const char* FindObstacle(const InheritedNodeDef& def)
{
    // Tested first, as the last test compares built-in keywords and means something only for a
    // type that has one.
    if (ZvkTypeForMayaType(def.type) == kNoKeyword)
        return "the type has no built-in chunk";
    if (!IsOneWord(def.header))
        return "the header is not one word";
    if (IsReserved(def.header))
        return "the header is a reserved chunk name";
    if (IsHeaderTaken(def))
        return "the header already stands for another kind of chunk";
    return nullptr;
}

// A definition with an obstacle costs a warning and nothing more: no part of its block is written
// and the export goes on.
void WriteInheritedNodeDecl(const InheritedNodeDef& def, ExportStream& out)
{
    if (const char* obstacle = FindObstacle(def))
    {
        ShowWarning("InheritedNode \"" + def.header + "\" for type \"" + def.type + "\" is not declared: " + obstacle);
        return;
    }
    const ScopedBlock block(out, "INHERITED_NODE");
    // Names the built-in keyword, not the Maya type: a definition for "joint" or "kJoint" is
    // declared over JOINT.
    WriteLine(out, "base_type", ZvkTypeForMayaType(def.type));
    WriteLine(out, "header", def.header);
}

void WriteNewNodeDecl(const NewNodeDef& def, ExportStream& out)
{
    const ScopedBlock block(out, "NEW_NODE");
    WriteLine(out, "base_type", NodeBaseName(def));
    WriteLine(out, "type_name", def.type);
    WriteLine(out, "header", def.header);
}

} // namespace

std::string_view ZvkTypeForMayaType(std::string_view type)
{
    for (const BuiltInChunk& chunk : kBuiltInChunks)
    {
        // MESH is the one keyword that depends on the options, so the result for a mesh must not
        // be kept across a change of them.
        if (!type.empty() && std::ranges::count(chunk.mayaTypes, type) > 0)
            return chunk.keyword == "MESH" && GetExportOptions().WritesPolygonMesh() ? "POLYGON_MESH" : chunk.keyword;
    }
    return kNoKeyword;
}

bool IsDeclaredOver(const InheritedNodeDef& def, std::string_view keyword)
{
    // A type without a chunk gives "NONE" and would match that keyword, but FindObstacle then
    // reports it and the answer is still false.
    return ZvkTypeForMayaType(def.type) == keyword && !FindObstacle(def);
}

bool IsKnownChunk(const MObject& node, const std::string& keyword)
{
    if (keyword.empty())
        return false;
    // Reserved names are accepted whatever the node is. Another keyword counts only if it equals
    // the header of this very node's definition.
    if (IsReserved(keyword))
        return true;
    const NewNodeDef* def = FindNewNodeDef(node);
    return def && def->header == keyword;
}

bool WriteCustomNodeDecls(ExportStream& out, const std::set<const NewNodeDef*>& used)
{
    const CustomNodeTypes& types = *GetCustomNodeTypes();
    // Walks all definitions, used or not, in contrast to the NewNode definitions below.
    for (const InheritedNodeDef& def : types.GetInheritedNodeDefs())
        WriteInheritedNodeDecl(def, out);
    for (const NewNodeDef& def : types.GetNewNodeDefs())
    {
        // The set holds addresses, so its pointers must come from this same list, and the loop
        // must go by reference: the address of a copy would never be found.
        if (used.contains(&def))
            WriteNewNodeDecl(def, out);
    }
    return true;
}

} // namespace ZVK
