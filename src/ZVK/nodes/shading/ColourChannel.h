#pragma once

#include <ZVK/support/Maths.h>

#include <string>

namespace ZVK
{

class ZFieldIO;
class ZFileIO;
class ZTextReader;
class ZTextWriter;

/// A named colour that another node may drive.
class ZColourChannel
{
public:
    /// The least that a channel takes in a file.
    static constexpr u32 kLeastBytes = 22;
    static constexpr u32 kTokens = 7;

    explicit ZColourChannel(const std::string& name, u32 input = 0) : name(name), input(input), m_keyword(name) {}
    ZColourChannel(const std::string& name, float r, float g, float b, float a)
        : name(name), colour{r, g, b, a}, m_keyword(name)
    {
    }

    /// The name that the channel was made with. Text always uses this one, since its reader expects no other.
    const std::string& GetKeyword() const { return m_keyword; }

    /// Takes the colour and the input, and keeps the name.
    void TakeValue(const ZColourChannel& source);

    bool WriteChunk(ZTextWriter& out) const;
    bool ReadChunk(ZTextReader& in);
    bool DoData(ZFileIO& file);
    u32 GetDataSize() const { return kLeastBytes + static_cast<u32>(name.size()); }
    void Fields(ZFieldIO& io);

    std::string name; ///< a binary file may replace it by any string
    u32 input = 0;    ///< the id of the node that drives the channel
    ZColour colour{0, 0, 0, 1};

private:
    std::string m_keyword;
};

} // namespace ZVK
