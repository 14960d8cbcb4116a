#pragma once

#include "scene/CustomNodeTypes.h"

namespace ZVK
{

/// The attributes that a user added to the node, in Maya's order, with the types that the format gives them. The type
/// is none for a kind of attribute that the format cannot hold.
std::vector<AttrDef> ListDynamicAttrs(const MObject& node);

} // namespace ZVK
