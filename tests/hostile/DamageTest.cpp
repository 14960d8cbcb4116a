// Damage to one binary chunk costs that chunk alone. Every 16- or 32-bit field of every chunk that could be a string's
// length or a count (its value fits in what is left of the chunk) is set in turn to run past the chunk's end; the
// chunk may fail, with an error, and every other chunk must load as before. The name's length, which opens every
// node's payload, is such a field for certain, so there the chunk must fail.
//
// `make test` damages a seeded sample of the fields; ZVK_DAMAGE_EVERY_FIELD=1 in the environment damages them all:
//     ZVK_DAMAGE_EVERY_FIELD=1 build/sanitize/bin/hostile-files --gtest_filter='*Damage*'

#include "hostile/Chunks.h"
#include "library/LibraryTest.h"

#include <ZVK/model/TypeIds.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <set>

namespace ZVK
{
namespace
{

/// The fields damaged in each file when not all of them are.
constexpr std::size_t kSampleSize = 300;

struct Field
{
    std::size_t chunk = 0;
    std::size_t at = 0;
    std::size_t width = 0;
};

/// Every place in a payload where a length or a count could stand.
std::vector<Field> ListFields(const std::string& file, const std::vector<Chunk>& chunks)
{
    std::vector<Field> fields;
    for (std::size_t c = 0; c < chunks.size(); ++c)
        for (std::size_t at = chunks[c].GetPayload(); at < chunks[c].end; ++at)
        {
            if (at + 2 <= chunks[c].end && at + 2 + ValueAt<u16>(file, at) <= chunks[c].end)
                fields.push_back({c, at, 2});
            if (at + 4 <= chunks[c].end && at + 4 + ValueAt<u32>(file, at) <= chunks[c].end)
                fields.push_back({c, at, 4});
        }
    return fields;
}

class Damage : public LibraryTest
{
protected:
    /// Every node by name, the cycles and INFO: what the chunks give the model.
    std::multiset<std::string> Roll() const
    {
        std::multiset<std::string> roll;
        for (const ZBase* node : model.ListNodes())
            roll.insert(node->GetName());
        for (const ZBase* cycle : model.GetAnimCycles())
            roll.insert(cycle->GetName());
        if (model.GetInfo())
            roll.insert("INFO");
        return roll;
    }

    void DamageEachField(const std::string& sound)
    {
        m_sound = sound;
        ASSERT_EQ(Load(sound), kSuccess);
        m_whole = Roll();
        m_chunks = ListChunks(sound);
        ASSERT_FALSE(m_chunks.empty());
        ASSERT_EQ(m_chunks.back().end, sound.size());

        std::vector<Field> fields = ListFields(sound, m_chunks);
        std::mt19937 random(18);
        if (!std::getenv("ZVK_DAMAGE_EVERY_FIELD") && fields.size() > kSampleSize)
        {
            std::shuffle(fields.begin(), fields.end(), random);
            fields.resize(kSampleSize);
        }
        for (std::size_t c = 0; c < m_chunks.size(); ++c)
            if (m_chunks[c].IsNode())
                fields.push_back({c, m_chunks[c].GetPayload(), 2});

        std::string file = sound;
        for (const Field& field : fields)
        {
            const std::size_t left = m_chunks[field.chunk].end - field.at - field.width;
            const std::size_t past = left + 1 + random() % 64;
            if (field.width == 2 && past > 0xFFFF)
                continue;
            std::memcpy(&file[field.at], &past, field.width);
            ExpectOnlyItsChunkToFail(file, field);
            std::memcpy(&file[field.at], &sound[field.at], field.width);
        }
    }

private:
    void ExpectOnlyItsChunkToFail(const std::string& file, const Field& field)
    {
        const Chunk& chunk = m_chunks[field.chunk];
        const std::string where = "type " + std::to_string(chunk.type) + " chunk at " + std::to_string(chunk.start) +
                                  ", field at " + std::to_string(field.at);
        const std::multiset<std::string> expected = ExpectedRoll(file, chunk);
        errors.clear();
        const LoadResult result = Load(file);
        EXPECT_TRUE(result == kSuccess || !errors.empty()) << where << " fails with " << result << " and no error";
        if (field.at == chunk.GetPayload() && chunk.IsNode())
        {
            EXPECT_EQ(result, kReadWriteError) << where << ": its name runs past it";
        }

        const std::multiset<std::string> roll = Roll();
        std::vector<std::string> lost;
        std::ranges::set_difference(expected, roll, std::back_inserter(lost));
        std::erase_if(lost, [this](const std::string& name) { return IsTakeLostWithItsNode(name); });
        EXPECT_THAT(lost, testing::IsEmpty()) << where << testing::PrintToString(errors);
        EXPECT_LE(roll.size(), expected.size() + 1) << where;
    }

    /// What the other chunks give. A declaration types and numbers the nodes behind it, so those may go with it.
    std::multiset<std::string> ExpectedRoll(const std::string& file, const Chunk& chunk)
    {
        if (chunk.EndsTheLoadWhenBroken())
        {
            EXPECT_EQ(Load(file.substr(0, chunk.start)), kSuccess);
            return Roll();
        }
        std::multiset<std::string> expected = m_whole;
        std::string own = "INFO";
        if (chunk.IsNode())
            own = NameOf(chunk);
        if (const auto found = expected.find(own); found != expected.end())
            expected.erase(found);
        return expected;
    }

    /// A take cannot be read without the nodes that it animates.
    bool IsTakeLostWithItsNode(const std::string& name) const
    {
        const bool isTake = std::ranges::any_of(m_chunks, [&](const Chunk& chunk) {
            return chunk.type == TypeId::kAnimationTake && NameOf(chunk) == name;
        });
        return isTake && std::ranges::any_of(errors, [&](const std::string& error) {
                   return error.starts_with("Animation take \"" + name + "\" animates id ") &&
                          error.ends_with(", which no node ahead of it has");
               });
    }

    std::string NameOf(const Chunk& chunk) const
    {
        std::string name = m_sound.substr(chunk.GetPayload() + 2, ValueAt<u16>(m_sound, chunk.GetPayload()));
        SanitiseName(name);
        return name;
    }

    std::string m_sound;
    std::multiset<std::string> m_whole;
    std::vector<Chunk> m_chunks;
};

class DamageToFixture : public Damage, public testing::WithParamInterface<std::string>
{
};

TEST_P(DamageToFixture, StaysInItsChunk)
{
    ASSERT_EQ(Load(ReadFixture(GetParam())), kSuccess);
    DamageEachField(SaveBinary());
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamageToFixture, testing::ValuesIn(ListFixtures()),
                         [](const auto& file) { return file.param; });

TEST_F(Damage, ToTheSampleStaysInItsChunk)
{
#ifdef ZVK_HOST_PROGRAM
    const std::string path = PathOf("sample.zvk");
    const std::string command =
        std::string("\"") + ZVK_HOST_PROGRAM + "\" --options \"" + ZVK_SAMPLE_OPTIONS + "\" \"" + path + '"';
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    DamageEachField(ReadFile(path));
#else
    GTEST_SKIP() << "a cross build has no stand-in to export the sample with";
#endif
}

} // namespace
} // namespace ZVK
