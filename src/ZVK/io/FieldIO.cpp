/*
 * Moves values, counts and layout words between memory and one of three streams: a text reader, a
 * text writer or a binary file. A layout is cut at each `%`; a reader checks the words of each
 * piece before the value behind it is taken. The adaptors at the end call back into the same
 * `ZFieldIO`, which picks the stream. They share its failure flag, so a failure inside one stops
 * the fields that follow.
 */
#include <ZVK/io/FieldIO.h>

#include <ZVK/io/QuotedString.h>

namespace ZVK
{

void ZFieldIO::Fail()
{
    m_failed = true;
    if (m_out)
        m_out->Fail();
}

void ZFieldIO::Fail(const std::string& message)
{
    // Counting a chunk's bytes is followed by writing them, which meets the same trouble.
    if (!m_failed && !(m_file && m_file->IsCounting()))
        GetLogger()->Log(kLogError, message);
    Fail();
}

void ZFieldIO::DoCount(u32& count, u32 bytesEach, u32 tokensEach)
{
    if (m_in)
        count = m_failed ? 0 : m_in->ReadCount(tokensEach);
    else
        Value(count);
    // After a failure `count` may still hold the caller's old value, so it is cleared before
    // anything is sized by it.
    if (IsReading() && !CheckCount(count, bytesEach, tokensEach))
        count = 0;
}

bool ZFieldIO::CheckCount(u64 count, u32 bytesEach, u32 tokensEach)
{
    if (!m_failed && m_in)
        m_failed = !m_in->CheckCount(count, tokensEach);
    else if (!m_failed && IsReading())
        m_failed = !ZVK::CheckCount(count, bytesEach, m_file->GetBytesLeft());
    return !m_failed;
}

bool ZFieldIO::CheckSpeltOut(u64 numToWrite, u64 numHeld)
{
    // The 1 added to the values held leaves room for small cases: with none held 256 may be
    // written, with 3 held 1024.
    constexpr u64 kMostPerValueHeld = 256;
    if (m_out && numToWrite > kMostPerValueHeld * (numHeld + 1))
        Fail("A mesh promises " + NumberToString(numToWrite) + " values but holds " + NumberToString(numHeld) +
             ", too few to save it as text");
    return !m_failed;
}

bool ZFieldIO::TakeOptional(std::string_view keyword)
{
    // Peeking first leaves any other token in place for the next field; `Expect` then consumes the
    // match.
    return m_in && !m_failed && Lowered(m_in->PeekToken()) == keyword && m_in->Expect(keyword);
}

void ZFieldIO::Value(bool& value)
{
    if (m_in)
    {
        if (!m_failed)
            *m_in >> value;
        return;
    }
    // A `bool` travels as one byte, and any byte but 0 reads as true.
    u8 byte = value;
    Value(byte);
    value = byte != 0;
}

void ZFieldIO::Value(std::string& word)
{
    if (m_failed)
        return;
    if (m_in)
        word = m_in->ReadWord();
    else if (word == kEmptyWord)
        Fail("The string " + QuoteString(word) + " cannot be saved as text, where it stands for an empty one");
    else if (m_out)
        m_out->WriteWord(word);
    else
        m_failed = m_file->DoData(word) == 0;
}

void ZFieldIO::ExpectWords(const ZExpected& words)
{
    const auto end = words.text.end();
    for (auto word = std::find_if_not(words.text.begin(), end, IsSpace); word != end && !m_failed;)
    {
        const auto after = std::find_if(word, end, IsSpace);
        m_failed = !m_in->Expect({std::string_view(word, after), words.file, words.line});
        word = std::find_if_not(after, end, IsSpace);
    }
}

ZExpected ZFieldIO::TakeUpToValue(ZExpected& layout)
{
    const std::string_view before = layout.text.substr(0, layout.text.find('%'));
    // Without a `%`, `before` is the whole text, and `min` keeps the cut within it. "\t% %\n"
    // gives "\t" and leaves " %\n".
    layout.text.remove_prefix(std::min(before.size() + 1, layout.text.size()));
    return {before, layout.file, layout.line};
}

bool ZFieldIO::IsBlank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), IsSpace);
}

void Quoted::Fields(ZFieldIO& io) const
{
    if (ZTextReader* in = io.GetReader())
        ReadQuotedWord(*in, text);
    else if (ZTextWriter* out = io.GetWriter())
        out->WriteQuoted(text);
    else
        io.Values(text);
}

void Rgb::Fields(ZFieldIO& io) const
{
    // Gathered into an array so that the three can go as one span; after a read they return beside
    // the old alpha.
    float rgb[] = {colour.r, colour.g, colour.b};
    io.Joined(std::span<float>(rgb));
    if (io.IsReading())
        colour = {rgb[0], rgb[1], rgb[2], colour.a};
}

void Worded::Fields(ZFieldIO& io) const
{
    if (ZTextReader* in = io.GetReader())
    {
        const std::string word = in->ReadToken();
        const auto row = std::ranges::find(table, word, &ZCodeWord::word);
        if (row != table.end())
            code = row->code;
        else if (unknownWord)
            *unknownWord = word;
    }
    else if (ZTextWriter* out = io.GetWriter())
    {
        // `front` is evaluated for a code without a word, so the table must not be empty.
        const auto row = std::ranges::find(table, code, &ZCodeWord::code);
        *out << (row != table.end() ? *row : table.front()).word;
    }
    else
    {
        io.Values(code);
    }
}

std::string WordOrFirst(ZFieldIO& io, const ZExpected& keyword, u32& code, std::span<const ZCodeWord> table)
{
    std::string unknown;
    io.Field(keyword, Worded{code, table, &unknown});
    if (!unknown.empty())
        code = table.front().code;
    return unknown;
}

void MatrixRows::Fields(ZFieldIO& io) const
{
    for (u32 row = 0; row < 4; ++row)
        io.Format("\t\t% % % %\n", matrix(row, 0), matrix(row, 1), matrix(row, 2), matrix(row, 3));
}

} // namespace ZVK
