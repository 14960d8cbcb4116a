/*
 * Groups nodes made by earlier parts of the scene into a set, a display layer and a render layer,
 * so it must run after them.
 */
#include "sample/Families.h"

#include <host/Shading.h>

namespace host::sample
{

void AddCollections()
{
    Node& props = AddNode("objectSet", "props").Set("annotation", "carried on in the first act");
    AddMembers(props, {&GetNode("spareCrate"), &GetNode("rope")});
    AddMembers(AddNode("displayLayer", "scenery"), {&GetNode("sail"), &GetNode("awning"), &GetNode("window")});
    AddMembers(AddNode("renderLayer", "beauty"), {&GetNode("body"), &GetNode("key")});
}

} // namespace host::sample
