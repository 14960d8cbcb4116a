/*
 * Hands out tokens, lines and characters from a window in memory that starts at `m_next` and ends
 * at `m_limit`. `Refill` moves that window over a file piece by piece, while a reader of given
 * text has all of it in the window from the start. The limit is placed so that no token crosses
 * it, which lets `PeekToken` and `TakeToken` return views without joining pieces. The first
 * failure empties the window and the unread count, so later reads fail too.
 */
#include <ZVK/io/TextReader.h>

#include <ZVK/io/Count.h>
#include <ZVK/support/Logger.h>
#include <ZVK/support/System.h>

#include <algorithm>
#include <cstring>

namespace ZVK
{
namespace
{

constexpr std::size_t kPieceSize = 64 * 1024;

char Lower(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool EqualButForCase(std::string_view a, std::string_view b)
{
    return a == b || Lowered(a) == Lowered(b);
}

std::string FromProjectRoot(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::size_t root = path.rfind("src/ZVK/");
    // The last occurrence counts, and a path without one is kept whole: "/w/src/ZVK/io/A.cpp"
    // becomes "src/ZVK/io/A.cpp".
    return root == std::string::npos ? path : path.substr(root);
}

} // namespace

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

ZTextReader::ZTextReader(std::string_view text)
    : m_next(text.data()), m_limit(text.data() + text.size()), m_filled(m_limit), m_size(text.size())
{
}

// `m_size` copies `m_unread`, so it has to be declared after it. The window pointers start out
// null and equal, which makes the first read call `Refill`.
ZTextReader::ZTextReader(std::FILE* file) : m_file(file), m_unread(ZVK::GetBytesLeft(file)), m_size(m_unread) {}

void ZTextReader::Fail()
{
    if (!m_failed)
    {
        constexpr std::ptrdiff_t kMostShown = 40;
        const char* const start = std::find_if_not(m_next, m_limit, IsSpace);
        // Must be worked out before the window is emptied below. With 100 bytes in all, 40 left
        // and 2 blanks before the token, the position is 62.
        m_failedAt = m_size - GetBytesLeft() + static_cast<u64>(start - m_next);
        m_failedToken.assign(start, std::find_if(start, start + std::min(m_limit - start, kMostShown), IsSpace));
    }
    m_failed = true;
    m_next = m_limit = m_filled;
    m_unread = 0;
}

bool ZTextReader::Refill()
{
    if (m_unread == 0)
    {
        // `Fail` also sets `m_unread` to 0, so a failed stream must not be taken for one that
        // reached its end.
        m_atEnd = m_atEnd || !m_failed;
        return false;
    }

    // Keep the token that the last piece cut, and read on until a piece holds white space.
    m_buffer.erase(0, m_buffer.size() - static_cast<std::size_t>(m_filled - m_limit));
    // Stays 0 until a place to cut is found, so a token longer than a piece makes the loop read
    // on. From "ab cd" with the old limit at 3, "cd" was kept.
    std::size_t limit = 0;
    while (limit == 0 && m_unread > 0)
    {
        const std::size_t kept = m_buffer.size();
        const auto asked = static_cast<std::size_t>(std::min<u64>(kPieceSize, m_unread));
        m_buffer.resize(kept + asked);
        if (std::fread(m_buffer.data() + kept, 1, asked, m_file) != asked)
        {
            Fail();
            return false;
        }
        m_unread -= asked;
        // Searches backwards for the last white space, and only in the new bytes, as the kept ones
        // have none. Once the file is used up, the limit is the end of the buffer.
        for (std::size_t end = m_buffer.size(); end > kept && limit == 0; --end)
            if (m_unread == 0 || IsSpace(m_buffer[end - 1]))
                limit = end;
    }
    m_next = m_buffer.data();
    m_limit = m_next + limit;
    m_filled = m_next + m_buffer.size();
    return true;
}

void ZTextReader::Unread(std::string_view text)
{
    if (m_failed || text.empty())
        return;
    // Built apart from `m_buffer`, because the window, and perhaps `text`, points into it.
    std::string buffer(text);
    buffer.append(m_next, m_filled);
    // No token may lie across the limit while more of the file waits.
    std::size_t limit = m_unread > 0 ? text.size() + static_cast<std::size_t>(m_limit - m_next) : buffer.size();
    // If "ab" goes in front of a cut token "cd" with nothing else in the window, the limit falls
    // from 2 to 0. The next read then refills and finds "abcd" joined with its rest.
    while (m_unread > 0 && limit > 0 && !IsSpace(buffer[limit - 1]))
        --limit;
    m_buffer = std::move(buffer);
    m_next = m_buffer.data();
    m_limit = m_next + limit;
    m_filled = m_next + m_buffer.size();
    m_atEnd = false;
}

std::string_view ZTextReader::PeekToken()
{
    if (!SkipSpace())
        return {};
    return {m_next, std::find_if(m_next, m_limit, IsSpace)};
}

std::string_view ZTextReader::TakeToken()
{
    const std::string_view token = PeekToken();
    if (token.empty())
        Fail();
    else
        MoveTo(token.data() + token.size());
    // Does not refill, so the view returned stays valid. A token that touches the limit is the
    // last of the data, and `MoveTo` marks the end.
    return token;
}

std::string ZTextReader::ReadWord()
{
    const std::string_view token = TakeToken();
    return token == kEmptyWord ? std::string() : std::string(token);
}

bool ZTextReader::ReadCharacter(char& character)
{
    if (m_next == m_limit && !Refill())
    {
        // The caller's character is left as it was, so loops must test the result, not the
        // character.
        Fail();
        return false;
    }
    character = *m_next++;
    return true;
}

std::string ZTextReader::ReadLine()
{
    std::string line;
    // The line end is taken but not returned. If the data ends first, the characters so far are
    // returned and the stream has failed.
    for (char character = 0; ReadCharacter(character) && character != '\n' && character != '\r';)
        line += character;
    return line;
}

bool ZTextReader::Expect(const ZExpected& keyword)
{
    const std::string_view token = TakeToken();
    if (EqualButForCase(token, keyword.text))
        return true;
    GetLogger()->Logf(kLogError, "Expected %s got %s [%s:%d]", std::string(keyword.text).c_str(),
                      Lowered(token).c_str(), FromProjectRoot(keyword.file).c_str(), keyword.line);
    return false;
}

void ZTextReader::SkipBlock()
{
    // Only the first character of a token counts as a brace. For "{ a } }" the depth goes 2, 2, 1,
    // 0; without a closing brace, the failing `TakeToken` ends the loop.
    for (u64 depth = 1; depth > 0 && !m_failed;)
    {
        const std::string_view token = TakeToken();
        depth += token.starts_with('{');
        depth -= token.starts_with('}');
    }
}

ZTextReader& ZTextReader::operator>>(bool& value)
{
    u32 number = 0;
    *this >> number;
    if (number > 1)
        Fail();
    if (!m_failed)
        value = number == 1;
    return *this;
}

u32 ZTextReader::ReadCount(u32 tokensEach)
{
    // Signed and 64 bits wide, so that -1 or a number too big for `u32` reaches the check uncut. A
    // failed read gives 0.
    std::int64_t count = 0;
    *this >> count;
    return CheckCount(static_cast<u64>(count), tokensEach) ? static_cast<u32>(count) : 0;
}

bool ZTextReader::CheckCount(u64 count, u32 tokensEach)
{
    if (!m_failed && !ZVK::CheckCount(count, tokensEach * kLeastTokenBytes, GetBytesLeft()))
        Fail();
    return !m_failed;
}

bool ExpectKeyword(std::string_view keyword, ZTextReader& in, std::string& token)
{
    // The lowered token goes back to the caller even on a mismatch, as it has already been taken
    // from the stream.
    token = Lowered(in.ReadToken());
    return token == Lowered(keyword);
}

bool ReadQuotedWord(ZTextReader& in, std::string& word)
{
    if (!in.PeekToken().starts_with('"'))
    {
        word = in.ReadToken();
        return in.IsGood();
    }

    word.clear();
    char character = 0;
    // `PeekToken` has already skipped the white space, so this takes the opening quote. What
    // follows is read by characters, which keeps blanks, and an unclosed quote runs to the end of
    // the data and gives false.
    in.ReadCharacter(character);
    while (in.ReadCharacter(character) && character != '"')
        word += character;
    return in.IsGood();
}

} // namespace ZVK
