/*
 * Searches a chain of property tables, from a class's own up to the root, whose null parent ends
 * the walk. The nearest matching row wins, so a class can override a row of its ancestors.
 */
#include <ZVK/model/PropertyAccessor.h>

#include <ZVK/model/Base.h>

namespace ZVK
{

const ZPropertyAccessor ZRootPropertyAccessor;

// Keeps only the parent's address, so the parent has to outlive this accessor.
ZPropertyAccessor::ZPropertyAccessor(u32 classType, const ZPropertyAccessor& parent,
                                     std::initializer_list<ZPropertyDesc> table)
    : m_classType(classType), m_parent(&parent), m_table(table)
{
}

template <class Predicate>
const ZPropertyDesc* ZPropertyAccessor::FindIf(Predicate matches) const
{
    for (const ZPropertyAccessor* accessor = this; accessor; accessor = accessor->m_parent)
        for (const ZPropertyDesc& property : accessor->m_table)
            if (matches(property))
                return &property;
    return nullptr;
}

ZPropertyDesc ZPropertyAccessor::Find(u32 id) const
{
    const ZPropertyDesc* const found = FindIf([id](const ZPropertyDesc& property) { return property.id == id; });
    return found ? *found : ZPropertyDesc();
}

const ZPropertyDesc* ZPropertyAccessor::Find(const ZBase* node, u32 id, ZPropertyType type) const
{
    // The getters and setters cast the node without a check of their own, so a node of another
    // class must stop here.
    if (!node || !node->GetFn(m_classType))
        return nullptr;
    // A row with the right id but another type does not end the search.
    return FindIf([id, type](const ZPropertyDesc& property) { return property.id == id && property.type == type; });
}

u32 ZPropertyAccessor::GetPropertyId(const std::string& name) const
{
    const ZPropertyDesc* const found = FindIf([&name](const ZPropertyDesc& property) { return property.name == name; });
    return found ? found->id : 0;
}

u32 ZPropertyAccessor::GetNumProperties() const
{
    return m_table.Size() + (m_parent ? m_parent->GetNumProperties() : 0);
}

} // namespace ZVK
