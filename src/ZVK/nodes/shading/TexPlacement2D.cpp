/*
 * Reads and writes a 2D placement, and lists its properties. One sequence of fields serves both
 * directions and both forms, so its order is the order in the file. The texture name has a field
 * type of its own, because in text it may hold blanks but must stay on one line.
 */
#include <ZVK/nodes/shading/TexPlacement2D.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Property.h>

namespace ZVK
{
namespace
{

bool IsLineEnd(char character)
{
    return character == '\n' || character == '\r';
}

/// The rest of the line up to the next double quote, which is taken too.
std::string ReadUpToQuote(ZFieldIO& io)
{
    // Also ends when the input runs out or the stream has failed. An empty result can therefore
    // mean two quotes in a row or no input.
    std::string text;
    for (char character = 0; io.IsGood() && io.GetReader()->ReadCharacter(character) && character != '"';)
    {
        if (IsLineEnd(character))
            io.Fail("Found newline in file_texture_name string.");
        text += character;
    }
    return text;
}

/// A quoted string that has to end on the line of its keyword.
struct FileName
{
    // A reference, so that the const Fields can fill the node's own string through a temporary.
    std::string& name;

    void Fields(ZFieldIO& io) const
    {
        if (io.GetReader())
        {
            // The first call drops what stands before the opening quote, the second returns what
            // lies between the quotes. For a line with the keyword, a blank and "wood grain.tga",
            // they give a blank and then wood grain.tga.
            ReadUpToQuote(io);
            name = ReadUpToQuote(io);
        }
        else if (ZTextWriter* out = io.GetWriter())
        {
            // Works on a copy, so saving leaves the node's name unchanged. The line ends have to
            // go, since ReadUpToQuote fails on them.
            std::string line = name;
            std::ranges::replace_if(line, IsLineEnd, ' ');
            out->WriteQuoted(line);
        }
        else
        {
            // With neither a text reader nor a text writer this is the binary form, where line
            // ends are not replaced.
            io.Values(name);
        }
    }
};

} // namespace

void ZTexPlacement2D::Fields(ZFieldIO& io)
{
    ZShadingNode::Fields(io);
    io.Field("image", m_image);
    io.Field("translate_frame", m_translateFrame);
    io.Field("rotate_frame", m_rotateFrame);
    io.Field("mirror_u", m_mirrorU);
    io.Field("mirror_v", m_mirrorV);
    io.Field("stagger", m_stagger);
    io.Field("wrap_u", m_wrapU);
    io.Field("wrap_v", m_wrapV);
    io.Field("repeat_uv", m_repeat);
    io.Field("offset_uv", m_offset);
    io.Field("rotate_uv", m_rotateUv);
    io.Field("noise_uv", m_noise);
    // The fields below came with version 4. For an older file they keep what the node holds, which
    // in a new node is an empty name, type 0, amount 1, no pre-filter and a radius of 2.
    if (!io.Since(4))
        return;
    io.Field("file_texture_name", FileName{m_fileTextureName});
    io.Field("filter_type", m_filterType);
    io.Field("filter_amount", m_filterAmount);
    io.Field("pre_filter", m_preFilter);
    io.Field("pre_filter_radius", m_preFilterRadius);
}

// clang-format off
const ZPropertyAccessor ZTexPlacement2DPropertyAccessor{ZTexPlacement2D::kType, ZRootPropertyAccessor, {
    Property<&ZTexPlacement2D::GetTranslateFrameU, &ZTexPlacement2D::SetTranslateFrameU>(1, "translate_frame_u", kAnimatable),
    Property<&ZTexPlacement2D::GetTranslateFrameV, &ZTexPlacement2D::SetTranslateFrameV>(2, "translate_frame_v", kAnimatable),
    Property<&ZTexPlacement2D::GetRotateFrame, &ZTexPlacement2D::SetRotateFrame>(3, "rotate_frame", kAnimatable),
    Property<&ZTexPlacement2D::GetRepeatU, &ZTexPlacement2D::SetRepeatU>(4, "repeat_u", kAnimatable),
    Property<&ZTexPlacement2D::GetRepeatV, &ZTexPlacement2D::SetRepeatV>(5, "repeat_v", kAnimatable),
    Property<&ZTexPlacement2D::GetOffsetU, &ZTexPlacement2D::SetOffsetU>(6, "offset_u", kAnimatable),
    Property<&ZTexPlacement2D::GetOffsetV, &ZTexPlacement2D::SetOffsetV>(7, "offset_v", kAnimatable),
    Property<&ZTexPlacement2D::GetRotateUv, &ZTexPlacement2D::SetRotateUv>(8, "rotate_uv", kAnimatable),
    Property<&ZTexPlacement2D::GetNoiseU, &ZTexPlacement2D::SetNoiseU>(9, "noise_u", kAnimatable),
    Property<&ZTexPlacement2D::GetNoiseV, &ZTexPlacement2D::SetNoiseV>(10, "noise_v", kAnimatable),
    Property<&ZTexPlacement2D::GetFileTextureName, &ZTexPlacement2D::SetFileTextureName>(11, "file_texture_name"),
    Property<&ZTexPlacement2D::GetFilterType, &ZTexPlacement2D::SetFilterType>(12, "filter_type"),
    Property<&ZTexPlacement2D::GetFilterAmount, &ZTexPlacement2D::SetFilterAmount>(13, "filter_amount"),
    Property<&ZTexPlacement2D::GetPreFilter, &ZTexPlacement2D::SetPreFilter>(14, "pre_filter"),
    Property<&ZTexPlacement2D::GetPreFilterRadius, &ZTexPlacement2D::SetPreFilterRadius>(15, "pre_filter_radius"),
    Property<&ZTexPlacement2D::GetIsMirroredU, &ZTexPlacement2D::SetIsMirroredU>(16, "is_mirrored_u"),
    Property<&ZTexPlacement2D::GetIsMirroredV, &ZTexPlacement2D::SetIsMirroredV>(17, "is_mirrored_v"),
    Property<&ZTexPlacement2D::GetIsStaggered, &ZTexPlacement2D::SetIsStaggered>(18, "is_staggered"),
    Property<&ZTexPlacement2D::GetIsWrappedU, &ZTexPlacement2D::SetIsWrappedU>(19, "is_wrapped_u"),
    Property<&ZTexPlacement2D::GetIsWrappedV, &ZTexPlacement2D::SetIsWrappedV>(20, "is_wrapped_v"),
}};
// clang-format on

} // namespace ZVK
