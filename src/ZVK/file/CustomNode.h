#pragma once

#include <ZVK/io/TextReader.h>
#include <ZVK/io/TextWriter.h>
#include <ZVK/model/NewNode.h>
#include <ZVK/model/TypeRegistry.h>

namespace ZVK
{

/// Passes over a custom body, nested braces and all, up to the chunk's extra attributes or its end.
bool SkipCustomBody(ZTextReader& in);

/// A node of a NEW_NODE declaration: a built-in base, whose text body may go on with lines of the application's own.
template <class Base>
class ZCustomNode : public Base
{
public:
    ZCustomNode(ZModel* model, const ZNewNode* declaration) : Base(model), m_declaration(declaration) {}

    /// Written after the base's lines. The library never fills it.
    const std::string& GetCustomText() const { return m_customText; }
    void SetCustomText(const std::string& text) { m_customText = text; }

    /// Fails for a header that text would read as another chunk: the type has no built-in keyword to fall back to.
    bool WriteChunk(ZTextWriter& out) const override
    {
        if (GetHeader() && !IsFreeChunkKeyword(GetHeader()))
        {
            GetLogger()->Logf(kLogError,
                              "Node \"%s\" cannot be saved as text: text would not read its type's header \"%s\" back",
                              this->GetName(), GetHeader());
            return false;
        }
        return Base::WriteChunk(out) && WriteCustom(out);
    }

    bool ReadChunk(ZTextReader& in) override
    {
        return Base::ReadChunk(in) && (ReadCustom(in) ? in.IsGood() : SkipCustomBody(in));
    }

    virtual bool WriteCustom(ZTextWriter& out) const
    {
        out << m_customText;
        if (!m_customText.empty() && !m_customText.ends_with('\n'))
            out << '\n';
        return out.IsGood();
    }

    /// For derived classes. What it leaves is passed over; with nested braces only if it answers false.
    virtual bool ReadCustom(ZTextReader& in) { return in.IsGood(); }

    /// Null without a declaration.
    virtual const char* GetHeader() const { return m_declaration ? m_declaration->GetHeader() : nullptr; }

protected:
    std::string GetChunkKeyword() const override { return GetHeader() ? GetHeader() : Base::GetChunkKeyword(); }

private:
    const ZNewNode* m_declaration = nullptr;
    std::string m_customText;
};

/// The custom node that a declaration makes by itself. It has a type id of its own, which the registry does not know.
template <class Base, u32 Type>
class ZTypedCustomNode : public ZCustomNode<Base>
{
public:
    static constexpr u32 kType = Type;

    using ZCustomNode<Base>::ZCustomNode;

    using ZBase::GetFn;
    u32 GetApiType() const override { return Type; }
    const ZBase* GetFn(u32 type) const override { return type == Type ? this : ZCustomNode<Base>::GetFn(type); }
    void DoCopy(const ZBase& /*source*/) override {}
};

} // namespace ZVK
