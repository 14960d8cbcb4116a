#pragma once

#include <ZVK/nodes/collection/NodeCollection.h>

namespace ZVK
{

extern const ZPropertyAccessor ZObjectSetPropertyAccessor;

/// A set of nodes, with a note on it.
class ZObjectSet : public ZNode<ZObjectSet, ZNodeCollection, TypeId::kObjectSet>
{
public:
    using ZNode::ZNode;

    const char* GetAnnotation() const { return m_annotation.c_str(); }
    /// Free text. The text form has no escapes: a double quote that would end the annotation there, such as one at the
    /// end of an inner line, is saved as a single quote.
    void SetAnnotation(const std::string& annotation) { m_annotation = annotation; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZObjectSetPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    std::string m_annotation;
};

/// An annotation as it stands in a text file, with its quotes. A line end must follow it.
std::string QuoteAnnotation(std::string text);

} // namespace ZVK
