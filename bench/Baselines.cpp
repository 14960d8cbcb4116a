/*
 * Converts a mesh's numbers to text and back with nothing but the standard conversions, and moves
 * whole files as bytes, to give the benchmark bases to divide by. The constructor flattens the
 * mesh into one array of floats and one of integers, sizes the text and formats it once, so that
 * there is text to parse. Formatting and parsing then reuse these three buffers.
 */
#include "Baselines.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace bench
{
namespace
{

void ReadInto(char* memory, const std::string& path)
{
    std::ifstream(path, std::ios::binary).read(memory, static_cast<std::streamsize>(std::filesystem::file_size(path)));
    benchmark::DoNotOptimize(memory);
}

} // namespace

BareNumbers::BareNumbers(const ZVK::ZPolygonMesh& mesh)
{
    for (const ZVK::ZVector3& point : mesh.GetPoints())
        m_floats.insert(m_floats.end(), {point.x, point.y, point.z});
    for (const auto& set : mesh.GetVertexSets())
        m_floats.insert(m_floats.end(), set->GetElements().begin(), set->GetElements().end());
    m_integers.assign(mesh.GetPolyCounts().begin(), mesh.GetPolyCounts().end());
    for (const auto& set : mesh.GetIndexSets())
        m_integers.insert(m_integers.end(), set->indices.begin(), set->indices.end());

    // Each number gets room for the longest form, so the text never grows while it is being timed.
    m_text.resize((m_floats.size() + m_integers.size()) * ZVK::kMaxNumberLength);
    Format();
}

void BareNumbers::Format()
{
    char* next = m_text.data();
    char* const end = next + m_text.size();
    for (const float number : m_floats)
    {
        next = std::to_chars(next, end, number, std::chars_format::general, 6).ptr;
        *next++ = ' ';
    }
    for (const int number : m_integers)
    {
        next = std::to_chars(next, end, number).ptr;
        *next++ = ' ';
    }
    benchmark::ClobberMemory();
}

void BareNumbers::Parse()
{
    const char* next = m_text.data();
    const char* const end = next + m_text.size();
    // The conversion skips no leading blanks, so the added 1 steps over the one after each number.
    // The arrays take on the rounded values: 0.1234567 comes back as 0.123457.
    for (float& number : m_floats)
        next = std::from_chars(next, end, number).ptr + 1;
    for (int& number : m_integers)
        next = std::from_chars(next, end, number).ptr + 1;
    benchmark::ClobberMemory();
}

void ReadIntoFreshMemory(const std::string& path)
{
    // The memory is left without initial values, so the read is the first to write to it. It is
    // freed when the statement ends.
    ReadInto(std::make_unique_for_overwrite<char[]>(std::filesystem::file_size(path)).get(), path);
}

std::string ReadBytes(const std::string& path)
{
    std::string bytes(std::filesystem::file_size(path), '\0');
    ReadInto(bytes.data(), path);
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace bench
