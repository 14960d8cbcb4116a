// A count is held against the least that each of its records takes in a file. A least size stated too large would
// refuse sound files, so each is held to a record with nothing in it, as both forms save it.

#include "library/LibraryTest.h"

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/AttributeValue.h>
#include <ZVK/model/Instance.h>
#include <ZVK/nodes/deformer/WireDeformer.h>
#include <ZVK/nodes/geometry/MeshVertexColours.h>
#include <ZVK/nodes/geometry/TrimData.h>
#include <ZVK/nodes/shading/ColourChannel.h>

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

/// Many records that take the least they can, one word for each token, as the last thing in their chunk.
struct TightRecords
{
    const char* fixture;
    const char* head;
    /// The count line and what stands between it and `until` give way to the records.
    const char* countKey;
    const char* until;
    const char* record;
};

const TightRecords kTightRecords[] = {
    {"constraints", "POINT_CONSTRAINT point", "\tnum_targets", "\toffset", "0 a 0\n"},
    {"deformers", "BLEND_SHAPE blend", "\tnum_shapes", "}", "a 0 0 points 0\n"},
    {"deformers", "WIRE_DEFORMER wire", "\tnum_wires", "\n}", "0 0 0 0\n"},
    {"shading", "RAMP_SHADER ramp", "\treflectivity_ramp", "}", "value 0 position 0 interp_type kNone\n"},
};

void PrintTo(const TightRecords& row, std::ostream* out)
{
    *out << row.head;
}

class SoundRecords : public LibraryTest, public testing::WithParamInterface<TightRecords>
{
};

/// A least size stated too large would take such a file for one whose count runs past its end.
TEST_P(SoundRecords, AreNotRefusedHoweverMany)
{
    constexpr u32 kCount = 2000;
    const TightRecords& row = GetParam();
    const std::string fixture = ReadFixture(row.fixture);
    const std::size_t start = fixture.find(std::string(row.head) + "\n{\n");
    ASSERT_NE(start, std::string::npos);
    std::string chunk = fixture.substr(start, fixture.find("\n}\n", start) + 3 - start);
    const std::size_t from = chunk.find(row.countKey);
    const std::size_t until = chunk.find(row.until, from);
    ASSERT_NE(until, std::string::npos);
    const std::string countLine = std::string(row.countKey) + ' ' + std::to_string(kCount) + '\n';
    std::string records = countLine;
    for (u32 i = 0; i < kCount; ++i)
        records += row.record;
    chunk.replace(from, until - from, records);

    ASSERT_EQ(Load(TextFile(chunk)), kSuccess) << testing::PrintToString(errors);
    const std::string binary = SaveBinary();
    ASSERT_EQ(Load(binary), kSuccess) << testing::PrintToString(errors);
    EXPECT_THAT(SaveText(), testing::HasSubstr(countLine));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SoundRecords, testing::ValuesIn(kTightRecords),
                         [](const auto& row) { return std::string(row.param.fixture) + std::to_string(row.index); });

} // namespace
} // namespace ZVK
