// The node types that the library knows. Ids, API names and chunk keywords are all file format.

#include <ZVK/model/Base.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/deformer/BlendShape.h>
#include <ZVK/nodes/deformer/Cluster.h>
#include <ZVK/nodes/deformer/Deformer.h>
#include <ZVK/nodes/deformer/JiggleDeformer.h>
#include <ZVK/nodes/deformer/JointCluster.h>
#include <ZVK/nodes/deformer/NonLinearBend.h>
#include <ZVK/nodes/deformer/NonLinearDeformer.h>
#include <ZVK/nodes/deformer/NonLinearFlare.h>
#include <ZVK/nodes/deformer/NonLinearSine.h>
#include <ZVK/nodes/deformer/NonLinearSquash.h>
#include <ZVK/nodes/deformer/NonLinearTwist.h>
#include <ZVK/nodes/deformer/NonLinearWave.h>
#include <ZVK/nodes/deformer/SculptDeformer.h>
#include <ZVK/nodes/deformer/SkinCluster.h>
#include <ZVK/nodes/deformer/WireDeformer.h>
#include <ZVK/nodes/deformer/WrapDeformer.h>
#include <ZVK/nodes/geometry/Camera.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/shading/HwShader.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/shading/ShadingNode.h>
#include <ZVK/nodes/transform/Bone.h>
#include <ZVK/nodes/transform/Joint.h>

namespace ZVK
{
namespace
{

struct Row
{
    u32 id = 0;
    const char* apiName = "";
    const char* keyword = "";
    std::unique_ptr<ZBase> (*create)(ZModel* model) = nullptr;
};

template <class Node>
std::unique_ptr<ZBase> Create(ZModel* model)
{
    return std::make_unique<Node>(model);
}

template <class Node>
constexpr Row Abstract(const char* apiName)
{
    return {Node::kType, apiName};
}

template <class Node>
constexpr Row Concrete(const char* apiName, const char* keyword)
{
    return {Node::kType, apiName, keyword, &Create<Node>};
}

// clang-format off
constexpr Row kTypeTable[] = {
    Abstract<ZBase>("base"),
    Abstract<ZDeformer>("deformer"),
    Abstract<ZNonLinearDeformer>("nonLinear"),
    Abstract<ZShadingNode>("shadingNode"),
    Abstract<ZMaterial>("material"),
    Abstract<ZShape>("shape"),
    Abstract<ZGeometry>("geometry"),
    Concrete<ZBone>("bone", "BONE"),
    Concrete<ZBlendShape>("blendShape", "BLEND_SHAPE"),
    Concrete<ZCamera>("camera", "CAMERA"),
    Concrete<ZCluster>("cluster", "CLUSTER"),
    Concrete<ZHwShader>("hwShader", "HW_SHADER"),
    Concrete<ZJoint>("joint", "JOINT"),
    Concrete<ZJiggleDeformer>("jiggleDeformer", "JIGGLE_DEFORMER"),
    Concrete<ZJointCluster>("jointCluster", "JOINT_CLUSTER"),
    Concrete<ZLocator>("locator", "LOCATOR"),
    Concrete<ZNonLinearBend>("nonLinearBend", "NONLINEAR_BEND"),
    Concrete<ZNonLinearFlare>("nonLinearFlare", "NONLINEAR_FLARE"),
    Concrete<ZNonLinearSine>("nonLinearSine", "NONLINEAR_SINE"),
    Concrete<ZNonLinearSquash>("nonLinearSquash", "NONLINEAR_SQUASH"),
    Concrete<ZNonLinearTwist>("nonLinearTwist", "NONLINEAR_TWIST"),
    Concrete<ZNonLinearWave>("nonLinearWave", "NONLINEAR_WAVE"),
    Concrete<ZPolygonMesh>("polygonMesh", "POLYGON_MESH"),
    Concrete<ZSculptDeformer>("sculptDeformer", "SCULPT_DEFORMER"),
    Concrete<ZSkinCluster>("skinCluster", "SKIN"),
    Concrete<ZWireDeformer>("wireDeformer", "WIRE_DEFORMER"),
    Concrete<ZWrapDeformer>("wrapDeformer", "WRAP_DEFORMER"),
};
// clang-format on

class RowInfo : public ZTypeInfo
{
public:
    explicit RowInfo(const Row& row) : m_row(row) {}

    u32 GetApiType() const override { return m_row.id; }
    std::string GetApiTypeName() const override { return m_row.apiName; }
    std::string GetChunkName() const override { return m_row.keyword; }

    std::unique_ptr<ZBase> CreateNode(ZModel* model) const override
    {
        try
        {
            return m_row.create ? m_row.create(model) : nullptr;
        }
        catch (const std::bad_alloc&)
        {
            return nullptr;
        }
    }

private:
    Row m_row;
};

} // namespace

bool RegisterTypes(ZLogger* logger)
{
    ZTypeRegistry::Init(logger);
    for (const Row& row : kTypeTable)
    {
        std::unique_ptr<ZTypeInfo> info = std::make_unique<RowInfo>(row);
        if (!ZTypeRegistry::Register(info))
            GetLogger()->Logf(kLogError, "Registering failed %s", row.apiName);
    }
    return true;
}

} // namespace ZVK
