// Ids and keywords are in every stored file, so the table is spelled out here a second time.

#include "library/LibraryTest.h"

#include <ZVK/ZVK.h>

#include <typeinfo>

namespace ZVK
{
namespace
{

// What one registered type is expected to look like. The id, API name and keyword are typed in by
// hand, while the last three fields come from the C++ classes, so the two sources can be held
// against each other.
struct Type
{
    u32 id = 0;
    std::string apiName;
    std::string keyword; ///< empty for an abstract type
    // Taken from the class's own kType. It must equal the hand-written id, which catches a row
    // that names the wrong class or a constant that was changed.
    u32 idOfClass = 0;
    // The parent's kType. The row for ZBase names itself as parent, and that is what ends the walk
    // in ListSelfAndAncestors.
    u32 idOfBase = 0;
    // Points at the result of typeid, which lives until the program ends, so nobody owns or frees
    // it.
    const std::type_info* nodeClass = nullptr;
};

// Builds a row from a class, its direct parent and the three literals. Base has to be the direct
// parent, because the ancestor sets are built by following this one step at a time.
template <class Node, class Base>
Type Row(u32 id, const char* apiName, const char* keyword)
{
    // This holds for ZBase with itself, which the first row needs. It also accepts a more distant
    // ancestor. Giving ZLambert as the base of ZAnisotropic would compile, but the cast test would
    // then fail, since 169 would be missing from the expected set.
    static_assert(std::is_base_of_v<Base, Node>);
    return {id, apiName, keyword, Node::kType, Base::kType, &typeid(Node)};
}

// The order of the rows is part of the expectation, as they are compared with the registry index
// by index. It does not follow the ids, and an abstract type may stand among the concrete ones, as
// ZSpecular does. A new type needs its row at the same position as in the registry.
const Type kTypes[] = {
    Row<ZBase, ZBase>(0, "base", ""),
    Row<ZConstraint, ZBone>(91, "constraint", ""),
    Row<ZField, ZBone>(103, "field", ""),
    Row<ZDeformer, ZBase>(114, "deformer", ""),
    Row<ZNonLinearDeformer, ZDeformer>(122, "nonLinear", ""),
    Row<ZShadingNode, ZBase>(168, "shadingNode", ""),
    Row<ZMaterial, ZShadingNode>(7, "material", ""),
    Row<ZShape, ZBase>(25, "shape", ""),
    Row<ZCollisionObject, ZShape>(52, "collisionObject", ""),
    Row<ZGeometry, ZShape>(26, "geometry", ""),
    Row<ZParametricBase, ZGeometry>(30, "parametricBase", ""),
    Row<ZParametricCurve, ZParametricBase>(31, "parametricCurve", ""),
    Row<ZParametricSurface, ZParametricBase>(36, "parametricSurface", ""),
    Row<ZLight, ZShape>(76, "light", ""),
    Row<ZExtendedLight, ZLight>(78, "extendedLight", ""),
    Row<ZVolumeObject, ZShape>(44, "volumeObject", ""),
    Row<ZTexture, ZShadingNode>(2, "texture", "TEXTURE"),
    Row<ZEnvMap, ZTexture>(4, "envMap", ""),
    Row<ZNodeCollection, ZBase>(167, "nodeCollection", ""),
    Row<ZAimConstraint, ZConstraint>(92, "aimConstraint", "AIM_CONSTRAINT"),
    Row<ZAmbientLight, ZLight>(77, "ambientLight", "AMBIENT_LIGHT"),
    Row<ZAnisotropic, ZSpecular>(8, "anisotropic", "ANISOTROPIC"),
    Row<ZAnimCycle, ZBase>(133, "animCycle", "ANIM_CYCLE"),
    Row<ZAnimationTake, ZBase>(165, "animationTake", "ANIMATION_TAKE"),
    Row<ZAir, ZField>(105, "air", "AIR_FIELD"),
    Row<ZAreaLight, ZExtendedLight>(79, "areaLight", "AREA_LIGHT"),
    Row<ZBaseLattice, ZShape>(48, "baseLattice", "BASE_LATTICE"),
    Row<ZBone, ZBase>(86, "bone", "BONE"),
    Row<ZBezierCurve, ZParametricCurve>(32, "bezierCurve", "BEZIER_CURVE"),
    Row<ZBezierPatch, ZParametricSurface>(37, "bezierPatch", "BEZIER_PATCH"),
    Row<ZBlinn, ZSpecular>(9, "blinn", "BLINN"),
    Row<ZBlendShape, ZDeformer>(116, "blendShape", "BLEND_SHAPE"),
    Row<ZBumpMap, ZTexture>(3, "bumpMap", "BUMP_MAP"),
    Row<ZCamera, ZShape>(43, "camera", "CAMERA"),
    Row<ZCluster, ZDeformer>(117, "cluster", "CLUSTER"),
    Row<ZCollisionBox, ZCollisionObject>(53, "collisionBox", "COLLISION_BOX"),
    Row<ZCollisionCone, ZCollisionObject>(55, "collisionCone", "COLLISION_CONE"),
    Row<ZCollisionCapsule, ZCollisionObject>(54, "collisionCapsule", "COLLISION_CAPSULE"),
    Row<ZCollisionCylinder, ZCollisionObject>(56, "collisionCylinder", "COLLISION_CYLINDER"),
    Row<ZCollisionMesh, ZCollisionObject>(57, "collisionMesh", "COLLISION_MESH"),
    Row<ZCollisionSphere, ZCollisionObject>(59, "collisionSphere", "COLLISION_SPHERE"),
    Row<ZCubeMap, ZEnvMap>(5, "cubeMap", "CUBE_MAP"),
    Row<ZDirectionalLight, ZExtendedLight>(81, "directionalLight", "DIRECTIONAL_LIGHT"),
    Row<ZDisplayLayer, ZNodeCollection>(20, "displayLayer", "DISPLAY_LAYER"),
    Row<ZDrag, ZField>(106, "drag", "DRAG_FIELD"),
    Row<ZEmitter, ZBone>(101, "emitter", "EMITTER"),
    Row<ZFFD, ZDeformer>(118, "ffd", "FFD"),
    Row<ZGeometryConstraint, ZConstraint>(93, "geometryConstraint", "GEOMETRY_CONSTRAINT"),
    Row<ZGravity, ZField>(107, "gravity", "GRAVITY_FIELD"),
    Row<ZHermiteCurve, ZParametricCurve>(33, "hermiteCurve", "HERMITE_CURVE"),
    Row<ZHermitePatch, ZParametricSurface>(38, "hermitePatch", "HERMITE_PATCH"),
    Row<ZHwShader, ZBase>(18, "hwShader", "HW_SHADER"),
    Row<ZIkChain, ZBase>(23, "ikChain", "IK_CHAIN"),
    Row<ZJoint, ZBone>(87, "joint", "JOINT"),
    Row<ZJiggleDeformer, ZDeformer>(120, "jiggleDeformer", "JIGGLE_DEFORMER"),
    Row<ZJointCluster, ZDeformer>(121, "jointCluster", "JOINT_CLUSTER"),
    Row<ZLambert, ZMaterial>(10, "lambert", "LAMBERT"),
    Row<ZLattice, ZGeometry>(27, "lattice", "LATTICE"),
    Row<ZLayeredShader, ZSurfaceShader>(14, "layeredShader", "LAYERED_SHADER"),
    Row<ZLayeredTexture, ZTexture>(170, "layeredTexture", "LAYERED_TEXTURE"),
    Row<ZLocator, ZShape>(49, "locator", "LOCATOR"),
    Row<ZLookAtConstraint, ZAimConstraint>(171, "lookAt", "LOOK_AT_CONSTRAINT"),
    Row<ZMesh, ZGeometry>(28, "mesh", "MESH"),
    Row<ZMeshVertexColours, ZBase>(163, "mv", "MESH_VTX_COLOURS"),
    Row<ZNewton, ZField>(108, "newton", "NEWTON_FIELD"),
    Row<ZNonLinearBend, ZNonLinearDeformer>(123, "nonLinearBend", "NONLINEAR_BEND"),
    Row<ZNonLinearFlare, ZNonLinearDeformer>(124, "nonLinearFlare", "NONLINEAR_FLARE"),
    Row<ZNonLinearSine, ZNonLinearDeformer>(125, "nonLinearSine", "NONLINEAR_SINE"),
    Row<ZNonLinearSquash, ZNonLinearDeformer>(126, "nonLinearSquash", "NONLINEAR_SQUASH"),
    Row<ZNonLinearTwist, ZNonLinearDeformer>(127, "nonLinearTwist", "NONLINEAR_TWIST"),
    Row<ZNonLinearWave, ZNonLinearDeformer>(128, "nonLinearWave", "NONLINEAR_WAVE"),
    Row<ZNormalConstraint, ZConstraint>(94, "normalConstraint", "NORMAL_CONSTRAINT"),
    Row<ZNurbsCurve, ZParametricCurve>(34, "nurbsCurve", "NURBS_CURVE"),
    Row<ZNurbsSurface, ZParametricSurface>(39, "nurbsSurface", "NURBS_SURFACE"),
    Row<ZObjectSet, ZNodeCollection>(22, "objectSet", "OBJECT_SET"),
    Row<ZOrientConstraint, ZConstraint>(95, "orientConstraint", "ORIENT_CONSTRAINT"),
    Row<ZParentConstraint, ZConstraint>(96, "parentConstraint", "PARENT_CONSTRAINT"),
    Row<ZParticleShape, ZGeometry>(40, "particleShape", "PARTICLE"),
    Row<ZPhong, ZSpecular>(11, "phong", "PHONG"),
    Row<ZPhongE, ZSpecular>(12, "phongE", "PHONGE"),
    Row<ZPointConstraint, ZConstraint>(97, "pointConstraint", "POINT_CONSTRAINT"),
    Row<ZPointLight, ZExtendedLight>(80, "pointLight", "POINT_LIGHT"),
    Row<ZPoleVectorConstraint, ZPointConstraint>(172, "poleVectorConstraint", "POLE_VECTOR_CONSTRAINT"),
    Row<ZPolygonMesh, ZGeometry>(166, "polygonMesh", "POLYGON_MESH"),
    Row<ZRampShader, ZSurfaceShader>(15, "rampShader", "RAMP_SHADER"),
    Row<ZRadial, ZField>(109, "radial", "RADIAL_FIELD"),
    Row<ZRenderLayer, ZNodeCollection>(21, "renderLayer", "RENDER_LAYER"),
    Row<ZScaleConstraint, ZConstraint>(98, "scaleConstraint", "SCALE_CONSTRAINT"),
    Row<ZSculptDeformer, ZDeformer>(131, "sculptDeformer", "SCULPT_DEFORMER"),
    Row<ZSkinCluster, ZDeformer>(119, "skinCluster", "SKIN"),
    Row<ZSpecular, ZLambert>(169, "specular", ""),
    Row<ZSphereMap, ZEnvMap>(6, "sphereMap", "SPHERE_MAP"),
    Row<ZSpotLight, ZExtendedLight>(82, "spotLight", "SPOT_LIGHT"),
    Row<ZSurfaceShader, ZMaterial>(13, "surfaceShader", "SURFACE_SHADER"),
    Row<ZTangentConstraint, ZConstraint>(99, "tangentConstraint", "TANGENT_CONSTRAINT"),
    Row<ZTexPlacement2D, ZShadingNode>(89, "texturePlacement2D", "TEXTURE_2D"),
    Row<ZTexPlacement3D, ZBone>(90, "texturePlacement3D", "TEXTURE_PLACEMENT_3D"),
    Row<ZTurbulence, ZField>(110, "turbulence", "TURBULENCE_FIELD"),
    Row<ZUniform, ZField>(111, "uniformField", "UNIFORM_FIELD"),
    Row<ZUseBackgroundShader, ZMaterial>(16, "useBackground", "USE_BACKGROUND"),
    Row<ZVolumeAxis, ZField>(112, "volumeAxis", "VOLUME_AXIS_FIELD"),
    Row<ZVolumeBox, ZVolumeObject>(46, "volumeBox", "VOLUME_BOX"),
    Row<ZVolumeCone, ZVolumeObject>(47, "volumeCone", "VOLUME_CONE"),
    Row<ZVolumeCylinder, ZVolumeObject>(164, "volumeCylinder", "VOLUME_CYLINDER"),
    Row<ZVolumeSphere, ZVolumeObject>(45, "volumeSphere", "VOLUME_SPHERE"),
    Row<ZVolumeLight, ZExtendedLight>(83, "volumeLight", "VOLUME_LIGHT"),
    Row<ZVortex, ZField>(113, "vortex", "VORTEX_FIELD"),
    Row<ZWireDeformer, ZDeformer>(129, "wireDeformer", "WIRE_DEFORMER"),
    Row<ZWrapDeformer, ZDeformer>(130, "wrapDeformer", "WRAP_DEFORMER"),
};
// Adding or dropping a row has to be a deliberate change in two places.
static_assert(std::size(kTypes) == 109);

// Climbs the table from a type to the root and collects the ids on the way. For a joint that is
// 87, then 86 for the bone, then 0, which gives {0, 86, 87}. The id must be in the table, since
// the result of the search is used without a check.
std::set<u32> ListSelfAndAncestors(u32 id)
{
    std::set<u32> ids;
    // The insertion fails at the first id met twice. That is the root, whose parent is itself, so
    // the loop needs no special case for it.
    while (ids.insert(id).second)
        id = std::ranges::find(kTypes, id, &Type::id)->idOfBase;
    return ids;
}

// Asks the node for a cast to each id in turn and keeps those that it grants. Ids without a row,
// such as 1, are tried too, so a node that claims too much is noticed as well as one that claims
// too little.
std::set<u32> ListCasts(const ZBase& node)
{
    std::set<u32> ids;
    for (u32 id = 0; id <= TypeId::kInvalid; ++id)
        if (node.GetFn(id))
            ids.insert(id);
    return ids;
}

using TypeTable = LibraryTest;

TEST_F(TypeTable, ListsEveryTypeInOrderHoweverOftenItIsRegistered)
{
    // The types are registered before the test body starts, so this is a repeated call. It has to
    // succeed, log nothing and leave the number of entries as it was, although registering a taken
    // name singly is refused as a clash.
    ASSERT_TRUE(RegisterTypes(GetLogger()));
    EXPECT_THAT(errors, testing::IsEmpty());

    const ZTypeRegistry& registry = *ZTypeRegistry::Get();
    // Fatal on a mismatch, because the loop below indexes the registry by the length of the table.
    ASSERT_EQ(registry.GetTypes().Size(), std::size(kTypes));
    for (u32 i = 0; i < std::size(kTypes); ++i)
    {
        const Type& expected = kTypes[i];
        const ZTypeInfo* const type = registry.GetTypes()[i].get();
        SCOPED_TRACE(expected.apiName);
        EXPECT_EQ(type->GetApiType(), expected.id);
        EXPECT_EQ(expected.idOfClass, expected.id);
        EXPECT_EQ(GetApiTypeName(expected.id), expected.apiName);
        EXPECT_EQ(GetChunkName(expected.id), expected.keyword);
        // Compares pointers, so the search by name must lead to this very entry and not merely to
        // one with equal contents.
        EXPECT_EQ(registry.FindByApiName(expected.apiName), type);
        // An abstract type has no keyword, and looking up the empty string gives 0, the same
        // answer as for a word that is not known.
        EXPECT_EQ(GetTypeIdFromChunkName(expected.keyword.c_str()), expected.keyword.empty() ? 0 : expected.id);
    }
}

TEST_F(TypeTable, ConcreteTypesMakeTheirClassWhichCastsToItsAncestorsAlone)
{
    for (const Type& expected : kTypes)
    {
        SCOPED_TRACE(expected.apiName);
        const std::unique_ptr<ZBase> created = CreateNodeOfType(expected.id, &model);
        // A type can be created exactly when it has a keyword: "locator" yields a node,
        // "constraint" yields null. The check is fatal because a null where a node was expected
        // would leave the row untested.
        ASSERT_EQ(created == nullptr, expected.keyword.empty());
        if (!created)
            continue;
        const ZBase& node = *created;
        // Through a reference to a polymorphic object typeid gives the class it was really made
        // as, so a plain ZBone returned for id 87 would fail here.
        EXPECT_TRUE(typeid(node) == *expected.nodeClass);
        EXPECT_EQ(node.GetModel(), &model);
        EXPECT_EQ(node.GetApiType(), expected.id);
        // The sets are compared whole, so both a missing cast and a surplus one fail. For
        // poleVectorConstraint the walk goes 172, 97, 91, 86, 0, and the node must grant those
        // five and no others.
        EXPECT_EQ(ListCasts(node), ListSelfAndAncestors(expected.id));
    }
}

} // namespace
} // namespace ZVK
