// How instances get, save and lose their materials and uv-set bindings.

#include "library/LibraryTest.h"

#include <ZVK/model/Instance.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/geometry/Mesh.h>
#include <ZVK/nodes/geometry/MeshVertexColours.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>
#include <ZVK/nodes/shading/BumpMap.h>
#include <ZVK/nodes/shading/Lambert.h>
#include <ZVK/nodes/shading/LayeredShader.h>
#include <ZVK/nodes/shading/TexPlacement2D.h>
#include <ZVK/nodes/transform/Bone.h>

#include <functional>
#include <random>

namespace ZVK
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

/// The nodes of the scene, in the order of their making.
enum : u32
{
    // The numbers follow the Create calls in the fixture's constructor, so both lists have to
    // change together. Ids start at 1, which leaves 0 to stand for no node in the saved forms.
    kRed = 1,
    kBlue,
    kImage,
    kBumps,
    kMesh,
    kBone,
};

// LoadWith searches the saved scene for this exact line, tabs included, and the tests use it as
// the expected start of a save.
const std::string kNoBindings = "\t\t\tnum_uv_sets 0\n";

// The faces go in verbatim and the count is not derived from them. Expected saves therefore pass a
// trailing blank ("0 1 "), since the writer puts one after each index, while text that is just
// loaded can do without it.
std::string Group(u32 material, u32 count, const std::string& faces)
{
    return "\t\t\tMATERIAL_GROUP {\n\t\t\t\tmaterial_id " + std::to_string(material) + "\n\t\t\t\tnum_face_indices " +
           std::to_string(count) + "\n\t\t\t\t\t" + faces + "\n\t\t\t}\n";
}

/// A bone with one instance of the mesh.
class InstanceMaterials : public LibraryTest
{
protected:
    // The mesh is made before the bone so that they get ids 5 and 6, and its set "map 1" exists
    // before a binding can name it. The scene is saved last because LoadWith builds its files from
    // that text.
    InstanceMaterials()
    {
        Create<ZLambert>();
        Create<ZLambert>();
        Create<ZTexPlacement2D>();
        Create<ZBumpMap>();
        ZPolygonMesh& mesh = Create<ZPolygonMesh>();
        mesh.CreateVertexSet("map 1", 1, 2, 0);
        model.CreateInstance(&Create<ZBone>(), &mesh)->SetName("body");
        m_scene = SaveText();
    }

    /// Loads the scene with these lines after the instance's object_id.
    LoadResult LoadWith(const std::string& lines)
    {
        // Works on a copy, so one test can load several variants of the same scene. If the scene
        // lacked the searched line, find would return npos and replace would throw.
        return Load(std::string(m_scene).replace(m_scene.find(kNoBindings), kNoBindings.size(), lines));
    }

    /// The same lines of a save.
    std::string SavedLines()
    {
        const std::string text = SaveText();
        // The cut runs from the uv-set count to the braces that close the instance and its bone.
        // It searches for those from the back, as material groups have closing braces of their
        // own.
        const std::size_t start = text.find("\t\t\tnum_uv_sets");
        return text.substr(start, text.rfind("\t\t}\n\t}\n") - start);
    }

    // Instances are numbered apart from nodes: instance 1 is "body", node 1 is kRed. It is looked
    // up at each call because a Load replaces the scene.
    ZInstance& Instance() { return *model.FindInstance(1); }

    // An instance's bytes are its name, the id of its shape and then the materials. The bone is
    // the last node, so the tests can match this against the end of the file.
    static std::string InstanceBytes(const std::string& materials)
    {
        return Bytes().Text("body").U32({kMesh}).Raw(materials);
    }

private:
    std::string m_scene;
};

TEST_F(InstanceMaterials, OneMaterialInBothForms)
{
    ASSERT_EQ(LoadWith(kNoBindings + "material 2\n"), kSuccess);
    EXPECT_EQ(Instance().GetMaterial(), &Get(kBlue));

    const std::string binary = SaveBinary();
    // The leading byte tells the forms apart: 0 is followed by one material id, 1 by a count of
    // groups.
    EXPECT_THAT(binary, EndsWith(InstanceBytes(Bytes().U8(0).U32({kBlue}))));
    ASSERT_EQ(Load(binary), kSuccess);
    EXPECT_EQ(SavedLines(), kNoBindings + "\t\t\tmaterial 2\n");
}

TEST_F(InstanceMaterials, AMissingMaterialIsIgnoredAndANodeOfAnotherClassFails)
{
    ASSERT_EQ(LoadWith(kNoBindings + "material 99\n"), kSuccess);
    EXPECT_EQ(SavedLines(), kNoBindings);
    // The image exists but is no material, so the save leaves the line out. Written as "material
    // 3" it would make the next load fail, as the last check shows.
    Instance().SetMaterial(&Get(kImage));
    EXPECT_EQ(SavedLines(), kNoBindings) << "no line that the reader would refuse";
    EXPECT_NE(LoadWith(kNoBindings + "material 3\n"), kSuccess);
}

TEST_F(InstanceMaterials, LaterGroupsTakeFacesFromEarlierOnes)
{
    ASSERT_EQ(LoadWith(kNoBindings + Group(kRed, 4, "5 1 3 0") + Group(kBlue, 2, "3 2") + Group(kImage, 2, "2 5")),
              kSuccess);
    const std::string binary = SaveBinary();
    // Blue takes 3 from red, then the third group takes 2 from blue and 5 from red. That leaves
    // {0, 1}, {3} and {2, 5}, each sorted. The third group named the image, which is no material,
    // so its id becomes 0 while its faces stay.
    EXPECT_THAT(binary, EndsWith(InstanceBytes(Bytes().U8(1).U32({3, kRed, 2, 0, 1, kBlue, 1, 3, 0, 2, 2, 5}))));
    ASSERT_EQ(Load(binary), kSuccess);
    EXPECT_EQ(SavedLines(), kNoBindings + Group(kRed, 2, "0 1 ") + Group(kBlue, 1, "3 ") + Group(0, 2, "2 5 "));

    // The new list replaces the old one: face 0 now belongs to no group, 3 comes from blue and 5
    // from the third group. With three groups, index 3 is one past the end and is refused.
    EXPECT_TRUE(Instance().SetFaces(0, {5, 1, 3}));
    EXPECT_FALSE(Instance().SetFaces(3, {1}));
    EXPECT_EQ(SavedLines(), kNoBindings + Group(kRed, 3, "1 3 5 ") + Group(kBlue, 0, "") + Group(0, 1, "2 "));
}

TEST_F(InstanceMaterials, GroupsWinOverTheOneMaterial)
{
    Instance().SetMaterial(&Get(kRed));
    // Setting group 1 also creates an empty group 0, and GetMaterial then answers null. The single
    // material is still held: index 2 is past both groups and falls back to red, but the saves
    // write just the groups.
    Instance().SetGroupMaterial(&Get(kBlue), 1);
    EXPECT_EQ(Instance().GetMaterial(), nullptr);
    EXPECT_EQ(Instance().GetGroupMaterial(2), &Get(kRed));
    EXPECT_EQ(SavedLines(), kNoBindings + Group(0, 0, "") + Group(kBlue, 0, ""));
    EXPECT_THAT(SaveBinary(), EndsWith(InstanceBytes(Bytes().U8(1).U32({2, 0, 0, kBlue, 0}))));
}

TEST_F(InstanceMaterials, ASaveWithoutMaterialsAssignsNone)
{
    for (const std::string& lines : {std::string("material 1\n"), Group(kRed, 1, "7")})
    {
        ASSERT_EQ(LoadWith(kNoBindings + lines), kSuccess);
        model.GetSaveFlags().Clear(kSaveMaterials);
        EXPECT_EQ(SavedLines(), kNoBindings);
        EXPECT_THAT(SaveText(), testing::Not(HasSubstr("LAMBERT")));
        EXPECT_THAT(SaveBinary(), EndsWith(InstanceBytes(Bytes().U8(0).U32({0}))));
        // The 15 bytes are a 2-byte length, the 4 letters of "body", 4 for the shape id, 1 for the
        // form and 4 for the zero material.
        EXPECT_EQ(Instance().GetDataSize(), 4u + 11);
        // Clearing the flag affects saves alone. In the second round GetMaterial answers with the
        // material of the first group.
        EXPECT_EQ(Instance().GetMaterial(), &Get(kRed));
    }
}

TEST_F(InstanceMaterials, UvSetsBindToTexturesAndFileTexturesByNamesWithBlanks)
{
    // Node 1 is no texture, node 99 does not exist and the mesh has no set "no such set", so three
    // of the five lines are dropped without failing the load. A name runs to the end of its line,
    // inner blanks included, but without the carriage return.
    ASSERT_EQ(LoadWith("num_uv_sets 5\n3 map 1\r\n1 map 1\n99 map 1\n4 map 1\n4 no such set\nmaterial 1\n"), kSuccess);
    EXPECT_EQ(SavedLines(), "\t\t\tnum_uv_sets 2\n\t\t\t\t3 map 1\n\t\t\t\t4 map 1\n\t\t\tmaterial 1\n");
}

TEST_F(InstanceMaterials, ABindingNamesItsSetAsTheMeshChunkDoes)
{
    // Between the quotes of a set's name, a double quote is written as a single one.
    Get<ZPolygonMesh>(kMesh).CreateVertexSet("say \"hi\"", 1, 2, 0);
    ASSERT_TRUE(Instance().SetUvSetBinding(&Get(kImage), "say \"hi\""));
    ASSERT_EQ(Load(SaveText()), kSuccess);
    ASSERT_EQ(Instance().GetUvSetBindings().Size(), 1u);
    // If the two places spelled the name differently, the reloaded binding would name a set that
    // the mesh lacks and would be dropped.
    EXPECT_EQ(Instance().GetUvSetBindings()[0].uvSet, "say 'hi'");
}

TEST_F(InstanceMaterials, ABindingKeepsItsSetWhateverTheSetIsNamed)
{
    std::vector<std::string> names = {" ", " lead", "trail\t", "a\nb", "x\r", "\r\n", "\"", " \"q\" ", ""};
    // The fixed seed gives the same names in each run, so a failure can be repeated.
    std::mt19937 random(7);
    // The length is passed because the text holds a zero character, at which a plain literal would
    // end.
    const std::string alphabet("a \t\r\n\"'{}\0\xe9", 11);
    for (int trial = 0; trial < 100; ++trial)
    {
        std::string& name = names.emplace_back();
        for (auto length = random() % 6; length-- > 0;)
            name += alphabet[random() % alphabet.size()];
    }

    for (const std::string& name : names)
    {
        SCOPED_TRACE(testing::PrintToString(name));
        // Starts each round from a mesh with just "map 1" and an instance without bindings, so the
        // single binding found below is the one made here.
        ASSERT_EQ(LoadWith(kNoBindings), kSuccess);
        // Between the quotes of a set's name, a double quote is written as a single one.
        std::string kept = name;
        std::ranges::replace(kept, '"', '\'');
        Get<ZPolygonMesh>(kMesh).CreateVertexSet(name, 1, 2, 0);
        ASSERT_TRUE(Instance().SetUvSetBinding(&Get(kImage), name));
        ASSERT_EQ(Load(SaveText()), kSuccess);
        ASSERT_TRUE(Get<ZPolygonMesh>(kMesh).FindVertexSet(kept));
        ASSERT_EQ(Instance().GetUvSetBindings().Size(), 1u);
        EXPECT_EQ(Instance().GetUvSetBindings()[0].uvSet, kept);
    }
}

TEST_F(InstanceMaterials, NoLinkTakesANodeOfAnotherModel)
{
    // The foreign nodes have the ids of a material and of the mesh here.
    ZModel other;
    ZBase* const material = other.CreateNode<ZLambert>();
    // Fills ids 2 to 4 so that the foreign mesh gets id 5, the same as kMesh. A check by id alone
    // would let it pass.
    for (u32 id = 2; id < kMesh; ++id)
        other.CreateNode<ZLocator>();
    ZBase* const mesh = other.CreateNode<ZMesh>();
    const std::function<bool()> links[] = {
        [&] { return Instance().SetMaterial(material); },
        [&] { return Instance().SetGroupMaterial(material, 1); },
        [&] { return Instance().SetUvSetBinding(material, "map 1"); },
        [&] { return Create<ZMeshVertexColours>().SetMesh(mesh); },
        [&] {
            ZLayeredShader& shader = Create<ZLayeredShader>();
            // Makes layer 0 exist, so the refusal comes from the foreign node and not from the
            // index.
            shader.SetNumLayers(1);
            return shader.SetLayer(0, nullptr, material, nullptr);
        },
    };
    for (const auto& link : links)
        EXPECT_FALSE(link());
    EXPECT_EQ(Instance().GetMaterial(), nullptr);
    // A refused group material must not leave behind the groups 0 and 1 that a successful call
    // would have made.
    EXPECT_EQ(Instance().GetNumMaterialGroups(), 0u);
}

TEST_F(InstanceMaterials, OnlyMeshesBindUvSets)
{
    ZInstance& marker = *model.CreateInstance(&Get<ZBone>(kBone), &Create<ZLocator>());
    EXPECT_FALSE(marker.SetUvSetBinding(&Get(kImage), "map 1"));
    EXPECT_TRUE(Instance().SetUvSetBinding(&Get(kImage), "map 1"));
    EXPECT_TRUE(marker.GetUvSetBindings().Empty());
}

TEST_F(InstanceMaterials, AShapeTakesAlongTheMaterialsThatAreUsedOnce)
{
    const auto deleted = [this] {
        std::set<u32> ids;
        Get(kMesh).PreDelete(ids);
        return ids;
    };
    ASSERT_EQ(LoadWith(kNoBindings + Group(kRed, 1, "0") + Group(kBlue, 1, "1")), kSuccess);
    // Without this the bone could be among the collected ids too, and the test is about materials.
    model.GetDeleteFlags().Clear(kDeleteTransforms);
    EXPECT_THAT(deleted(), ElementsAre(kRed, kBlue));

    ZInstance* const other = model.CreateInstance(&Get<ZBone>(kBone), &Create<ZLocator>());
    other->SetMaterial(&Get(kRed));
    // Red now has a second user outside the shape's instance, so it has to outlive the shape.
    EXPECT_THAT(deleted(), ElementsAre(kBlue));
    model.GetDeleteFlags().Clear(kDeleteMaterials);
    EXPECT_THAT(deleted(), IsEmpty());

    Instance().SetGroupMaterial(&Get(kRed), 2);
    ZArray<ZInstance*> uses;
    EXPECT_TRUE(Get<ZMaterial>(kRed).GetInstances(uses));
    // The list has one entry for each use, not for each instance: "body" has red in groups 0 and 2
    // and so appears twice.
    EXPECT_THAT(uses, ElementsAre(&Instance(), &Instance(), other));
}

TEST_F(InstanceMaterials, ABoneDropsADeadMaterialFromEachInstanceOnce)
{
    ASSERT_EQ(LoadWith(kNoBindings + Group(kBlue, 0, "") + Group(kRed, 0, "") + Group(kRed, 0, "")), kSuccess);
    ZInstance* const other = model.CreateInstance(&Get<ZBone>(kBone), &Create<ZLocator>());
    other->SetMaterial(&Get(kRed));

    EXPECT_TRUE(Get(kBone).NodeDeath(kRed));
    EXPECT_EQ(other->GetMaterial(), nullptr);
    // Group 1 loses red but group 2 keeps it, as one call clears a single use in each instance.
    // The other instance has lost its one material in the same call.
    EXPECT_THAT(TextBody(Get(kBone)), HasSubstr(Group(kBlue, 0, "") + Group(0, 0, "") + Group(kRed, 0, "")));
}

} // namespace
} // namespace ZVK
