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

} // namespace
} // namespace ZVK
