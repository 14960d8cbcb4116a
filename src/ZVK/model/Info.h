#pragma once

#include <ZVK/support/System.h>

#include <string>

namespace ZVK
{

class ZFieldIO;
class ZFileIO;
class ZTextReader;
class ZTextWriter;

/// The INFO chunk: where a file comes from, and where its texture images are.
class ZInfo
{
public:
    const std::string& GetOriginalFile() const { return m_originalFile; }
    const std::string& GetApplication() const { return m_application; }
    /// Only the text form carries it.
    const std::string& GetTextureFile() const { return m_textureFile; }
    const std::string& GetUser() const { return m_user; }
    const std::string& GetHost() const { return m_host; }
    const ZDate& GetDate() const { return m_date; }

    /// Writes the whole chunk, with the user, host and time of this moment in place of the record's.
    bool WriteChunk(ZTextWriter& out) const;
    /// Reads on from after the chunk's keyword and name.
    bool ReadChunk(ZTextReader& in);
    /// Writes the chunk's header too; a reader has taken it already.
    bool DoData(ZFileIO& file);
    /// The date and the time alone.
    bool ReadDate(ZTextReader& in);
    bool DoDate(ZFileIO& file);

private:
    void TextFields(ZFieldIO& io);
    bool DoPayload(ZFileIO& file);

    u32 m_word = 48; ///< has no meaning; the binary form carries it along
    std::string m_originalFile = "unknown";
    std::string m_application = "ZVK_SDK";
    std::string m_textureFile;
    std::string m_user;
    std::string m_host;
    ZDate m_date;
};

/// The version that three characters of a header spell; anything but digits gives one too high to load.
u32 ParseVersionDigits(std::string_view digits);

} // namespace ZVK
