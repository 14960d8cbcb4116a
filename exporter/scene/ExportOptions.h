#pragma once

#include "support/Current.h"

#include <ZVK/support/Number.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MStringArray;

namespace ZVK
{

/// The options that have a default, each named after its key.
struct ExportSettings
{
    // What is exported.
    bool anim = true;
    bool blendShape = true;
    bool camera = true;
    bool constraints = true;
    bool dynamicAttrs = false;
    bool field = true; ///< fields and emitters
    bool ik = true;
    bool jiggle = true;
    bool jointCluster = true; ///< joint clusters and clusters
    bool lattice = true;
    bool layers = true;
    bool light = true;
    bool locator = true;
    bool material = true;
    bool mesh = true;
    bool nonLinear = true;
    bool nurbsCurve = true;
    bool nurbsSurface = true;
    bool particles = true;
    bool renderLayers = true;
    bool sculpt = true;
    bool selective = true; ///< only the transforms that something exported needs
    bool sets = true;
    bool shaders = true; ///< custom nodes of the shader category
    bool skinning = true;
    bool tangents = true;
    bool textureFiltering = true;
    bool textures = true;
    bool volumes = true;
    bool vtxColours = true;
    bool vtxNormals = true;
    bool vtxUvs = true;
    bool wire = true;
    bool wrap = true;

    // How it is written.
    bool ascii = true; ///< off: the file is converted to the binary form
    i32 version = 4;
    bool newAnims = false; ///< ANIMATION_TAKE instead of ANIM_CYCLE
    bool newMesh = true;   ///< POLYGON_MESH instead of MESH
    bool compact = false;
    bool removeScale = true;
    float scalingFactor = 1;
    bool fbxSkinFix = false; ///< no bind pose; skin clusters stay on, at the start of the time slider
    bool stripNamespaces = false;

    // The default take.
    i32 animTakeOptions = 1; ///< 1 sampled keys, 2 animation curves, 3 both
    bool timeline = true;    ///< off: from `start` to `end` instead of the time slider
    float start = 1;
    float end = 25;

    // Only kept and echoed.
    bool clusters = true;
    bool sounds = true;
};

/// The options of one export, from a string such as "-ascii=0;-anim=1;". Parsing and applying do not touch Maya: the
/// constructor is what shows their findings.
struct ExportOptions : ExportSettings
{
    enum class Status : u32
    {
        kUnknownKey = 0,
        kUnmatchedQuote = 1,
        kUsable = 3,
    };

    ExportOptions() = default;
    /// An unknown key gives a warning and puts every setting back to its default.
    explicit ExportOptions(std::string_view text);
    /// From the optionVar "ZVK ExportOptions".
    static ExportOptions FromOptionVar();

    bool IsUsable() const { return status == Status::kUsable; }
    /// Whether a mesh becomes a POLYGON_MESH chunk, rather than a MESH chunk.
    bool WritesPolygonMesh() const { return version > 3 && newMesh; }
    bool AsksForCurves() const { return animTakeOptions == 2 || animTakeOptions == 3; }

    /// Leaves the three paths and the pairs as they are.
    void SetDefaults();
    /// Appends the items to `pairs`. False on an unmatched quote.
    bool ParseOptionString(std::string_view text);
    /// Copies `pairs` into the fields. False at the first unknown key.
    bool ApplyOptions();
    /// Appends keys and values by turns.
    void ToStringArray(MStringArray& strings) const;

    Status status = Status::kUsable;
    std::string luaExt;   ///< the path of the user's option file
    std::string flagFile; ///< only kept and echoed
    std::string animList; ///< only kept and echoed
    std::vector<std::pair<std::string, std::string>> pairs;
};

/// What the translator registers with Maya. It differs from the defaults in the vertex options and "-selective".
inline constexpr char kDefaultOptionString[] =
    "-anim=1;-ascii=1;-blendshape=1;-camera=1;-clusters=1;-constraints=1;-compact=0;-dynamic_attrs=0;-field=1;-ik=1;"
    "-jiggle=1;-jointcluster=1;-lattice=1;-layers=1;-light=1;-locator=1;-material=1;-mesh=1;-vtxcolours=0;"
    "-vtxnormals=0;-vtxuvs=0;-nonlinear=1;-nurbscurve=1;-nurbssurface=1;-particles=1;-rlayers=1;-sculpt=1;"
    "-selective=0;-sets=1;-shaders=1;-skinning=1;-textures=1;-volumes=1;-wire=1;-wrap=1;-timeline=1;-start=1;-end=25;"
    "-remove_scale=1;-scaling_factor=1.0;-texture_filtering=1;-zvk_version=4;-zvk_new_anims=0;-zvk_new_mesh=1;"
    "-fbxskinfix=0;-animTakeOptions=1;-stripNamespaces=0;";

/// True for "true", "on", "yes" and "1".
bool ParseBool(std::string_view text);
/// Digits only; anything else gives 0.
i32 ParseInt(std::string_view text);
/// Digits and at most one "."; anything else gives 0.
float ParseFloat(std::string_view text);

/// Makes options the ones that every writer reads.
using CurrentOptions = Current<const ExportOptions>;

/// The current options; the defaults outside an export.
const ExportOptions& GetExportOptions();

} // namespace ZVK
