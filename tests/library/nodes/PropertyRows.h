#pragma once

#include <ZVK/model/Base.h>

namespace ZVK
{

/// A node's properties from an id on, each as its name, type and flags, and its node type if it has one.
inline std::string PropertyRowsWithoutIds(const ZBase& node, u32 firstId)
{
    const ZPropertyAccessor& accessor = *node.GetPropertyAccessor();
    std::string rows;
    for (u32 id = firstId; id <= accessor.GetNumProperties(); ++id)
    {
        rows += (rows.empty() ? "" : ", ") + accessor.GetPropertyName(id);
        rows +=
            ' ' + std::to_string(accessor.GetPropertyType(id)) + ' ' + std::to_string(accessor.GetPropertyFlags(id));
        if (const u32 nodeType = accessor.GetPropertyNodeType(id))
            rows += ' ' + std::to_string(nodeType);
    }
    return rows;
}

} // namespace ZVK
