// A count is held against the least that each of its records takes in a file. A least size stated too large would
// refuse sound files, so each is held to a record with nothing in it, as both forms save it.

#include "library/LibraryTest.h"

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/AttributeValue.h>
#include <ZVK/model/Instance.h>
#include <ZVK/nodes/animation/AnimCurve.h>
#include <ZVK/nodes/animation/AnimCycle.h>
#include <ZVK/nodes/animation/AnimStream.h>
#include <ZVK/nodes/animation/AnimationTake.h>
#include <ZVK/nodes/constraint/Constraint.h>
#include <ZVK/nodes/deformer/BlendShape.h>
#include <ZVK/nodes/deformer/SkinCluster.h>
#include <ZVK/nodes/deformer/WireDeformer.h>
#include <ZVK/nodes/geometry/Mesh.h>
#include <ZVK/nodes/geometry/MeshVertexColours.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>
#include <ZVK/nodes/geometry/TrimData.h>
#include <ZVK/nodes/light/Ramp.h>
#include <ZVK/nodes/shading/ColourChannel.h>
#include <ZVK/nodes/shading/RampShader.h>

#include <sstream>

namespace ZVK
{
namespace
{

template <class Record>
u64 BinaryBytes(Record record, u32 version)
{
    ZFileIO counter = ZFileIO::Counter();
    ZFieldIO(counter, version).Values(record);
    return counter.Tell();
}

template <class Record>
u64 TextTokens(Record record)
{
    ZTextWriter out;
    ZFieldIO(out).Values(record);
    std::istringstream words{std::string(out.GetText())};
    u64 count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

template <class Record>
void ExpectLeastSizeHeld(const char* name)
{
    SCOPED_TRACE(name);
    EXPECT_LE(LeastSize<Record>::kBytes, BinaryBytes(Record(), kFormatVersion));
    EXPECT_LE(LeastSize<Record>::kTokens, TextTokens(Record()));
}

TEST(LeastSize, IsNoMoreThanAnEmptyRecordTakes)
{
    ExpectLeastSizeHeld<ZAttributeValue>("extra attribute");
    ExpectLeastSizeHeld<ZTrimCurve>("trim curve");
    ExpectLeastSizeHeld<ZTrimBoundary>("trim boundary");
    ExpectLeastSizeHeld<ZTrimRegion>("trim region");
    ExpectLeastSizeHeld<ZColourSet>("colour set");
    ExpectLeastSizeHeld<ZWire>("wire");

    // These travel in one form alone, or have a layout of their own in the other.
    EXPECT_LE(ZConnection::kLeastBytes, BinaryBytes(ZConnection(), kFormatVersion));
    EXPECT_LE(ZMaterialGroup::kLeastBytes, BinaryBytes(ZMaterialGroup(), kFormatVersion));
    EXPECT_LE(ZUvSetBinding::kLeastTokens, TextTokens(ZUvSetBinding()));
    EXPECT_LE(ZColourChannel::kLeastBytes, BinaryBytes(ZColourChannel("colour"), kFormatVersion));
    EXPECT_LE(ZColourChannel::kTokens, TextTokens(ZColourChannel("colour")));
}

class LeastInstance : public LibraryTest
{
};

/// Text does not count a bone's instances; binary holds them to one with no name, material or groups.
TEST_F(LeastInstance, IsNoMoreThanAnEmptyOneTakes)
{
    ZInstance instance(&model);
    EXPECT_LE(ZInstance::kLeastBytes, instance.GetDataSize());
    ASSERT_TRUE(instance.SetGroupMaterial(nullptr, 0));
    EXPECT_LE(ZInstance::kLeastBytes, instance.GetDataSize());
}

/// A chunk of a fixture whose text from `from` up to `until` gives way to `layout`, in which "#" stands for a count of
/// records and "@" for the records. A "%" in a record stands for its number. Each record takes the least it can.
struct TightRecords
{
    const char* fixture;
    const char* head;
    const char* from;
    const char* until;
    const char* layout;
    const char* record;
    /// The least size that the library states for one record; no tokens where text does not count the records.
    u32 leastBytes;
    u32 leastTokens;
};

constexpr const char* kChunkEnd = "\n}\n";

const TightRecords kTightRecords[] = {
    {"constraints", "POINT_CONSTRAINT point", "\tnum_targets", "\toffset", "\tnum_targets #\n@", "0 a 0\n",
     ZConstraint::kLeastTargetBytes, ZConstraint::kLeastTargetTokens},
    {"deformers", "BLEND_SHAPE blend", "\tnum_shapes", "}", "\tnum_shapes #\n@", "a 0 0 points 0\n",
     ZBlendShapeTarget::kLeastBytes, ZBlendShapeTarget::kLeastTokens},
    {"deformers", "WIRE_DEFORMER wire", "\tnum_wires", kChunkEnd, "\tnum_wires #\n@", "0 0 0 0\n", ZWire::kLeastBytes,
     ZWire::kLeastTokens},
    {"shading", "RAMP_SHADER ramp", "\treflectivity_ramp", "}", "\treflectivity_ramp #\n@",
     "value 0 position 0 interp_type kNone\n", ZRampShader::kLeastKeyBytes, ZRampShader::kLeastKeyTokens},
    {"animation", "ANIMATION_TAKE walk", "\tnum_animated_nodes", kChunkEnd,
     "\tnum_animated_nodes #\n\tnum_event_tracks 0\n@",
     "ANIM_NODE 1\n{\nnum_animated_attrs 0\nnum_animated_attrs_user 0\n}\n", ZAnimNode::kLeastBytes,
     ZAnimNode::kLeastTokens},
    {"animation", "ANIMATION_TAKE walk", "\t\tnum_animated_attrs", "\t}\n}",
     "\t\tnum_animated_attrs #\n\t\tnum_animated_attrs_user 0\n@",
     "ATTR visible\n{\nnum_streams 0\nelements_per_sample 1\n}\n", ZAnimAttr::kLeastBytes, ZAnimAttr::kLeastTokens},
    // The least stream of all, a pose of an empty float array, has no property to stand on here.
    {"animation", "ANIMATION_TAKE walk", "\t\t\tnum_streams 2", "\t\t}\n\t}",
     "\t\t\tnum_streams #\n\t\t\telements_per_sample 3\n@", "FCURVE_STREAM\n{\nnum_fcurves 0\n}\n",
     ZAnimStream::kLeastBytes, ZAnimStream::kLeastTokens},
    {"animation", "ANIMATION_TAKE walk", "\t\t\t\tnum_fcurves", "\t\t\t}\n\t\t}", "\t\t\t\tnum_fcurves #\n@",
     "ANIM_CURVE\n{\ninterpolation TCB\nnum_keys 0\npre_infinity kInfinityConstant\npost_infinity kInfinityConstant\n"
     "component 0\nindex 0\n}\n",
     ZAnimCurve::kLeastBytes, ZAnimCurve::kLeastTokens},
    {"animation", "ANIM_CYCLE \"run\"", "\tnum_bones", "\tANIM_CURVE_LIST",
     "\tnum_bones #\n\tstart 3\n\tend 4\n\tnum_frames 0\n\tfps 25\n@", "BONE_ANIM %\n{\n}\n", ZBoneAnim::kLeastBytes,
     ZBoneAnim::kLeastTokens},
    {"animation", "ANIM_CYCLE \"run\"", "\tANIM_CURVE_LIST", kChunkEnd, "@",
     "ANIM_CURVE_LIST a\n{\nnode 1\nnum_curves 0\n}\n", ZAnimCurveList::kLeastBytes, 0},
    {"animation", "ANIM_CYCLE \"run\"", "\t\tnum_curves", "\t}\n}", "\t\tnum_curves #\n@",
     "ANIM_CURVE a\n{\nattr_name a\nnum_keys 0\n}\n", ZAnimCycleCurve::kLeastBytes, ZAnimCycleCurve::kLeastTokens},
    {"animation", "ANIM_CYCLE \"run\"", "\t\t\tnum_keys", "\t\t}", "\t\t\tnum_keys #\n@", "time 0 value 0 in 0 out 0\n",
     ZAnimCycleKey::kLeastBytes, ZAnimCycleKey::kLeastTokens},
    {"geometry", "MESH mesh", "\tnum_uv_sets", kChunkEnd,
     "\tnum_uv_sets #\n\tface_count 0\n\tnormals\n\t\t0 1 0\n\t\t0 0 1\n@", "tex_coords % 0\n", ZMesh::kLeastUvSetBytes,
     ZMesh::kLeastUvSetTokens},
    // Text reads three corners at least; only a polygon that binary alone can hold has none.
    {"geometry", "MESH mesh", "\tnum_uv_sets", kChunkEnd,
     "\tnum_uv_sets 0\n\tface_count #\n\tnormals\n\t\t0 1 0\n\t\t0 0 1\n@", "FACE 3\n0 0\n0 0\n0 0\n",
     ZMesh::kLeastPolygonBytes, ZMesh::kLeastPolygonTokens},
    {"geometry", "MESH mesh", "\tnum_uv_sets", kChunkEnd,
     "\tnum_uv_sets 0\n\tface_count 1\n\tnormals\n\t\t0 1 0\n\t\t0 0 1\n\tFACE #\n@", "0 0\n", ZFaceVertex::kLeastBytes,
     ZFaceVertex::kLeastTokens},
    {"core", "POLYGON_MESH skin", "\tPOLY_COUNTS", kChunkEnd,
     "\tPOLY_COUNTS 0\n\t{\n\t}\n\tnum_index_sets #\n@\tnum_vertex_sets 0\n", "INDEX_SET \"%\"\n{\n}\n",
     ZIndexSet::kLeastBytes, ZIndexSet::kLeastTokens},
    {"core", "POLYGON_MESH skin", "\tPOLY_COUNTS", kChunkEnd,
     "\tPOLY_COUNTS 0\n\t{\n\t}\n\tnum_index_sets 1\n\tINDEX_SET \"a\"\n\t{\n\t}\n\tnum_vertex_sets #\n@",
     "VERTEX_SET \"%\"\n{\nnum_elements 0\nelement_size 0\nusage kNone\nindex_set \"a\"\nelements\n}\n",
     ZVertexSet::kLeastBytes, ZVertexSet::kLeastTokens},
    {"lights", "VOLUME_LIGHT volume", "\t\ttype curve", "\t}\n}", "\t\ttype curve\n\t\tcount #\n@", "% 0 0 linear\n",
     ZRamp::Key::kLeastBytes, ZRamp::Key::kLeastTokens},
    {"deformers", "SKIN skin", "\tnum_points", kChunkEnd, "\tnum_points #\n\tweights\n@", "0\n",
     LeastSize<ZArray<ZSkinWeight>>::kBytes, LeastSize<ZArray<ZSkinWeight>>::kTokens},
    {"deformers", "SKIN skin", "\tnum_points", kChunkEnd, "\tnum_points 1\n\tweights\n\t\t#\t@\n", " 0 0",
     ZSkinWeight::kLeastBytes, ZSkinWeight::kLeastTokens},
};

void PrintTo(const TightRecords& row, std::ostream* out)
{
    *out << row.head << " from " << testing::PrintToString(row.from);
}

u64 CountWords(const std::string& text)
{
    std::istringstream words{text};
    u64 count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

class SoundRecords : public LibraryTest, public testing::WithParamInterface<TightRecords>
{
protected:
    /// The fixture up to the row's chunk, which ends it, holding so many records.
    static std::string FileOf(u32 count)
    {
        const TightRecords& row = GetParam();
        const std::string fixture = ReadFixture(row.fixture);
        const std::size_t start = fixture.find(std::string(row.head) + "\n{\n");
        EXPECT_NE(start, std::string::npos);
        std::string chunk = fixture.substr(start, fixture.find(kChunkEnd, start) + 3 - start);
        const std::size_t from = chunk.find(row.from);
        const std::size_t until = chunk.find(row.until, from);
        EXPECT_NE(until, std::string::npos);
        std::string records;
        for (u32 i = 0; i < count; ++i)
            records += Replaced(row.record, "%", std::to_string(i));
        const std::string layout = Replaced(row.layout, "#", std::to_string(count));
        chunk.replace(from, until - from, Replaced(layout, "@", records));
        return fixture.substr(0, start) + chunk;
    }
};

/// A least size stated too large would take such a file for one whose count runs past its end.
TEST_P(SoundRecords, AreNotRefusedHoweverMany)
{
    ASSERT_EQ(Load(FileOf(2000)), kSuccess) << testing::PrintToString(errors);
    const std::string text = SaveText();
    ASSERT_EQ(Load(SaveBinary()), kSuccess) << testing::PrintToString(errors);
    EXPECT_EQ(SaveText(), text);
}

/// What one more record adds to each form's save, and to the text that the reader takes, bounds the stated size.
TEST_P(SoundRecords, TakeNoLessThanTheLibraryStates)
{
    const TightRecords& row = GetParam();
    u64 bytes[2] = {};
    u64 tokens[2] = {};
    for (const u32 count : {3u, 4u})
    {
        ASSERT_EQ(Load(FileOf(count)), kSuccess) << testing::PrintToString(errors);
        bytes[count - 3] = SaveBinary().size();
        tokens[count - 3] = CountWords(SaveText());
    }
    EXPECT_LE(row.leastBytes, bytes[1] - bytes[0]);
    if (row.leastTokens == 0)
        return;
    EXPECT_LE(row.leastTokens, tokens[1] - tokens[0]);
    EXPECT_LE(row.leastTokens, CountWords(row.record));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoundRecords, testing::ValuesIn(kTightRecords),
                         [](const auto& row) { return std::string(row.param.fixture) + std::to_string(row.index); });

} // namespace
} // namespace ZVK
