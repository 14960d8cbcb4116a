// What every shape and every geometry does, and the camera.

#include "library/LibraryTest.h"

#include <ZVK/io/TextReader.h>
#include <ZVK/model/Instance.h>
#include <ZVK/nodes/deformer/NonLinearBend.h>
#include <ZVK/nodes/geometry/Camera.h>
#include <ZVK/nodes/geometry/Lattice.h>
#include <ZVK/nodes/transform/Joint.h>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The tests create nodes in the model, act on them directly or through saved files, and read the
// links back with these helpers.
class Shapes : public LibraryTest
{
protected:
    /// A new deformer that affects the geometry and stands last in its queue.
    ZNonLinearBend& Bend(ZGeometry& geometry)
    {
        // A link has two ends, the deformer's list of affected nodes and the geometry's queue, and
        // this helper sets both. The queue is read, extended and written back whole, so deformers
        // added earlier keep their places in front.
        auto& bend = Create<ZNonLinearBend>();
        bend.SetAffected(&geometry);
        ZArray<ZDeformer*> queue = QueueOf(geometry);
        queue.Append(&bend);
        geometry.SetDeformerQueue(queue);
        return bend;
    }

    // Takes a ZBase so that the result of Clone() can be passed as it is. The cast is not checked,
    // so the node must be a geometry.
    static ZArray<ZDeformer*> QueueOf(const ZBase& geometry)
    {
        ZArray<ZDeformer*> queue;
        NodeCast<ZGeometry>(&geometry)->GetDeformerQueue(queue);
        return queue;
    }

    static std::vector<const ZBone*> PlacesOf(const ZShape& shape)
    {
        ZArray<ZInstance*> instances;
        shape.GetInstances(instances);
        std::vector<const ZBone*> bones;
        for (const ZInstance* instance : instances)
            bones.push_back(instance->GetTransform());
        return bones;
    }

    // PreDelete only gathers the ids of the nodes that would go too. The node stays usable, so a
    // test can ask again after changing the delete flags.
    static std::set<u32> TakenAlongBy(ZBase& node)
    {
        std::set<u32> ids;
        node.PreDelete(ids);
        return ids;
    }
};

TEST_F(Shapes, DefaultsAndPropertyTables)
{
    const auto& camera = Create<ZCamera>();
    // The last two values fit the aspect: the tangents of their halves are about 0.514 and 0.343,
    // and 0.514 / 0.343 is 1.5.
    EXPECT_EQ(TextBody(camera),
              "\taspect 1.5\n\tnear 0.1\n\tfar 1000\n\thoriz_aspect 0.950022\n\tvert_aspect 0.660595\n");
    EXPECT_EQ(PropertyRows(camera, 1), "aspect 2 1, near 2 1, far 2 1, horiz_aspect 2 1, vert_aspect 2 1");
    EXPECT_EQ(PropertyRows(*model.CreateNode(TypeId::kPolygonMesh), 1),
              "points 12 5, deformer_queue 14 4 114, intermediate_object 1 0");
}

TEST_F(Shapes, ALoadedShapeListsEachInstanceOnceAndItsCloneHasNone)
{
    auto& camera = Create<ZCamera>();
    model.CreateInstance(&Create<ZBone>(), &camera);
    // The id outlives the load, so the loaded camera is looked up by it and not through the old
    // reference.
    const u32 id = camera.GetId();
    // Both files are written before the loop starts, so the binary one does not depend on the text
    // one having been loaded.
    for (const std::string& file : {SaveText(), SaveBinary()})
    {
        ASSERT_EQ(Load(file), kSuccess);
        EXPECT_THAT(PlacesOf(Get<ZShape>(id)), SizeIs(1));
        EXPECT_THAT(PlacesOf(*NodeCast<ZShape>(Get(id).Clone())), IsEmpty());
    }
}

TEST_F(Shapes, AShapeTakesItsBonesButNoJointAndEndsWithItsLastPlace)
{
    auto& camera = Create<ZCamera>();
    auto& bone = Create<ZBone>();
    auto& joint = Create<ZJoint>();
    model.CreateInstance(&bone, &camera);
    model.CreateInstance(&joint, &camera);
    // Both nodes place the camera, but only the plain bone goes with it.
    EXPECT_THAT(TakenAlongBy(camera), ElementsAre(bone.GetId()));

    // True means that the shape lives on. The joint still places it here; once that goes as well,
    // the result is false.
    EXPECT_TRUE(camera.NodeDeath(bone.GetId()));
    EXPECT_THAT(PlacesOf(camera), ElementsAre(&joint));
    EXPECT_FALSE(camera.NodeDeath(joint.GetId()));
}

TEST_F(Shapes, AGeometryTakesTheDeformersThatAffectNoOtherAndDropsADeadOneOnce)
{
    auto& lattice = Create<ZLattice>();
    ZDeformer& own = Bend(lattice);
    ZDeformer& shared = Bend(lattice);
    // This deformer now affects a second lattice as well, so deleting the first must not take it
    // along.
    shared.SetAffected(&Create<ZLattice>());
    EXPECT_THAT(TakenAlongBy(lattice), ElementsAre(own.GetId()));
    model.GetDeleteFlags().Clear(kDeleteDeformers);
    EXPECT_THAT(TakenAlongBy(lattice), IsEmpty());

    // The same deformer is queued twice. One death removes only the first entry, so {own, shared,
    // own} becomes {shared, own}.
    lattice.SetDeformerQueue({&own, &shared, &own});
    EXPECT_TRUE(lattice.NodeDeath(own.GetId()));
    EXPECT_THAT(QueueOf(lattice), ElementsAre(&shared, &own));
}

TEST_F(Shapes, ACopyOfAGeometryGetsClonesOfItsDeformersOrKeepsItsOwnQueue)
{
    auto& lattice = Create<ZLattice>();
    // Different curvatures show that the clones keep both the values and the order of the queue.
    Bend(lattice).SetCurvature(2);
    Bend(lattice).SetCurvature(3);

    ZBase& clone = *lattice.Clone();
    const ZArray<ZDeformer*> queue = QueueOf(clone);
    ASSERT_EQ(queue.Size(), 2u);
    EXPECT_FALSE(QueueOf(lattice).Contains(queue[0]));
    // The cloned deformer affects the old geometry as well as the new one, in that order.
    EXPECT_THAT(GetProperty<ZArray<ZBase*>>(*queue[0], "affected"), ElementsAre(&lattice, &clone));
    EXPECT_EQ(GetProperty<float>(*queue[0], "curvature"), 2);
    EXPECT_EQ(GetProperty<float>(*queue[1], "curvature"), 3);

    model.GetCopyFlags().Clear(kCopyDeformers);
    EXPECT_TRUE(QueueOf(*lattice.Clone()).Empty());
    // Without the flag a fresh clone starts with no deformers, while copying onto an existing
    // geometry leaves the queue it already has.
    clone.DoCopy(lattice);
    EXPECT_EQ(QueueOf(clone), queue);
}

TEST_F(Shapes, ACopyOfAGeometrySharesACustomDeformer)
{
    // The queue holds one entry, id 2, which names a node that comes later in the file.
    const std::string curve = "points 0 deformer_queue 1 2 intermediate_object 0 curve_type 0\n";
    ASSERT_EQ(Load(TextFile("NEW_NODE\n{\n\tbase_type deformer\n\ttype_name melt\n\theader MELT\n}\n" +
                            TextNode("BEZIER_CURVE", "curve", 1, curve) +
                            TextNode("MELT", "melt", 2, "affected 1 1 envelope_weight 1\n"))),
              kSuccess);
    const ZBase& clone = *Get(1).Clone();
    // The deformer of a type declared in the file is not cloned. Both geometries queue node 2,
    // which lists the clone at index 1, after the curve.
    EXPECT_THAT(QueueOf(clone), ElementsAre(&Get(2)));
    EXPECT_EQ(Get<ZDeformer>(2).GetAffected(1), &clone);
}

TEST_F(Shapes, TextWithoutPointsKeepsTheEarlierOnesButEmptiesTheQueue)
{
    auto& lattice = Create<ZLattice>();
    lattice.SetPoints({{1, 2, 3}});
    Bend(lattice);
    // The two zero counts act differently: the point {1, 2, 3} stays, but the queue is emptied.
    ZTextReader in("points 0 deformer_queue 0 intermediate_object 0 divisions_s 1 divisions_t 1 divisions_u 1\n");
    ASSERT_TRUE(lattice.ReadChunk(in));
    EXPECT_THAT(TextBody(lattice), HasSubstr("\tpoints 1\n\t\t1 2 3\n\tdeformer_queue 0\n"));
}

TEST_F(Shapes, ABinarySaveWithoutDeformersHasAnEmptyQueue)
{
    auto& lattice = Create<ZLattice>();
    Bend(lattice);
    model.GetSaveFlags().Clear(kSaveDeformers);
    // In the order of the text fields: no points, no deformers, a zero byte for
    // intermediate_object and three zero divisions.
    const Bytes body = Bytes().U32({0, 0}).U8(0).U32({0, 0, 0});
    EXPECT_THAT(SaveBinary(), HasSubstr(BinaryNode(27, lattice.GetName(), lattice.GetId(), body)));
    // The flag filters what is written. The lattice itself still has its deformer.
    EXPECT_EQ(QueueOf(lattice).Size(), 1u);
}

} // namespace
} // namespace ZVK
