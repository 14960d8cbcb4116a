/*
 * Carries one colour channel to and from text and binary files; each entry point wraps its stream
 * in a ZFieldIO and hands the channel to Transfer.
 */
#include <ZVK/nodes/shading/ColourChannel.h>

#include <ZVK/model/ChunkHeader.h>

namespace ZVK
{
namespace
{

struct ColourAndInput
{
    // A reference, so that a read through the const Fields still fills the channel itself.
    ZColourChannel& channel;

    void Fields(ZFieldIO& io) const { io.Format("% input %", channel.colour, channel.input); }
};

} // namespace

void ZColourChannel::TakeValue(const ZColourChannel& source)
{
    input = source.input;
    colour = source.colour;
}

bool ZColourChannel::WriteChunk(ZTextWriter& out) const
{
    return Transfer(ZFieldIO(out), *this);
}

bool ZColourChannel::ReadChunk(ZTextReader& in)
{
    return Transfer(ZFieldIO(in, kFormatVersion), *this);
}

bool ZColourChannel::DoData(ZFileIO& file)
{
    return Transfer(ZFieldIO(file, kFormatVersion), *this);
}

void ZColourChannel::Fields(ZFieldIO& io)
{
    // Binary puts the input before the colour; text puts the colour first.
    if (io.IsBinary())
        io.Values(input, colour, name);
    else
        io.Field(std::string_view(m_keyword), ColourAndInput{*this});
}

} // namespace ZVK
