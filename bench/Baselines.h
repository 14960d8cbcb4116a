#pragma once

// The least that any reader or writer of the same data would have to do.

#include <ZVK/nodes/geometry/PolygonMesh.h>

#include <string>
#include <vector>

namespace bench
{

/// The numbers of a mesh's chunk, and their text with one blank after each.
class BareNumbers
{
public:
    explicit BareNumbers(const ZVK::ZPolygonMesh& mesh);

    /// `std::to_chars` from memory into memory that is already there.
    void Format();
    /// `std::from_chars`, likewise.
    void Parse();

private:
    std::vector<float> m_floats;
    std::vector<int> m_integers;
    std::string m_text;
};

/// Reads the file into memory that nothing has touched.
void ReadIntoFreshMemory(const std::string& path);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

} // namespace bench
