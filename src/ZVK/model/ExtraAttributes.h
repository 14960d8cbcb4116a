#pragma once

#include <ZVK/model/AttributeValue.h>

namespace ZVK
{

class ZTextReader;
class ZTextWriter;

/// A node's extra attributes, in file order. Names need not be unique.
class ZExtraAttributes
{
public:
    ZExtraAttributes() = default;
    /// The copy has no connections.
    ZExtraAttributes(const ZExtraAttributes& other);
    ZExtraAttributes& operator=(const ZExtraAttributes&) = delete;

    u32 Size() const { return m_attributes.Size(); }
    ZAttributeValue& operator[](u32 index) const { return *m_attributes[index]; }
    /// The first of that name, or null.
    ZAttributeValue* Find(const std::string& name) const;
    /// Appends a "bool" named "default".
    ZAttributeValue& Add() { return *m_attributes.Append(std::make_unique<ZAttributeValue>()); }

    void NodeDeath(ZModel* model, u32 deadId);

    /// The EXTRA_ATTRIBUTES block; nothing for an empty list.
    ZTextWriter& WriteChunk(ZTextWriter& out) const;
    /// Appends the block's attributes, from after its keyword. A brace out of place is logged and fails the stream.
    ZTextReader& ReadChunk(ZTextReader& in);
    bool DoData(ZFileIO& file, ZModel* model);
    u32 GetDataSize() const;

private:
    ZArray<std::unique_ptr<ZAttributeValue>> m_attributes;
};

} // namespace ZVK
