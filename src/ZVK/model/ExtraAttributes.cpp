/*
 * Owns a node's extra attributes and moves the whole list to and from text and binary files. Text
 * marks the end of the list with a closing brace, while the binary form puts a count in front.
 * Both readers append through `Add` and then let the new attribute read itself.
 */
#include <ZVK/model/ExtraAttributes.h>

#include <ZVK/model/ChunkHeader.h>

namespace ZVK
{
ZExtraAttributes::ZExtraAttributes(const ZExtraAttributes& other)
{
    for (const auto& attribute : other.m_attributes)
        m_attributes.Append(std::make_unique<ZAttributeValue>(*attribute));
}

ZAttributeValue* ZExtraAttributes::Find(const std::string& name) const
{
    for (const auto& attribute : m_attributes)
        if (name == attribute->GetName())
            return attribute.get();
    return nullptr;
}

void ZExtraAttributes::NodeDeath(ZModel* model, u32 deadId)
{
    for (const auto& attribute : m_attributes)
        attribute->NodeDeath(model, deadId);
}

ZTextWriter& ZExtraAttributes::WriteChunk(ZTextWriter& out) const
{
    if (m_attributes.Empty())
        return out;
    out << "\tEXTRA_ATTRIBUTES\n\t{\n";
    for (const auto& attribute : m_attributes)
        Transfer(ZFieldIO(out), *attribute);
    return out << "\t}\n";
}

ZTextReader& ZExtraAttributes::ReadChunk(ZTextReader& in)
{
    ZFieldIO io(in, kFormatVersion);
    io.Format("{");
    // The brace is only peeked at, because any other token belongs to the next attribute. The
    // closing one is consumed after the loop.
    while (io.IsGood() && !in.PeekToken().starts_with('}'))
        io.Values(Add());
    if (io.IsGood())
        in.ReadToken();
    else
        in.Fail();
    return in;
}

bool ZExtraAttributes::DoData(ZFileIO& file, ZModel* model)
{
    u32 count = Size();
    if (!Transfer({file, kFormatVersion}, Count{count, ZAttributeValue::kLeastBytes, ZAttributeValue::kLeastTokens}))
        return false;
    // A reader appends and does not use the index, so attributes already in the list stay. One
    // that fails to load is removed again; those before it remain.
    for (u32 i = 0; i < count; ++i)
    {
        if ((file.IsReading() ? Add() : (*this)[i]).DoData(file, model))
            continue;
        if (file.IsReading())
            m_attributes.RemoveAt(Size() - 1);
        return false;
    }
    return true;
}

u32 ZExtraAttributes::GetDataSize() const
{
    // The count in front takes four bytes, so an empty list has the size 4.
    u32 size = sizeof(u32);
    for (const auto& attribute : m_attributes)
        size += attribute->GetDataSize();
    return size;
}

} // namespace ZVK
