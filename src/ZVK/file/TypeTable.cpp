// The node types that the library knows. Ids, API names and chunk keywords are all file format.

#include <ZVK/model/Base.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/animation/AnimCycle.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/collection/DisplayLayer.h>
#include <ZVK/nodes/collection/NodeCollection.h>
#include <ZVK/nodes/collection/ObjectSet.h>
#include <ZVK/nodes/collection/RenderLayer.h>
#include <ZVK/nodes/constraint/AimConstraint.h>
#include <ZVK/nodes/constraint/Constraint.h>
#include <ZVK/nodes/constraint/GeometryConstraint.h>
#include <ZVK/nodes/constraint/IkChain.h>
#include <ZVK/nodes/constraint/LookAtConstraint.h>
#include <ZVK/nodes/constraint/NormalConstraint.h>
#include <ZVK/nodes/constraint/OrientConstraint.h>
#include <ZVK/nodes/constraint/ParentConstraint.h>
#include <ZVK/nodes/constraint/PointConstraint.h>
#include <ZVK/nodes/constraint/PoleVectorConstraint.h>
#include <ZVK/nodes/constraint/ScaleConstraint.h>
#include <ZVK/nodes/constraint/TangentConstraint.h>
#include <ZVK/nodes/deformer/BlendShape.h>
#include <ZVK/nodes/deformer/Cluster.h>
#include <ZVK/nodes/deformer/Deformer.h>
#include <ZVK/nodes/deformer/FFD.h>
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
#include <ZVK/nodes/dynamics/Air.h>
#include <ZVK/nodes/dynamics/Drag.h>
#include <ZVK/nodes/dynamics/Emitter.h>
#include <ZVK/nodes/dynamics/Field.h>
#include <ZVK/nodes/dynamics/Gravity.h>
#include <ZVK/nodes/dynamics/Newton.h>
#include <ZVK/nodes/dynamics/ParticleShape.h>
#include <ZVK/nodes/dynamics/Radial.h>
#include <ZVK/nodes/dynamics/Turbulence.h>
#include <ZVK/nodes/dynamics/Uniform.h>
#include <ZVK/nodes/dynamics/VolumeAxis.h>
#include <ZVK/nodes/dynamics/Vortex.h>
#include <ZVK/nodes/geometry/BaseLattice.h>
#include <ZVK/nodes/geometry/BezierCurve.h>
#include <ZVK/nodes/geometry/BezierPatch.h>
#include <ZVK/nodes/geometry/Camera.h>
#include <ZVK/nodes/geometry/CollisionBox.h>
#include <ZVK/nodes/geometry/CollisionCapsule.h>
#include <ZVK/nodes/geometry/CollisionCone.h>
#include <ZVK/nodes/geometry/CollisionCylinder.h>
#include <ZVK/nodes/geometry/CollisionMesh.h>
#include <ZVK/nodes/geometry/CollisionObject.h>
#include <ZVK/nodes/geometry/CollisionSphere.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/geometry/HermiteCurve.h>
#include <ZVK/nodes/geometry/HermitePatch.h>
#include <ZVK/nodes/geometry/Lattice.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/geometry/Mesh.h>
#include <ZVK/nodes/geometry/MeshVertexColours.h>
#include <ZVK/nodes/geometry/NurbsCurve.h>
#include <ZVK/nodes/geometry/NurbsSurface.h>
#include <ZVK/nodes/geometry/ParametricBase.h>
#include <ZVK/nodes/geometry/ParametricCurve.h>
#include <ZVK/nodes/geometry/ParametricSurface.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/geometry/VolumeBox.h>
#include <ZVK/nodes/geometry/VolumeCone.h>
#include <ZVK/nodes/geometry/VolumeCylinder.h>
#include <ZVK/nodes/geometry/VolumeObject.h>
#include <ZVK/nodes/geometry/VolumeSphere.h>
#include <ZVK/nodes/light/AmbientLight.h>
#include <ZVK/nodes/light/AreaLight.h>
#include <ZVK/nodes/light/DirectionalLight.h>
#include <ZVK/nodes/light/ExtendedLight.h>
#include <ZVK/nodes/light/Light.h>
#include <ZVK/nodes/light/PointLight.h>
#include <ZVK/nodes/light/SpotLight.h>
#include <ZVK/nodes/light/VolumeLight.h>
#include <ZVK/nodes/shading/Anisotropic.h>
#include <ZVK/nodes/shading/Blinn.h>
#include <ZVK/nodes/shading/BumpMap.h>
#include <ZVK/nodes/shading/CubeMap.h>
#include <ZVK/nodes/shading/EnvMap.h>
#include <ZVK/nodes/shading/HwShader.h>
#include <ZVK/nodes/shading/Lambert.h>
#include <ZVK/nodes/shading/LayeredShader.h>
#include <ZVK/nodes/shading/LayeredTexture.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/shading/Phong.h>
#include <ZVK/nodes/shading/PhongE.h>
#include <ZVK/nodes/shading/RampShader.h>
#include <ZVK/nodes/shading/ShadingNode.h>
#include <ZVK/nodes/shading/Specular.h>
#include <ZVK/nodes/shading/SphereMap.h>
#include <ZVK/nodes/shading/SurfaceShader.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>
#include <ZVK/nodes/shading/TexPlacement3D.h>
#include <ZVK/nodes/shading/Texture.h>
#include <ZVK/nodes/shading/UseBackgroundShader.h>
#include <ZVK/nodes/transform/Bone.h>
#include <ZVK/nodes/transform/Joint.h>

namespace ZVK
{
namespace
{

// One node type as plain constant data, from which `RowInfo` answers the registry. The helpers
// below fill it by position, so the order of the members matters: exchanging `apiName` and
// `keyword` would still compile, as both are C strings, and would swap the two names of each
// concrete type.
struct Row
{
    // Both helpers take it from `Node::kType`, so a row cannot state an id that differs from that
    // of its class.
    u32 id = 0;
    // A pointer to a literal, which lives as long as the program and can go straight to the `%s`
    // of the message in `RegisterTypes`.
    const char* apiName = "";
    // Set by `Concrete` alone; `Abstract` leaves the default, as its types have no chunk to name.
    const char* keyword = "";
    // Null for a type that cannot be created, which `CreateNode` tests before it calls. A plain
    // function pointer is enough, since `Create` needs nothing but the model and has the same
    // signature for each class.
    std::unique_ptr<ZBase> (*create)(ZModel* model) = nullptr;
};

// Stamped out once for each class that `Concrete` names. Such a class needs a constructor that
// takes a `ZModel*`, and it must not have pure virtual functions left, or the table does not
// compile.
template <class Node>
std::unique_ptr<ZBase> Create(ZModel* model)
{
    // The pointer converts to one to the base on return, so the caller owns the node and deletes
    // it through `ZBase`, which relies on a virtual destructor there. An exception from the
    // constructor passes through to `RowInfo::CreateNode`.
    return std::make_unique<Node>(model);
}

// A row for a type that has an id and a name but is not created by way of the table. It does not
// mention `Create<Node>`, so the class may have pure virtual functions or a constructor of another
// form.
template <class Node>
constexpr Row Abstract(const char* apiName)
{
    // The members left out take their defaults. `Abstract<ZLight>("light")` thus gives the id
    // `ZLight::kType`, the name "light", the default keyword and a null `create`.
    return {Node::kType, apiName};
}

// A row for a type that can be created. Both names are passed in because neither can be derived
// from the other: "drag" goes with "DRAG_FIELD", but "skinCluster" with "SKIN" and "mv" with
// "MESH_VTX_COLOURS".
template <class Node>
constexpr Row Concrete(const char* apiName, const char* keyword)
{
    // Taking the address is what instantiates `Create<Node>`, so a class that does not fit fails
    // here at compile time and not when a node is first asked for.
    return {Node::kType, apiName, keyword, &Create<Node>};
}

// clang-format off
constexpr Row kTypeTable[] = {
    Abstract<ZBase>("base"),
    Abstract<ZConstraint>("constraint"),
    Abstract<ZField>("field"),
    Abstract<ZDeformer>("deformer"),
    Abstract<ZNonLinearDeformer>("nonLinear"),
    Abstract<ZShadingNode>("shadingNode"),
    Abstract<ZMaterial>("material"),
    Abstract<ZShape>("shape"),
    Abstract<ZCollisionObject>("collisionObject"),
    Abstract<ZGeometry>("geometry"),
    Abstract<ZParametricBase>("parametricBase"),
    Abstract<ZParametricCurve>("parametricCurve"),
    Abstract<ZParametricSurface>("parametricSurface"),
    Abstract<ZLight>("light"),
    Abstract<ZExtendedLight>("extendedLight"),
    Abstract<ZVolumeObject>("volumeObject"),
    Concrete<ZTexture>("texture", "TEXTURE"),
    Abstract<ZEnvMap>("envMap"),
    Abstract<ZNodeCollection>("nodeCollection"),
    Concrete<ZAimConstraint>("aimConstraint", "AIM_CONSTRAINT"),
    Concrete<ZAmbientLight>("ambientLight", "AMBIENT_LIGHT"),
    Concrete<ZAnisotropic>("anisotropic", "ANISOTROPIC"),
    Concrete<ZAnimCycle>("animCycle", "ANIM_CYCLE"),
    Concrete<ZAnimationTake>("animationTake", "ANIMATION_TAKE"),
    Concrete<ZAir>("air", "AIR_FIELD"),
    Concrete<ZAreaLight>("areaLight", "AREA_LIGHT"),
    Concrete<ZBaseLattice>("baseLattice", "BASE_LATTICE"),
    Concrete<ZBone>("bone", "BONE"),
    Concrete<ZBezierCurve>("bezierCurve", "BEZIER_CURVE"),
    Concrete<ZBezierPatch>("bezierPatch", "BEZIER_PATCH"),
    Concrete<ZBlinn>("blinn", "BLINN"),
    Concrete<ZBlendShape>("blendShape", "BLEND_SHAPE"),
    Concrete<ZBumpMap>("bumpMap", "BUMP_MAP"),
    Concrete<ZCamera>("camera", "CAMERA"),
    Concrete<ZCluster>("cluster", "CLUSTER"),
    Concrete<ZCollisionBox>("collisionBox", "COLLISION_BOX"),
    Concrete<ZCollisionCone>("collisionCone", "COLLISION_CONE"),
    Concrete<ZCollisionCapsule>("collisionCapsule", "COLLISION_CAPSULE"),
    Concrete<ZCollisionCylinder>("collisionCylinder", "COLLISION_CYLINDER"),
    Concrete<ZCollisionMesh>("collisionMesh", "COLLISION_MESH"),
    Concrete<ZCollisionSphere>("collisionSphere", "COLLISION_SPHERE"),
    Concrete<ZCubeMap>("cubeMap", "CUBE_MAP"),
    Concrete<ZDirectionalLight>("directionalLight", "DIRECTIONAL_LIGHT"),
    Concrete<ZDisplayLayer>("displayLayer", "DISPLAY_LAYER"),
    Concrete<ZDrag>("drag", "DRAG_FIELD"),
    Concrete<ZEmitter>("emitter", "EMITTER"),
    Concrete<ZFFD>("ffd", "FFD"),
    Concrete<ZGeometryConstraint>("geometryConstraint", "GEOMETRY_CONSTRAINT"),
    Concrete<ZGravity>("gravity", "GRAVITY_FIELD"),
    Concrete<ZHermiteCurve>("hermiteCurve", "HERMITE_CURVE"),
    Concrete<ZHermitePatch>("hermitePatch", "HERMITE_PATCH"),
    Concrete<ZHwShader>("hwShader", "HW_SHADER"),
    Concrete<ZIkChain>("ikChain", "IK_CHAIN"),
    Concrete<ZJoint>("joint", "JOINT"),
    Concrete<ZJiggleDeformer>("jiggleDeformer", "JIGGLE_DEFORMER"),
    Concrete<ZJointCluster>("jointCluster", "JOINT_CLUSTER"),
    Concrete<ZLambert>("lambert", "LAMBERT"),
    Concrete<ZLattice>("lattice", "LATTICE"),
    Concrete<ZLayeredShader>("layeredShader", "LAYERED_SHADER"),
    Concrete<ZLayeredTexture>("layeredTexture", "LAYERED_TEXTURE"),
    Concrete<ZLocator>("locator", "LOCATOR"),
    Concrete<ZLookAtConstraint>("lookAt", "LOOK_AT_CONSTRAINT"),
    Concrete<ZMesh>("mesh", "MESH"),
    Concrete<ZMeshVertexColours>("mv", "MESH_VTX_COLOURS"),
    Concrete<ZNewton>("newton", "NEWTON_FIELD"),
    Concrete<ZNonLinearBend>("nonLinearBend", "NONLINEAR_BEND"),
    Concrete<ZNonLinearFlare>("nonLinearFlare", "NONLINEAR_FLARE"),
    Concrete<ZNonLinearSine>("nonLinearSine", "NONLINEAR_SINE"),
    Concrete<ZNonLinearSquash>("nonLinearSquash", "NONLINEAR_SQUASH"),
    Concrete<ZNonLinearTwist>("nonLinearTwist", "NONLINEAR_TWIST"),
    Concrete<ZNonLinearWave>("nonLinearWave", "NONLINEAR_WAVE"),
    Concrete<ZNormalConstraint>("normalConstraint", "NORMAL_CONSTRAINT"),
    Concrete<ZNurbsCurve>("nurbsCurve", "NURBS_CURVE"),
    Concrete<ZNurbsSurface>("nurbsSurface", "NURBS_SURFACE"),
    Concrete<ZObjectSet>("objectSet", "OBJECT_SET"),
    Concrete<ZOrientConstraint>("orientConstraint", "ORIENT_CONSTRAINT"),
    Concrete<ZParentConstraint>("parentConstraint", "PARENT_CONSTRAINT"),
    Concrete<ZParticleShape>("particleShape", "PARTICLE"),
    Concrete<ZPhong>("phong", "PHONG"),
    Concrete<ZPhongE>("phongE", "PHONGE"),
    Concrete<ZPointConstraint>("pointConstraint", "POINT_CONSTRAINT"),
    Concrete<ZPointLight>("pointLight", "POINT_LIGHT"),
    Concrete<ZPoleVectorConstraint>("poleVectorConstraint", "POLE_VECTOR_CONSTRAINT"),
    Concrete<ZPolygonMesh>("polygonMesh", "POLYGON_MESH"),
    Concrete<ZRampShader>("rampShader", "RAMP_SHADER"),
    Concrete<ZRadial>("radial", "RADIAL_FIELD"),
    Concrete<ZRenderLayer>("renderLayer", "RENDER_LAYER"),
    Concrete<ZScaleConstraint>("scaleConstraint", "SCALE_CONSTRAINT"),
    Concrete<ZSculptDeformer>("sculptDeformer", "SCULPT_DEFORMER"),
    Concrete<ZSkinCluster>("skinCluster", "SKIN"),
    Abstract<ZSpecular>("specular"),
    Concrete<ZSphereMap>("sphereMap", "SPHERE_MAP"),
    Concrete<ZSpotLight>("spotLight", "SPOT_LIGHT"),
    Concrete<ZSurfaceShader>("surfaceShader", "SURFACE_SHADER"),
    Concrete<ZTangentConstraint>("tangentConstraint", "TANGENT_CONSTRAINT"),
    Concrete<ZTexPlacement2D>("texturePlacement2D", "TEXTURE_2D"),
    Concrete<ZTexPlacement3D>("texturePlacement3D", "TEXTURE_PLACEMENT_3D"),
    Concrete<ZTurbulence>("turbulence", "TURBULENCE_FIELD"),
    Concrete<ZUniform>("uniformField", "UNIFORM_FIELD"),
    Concrete<ZUseBackgroundShader>("useBackground", "USE_BACKGROUND"),
    Concrete<ZVolumeAxis>("volumeAxis", "VOLUME_AXIS_FIELD"),
    Concrete<ZVolumeBox>("volumeBox", "VOLUME_BOX"),
    Concrete<ZVolumeCone>("volumeCone", "VOLUME_CONE"),
    Concrete<ZVolumeCylinder>("volumeCylinder", "VOLUME_CYLINDER"),
    Concrete<ZVolumeSphere>("volumeSphere", "VOLUME_SPHERE"),
    Concrete<ZVolumeLight>("volumeLight", "VOLUME_LIGHT"),
    Concrete<ZVortex>("vortex", "VORTEX_FIELD"),
    Concrete<ZWireDeformer>("wireDeformer", "WIRE_DEFORMER"),
    Concrete<ZWrapDeformer>("wrapDeformer", "WRAP_DEFORMER"),
};
// clang-format on

class RowInfo : public ZTypeInfo
{
public:
    // One class serves all rows, so a new node type needs a line in the table and no type info
    // class of its own. The row is copied, and the object does not refer back to the table.
    explicit RowInfo(const Row& row) : m_row(row) {}

    // The value comes from the class's `kType` by way of the row, without a node having to exist.
    u32 GetApiType() const override { return m_row.id; }
    std::string GetApiTypeName() const override { return m_row.apiName; }
    // For an abstract type this is built from the default of `Row::keyword`. That default is a
    // literal and not a null pointer, which `std::string` could not be built from.
    std::string GetChunkName() const override { return m_row.keyword; }

    // Gives the caller a new node to own, or null in two cases: the row has no `create`, or memory
    // ran out. The result does not tell them apart, so a caller that needs to know must find out
    // in another way.
    std::unique_ptr<ZBase> CreateNode(ZModel* model) const override
    {
        // Only `std::bad_alloc` turns into a null result. Any other exception that a node's
        // constructor throws goes on to the caller.
        try
        {
            // The test has to come first, as calling through a null function pointer is undefined.
            // For an abstract row such as that of `ZLight` the answer is null without any attempt
            // to allocate.
            return m_row.create ? m_row.create(model) : nullptr;
        }
        catch (const std::bad_alloc&)
        {
            // Nothing is left to free here: when a constructor throws, the language destroys the
            // members already built and `make_unique` gives the storage back.
            return nullptr;
        }
    }

private:
    // A copy is cheap, being an id and three pointers, and stays valid by itself, since the
    // pointers lead to literals and functions that last as long as the program.
    Row m_row;
};

} // namespace

// Makes one `RowInfo` for each row and offers it to the registry, in the order of the table. A row
// that is refused is logged and the loop goes on, so the rows behind it are still offered.
bool RegisterTypes(ZLogger* logger)
{
    // Stands ahead of the loop so that the registry is handed its logger before the first type
    // comes in.
    ZTypeRegistry::Init(logger);
    for (const Row& row : kTypeTable)
    {
        // Held as a pointer to the base because `Register` gets the variable itself, without a
        // move, and so has to take it by reference. Whatever it leaves in `info` is destroyed at
        // the end of the round.
        std::unique_ptr<ZTypeInfo> info = std::make_unique<RowInfo>(row);
        // The message takes the name from the row and not from `info`, which need not hold
        // anything after the call.
        if (!ZTypeRegistry::Register(info))
            GetLogger()->Logf(kLogError, "Registering failed %s", row.apiName);
    }
    return true;
}

} // namespace ZVK
