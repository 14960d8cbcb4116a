/*
 * Adds textures with their placements, fills ramps, and puts nodes into sets and layers. All of it
 * comes down to setting or connecting plugs on nodes.
 */
#include <host/Shading.h>

namespace host
{
namespace
{

// Fills the entry's children by place: position, value, interpolation. The value's plug is
// returned so that the caller can connect something to it.
template <class T>
Plug& AddEntry(Plug& ramp, double position, const T& value, int interpolation)
{
    Plug& entry = NextElement(ramp);
    entry.Child(0).Set(position);
    entry.Child(1).Set(value);
    entry.Child(2).Set(interpolation);
    return entry.Child(1);
}

} // namespace

Node& AddFileTexture(const std::string& name, const std::string& path)
{
    return AddNode("file", name).Set("fileTextureName", path);
}

Node& AddPlacement(Node& texture, const std::string& name, Node* parent)
{
    // One test picks the node type and both plugs, so they match. Whatever is not a file texture
    // gets a 3D placement.
    const bool isFlat = texture.Is(MFn::kFileTexture);
    Node& placement = AddNode(isFlat ? "place2dTexture" : "place3dTexture", name, parent);
    Connect(placement[isFlat ? "outUV" : "worldInverseMatrix[0]"], texture[isFlat ? "uvCoord" : "placementMatrix"]);
    return placement;
}

Plug& AddRampEntry(Plug& ramp, double position, double value, int interpolation)
{
    return AddEntry(ramp, position, value, interpolation);
}

Plug& AddRampEntry(Plug& ramp, double position, const MVector& colour, int interpolation)
{
    return AddEntry(ramp, position, colour, interpolation);
}

void AddMembers(Node& collection, const std::vector<Node*>& members)
{
    for (Node* member : members)
    {
        // Layers feed their members, whereas members feed a set. A display layer connects to the
        // member's single drawOverride, while the other cases take a next element.
        if (collection.Is(MFn::kDisplayLayer))
            Connect(collection["drawInfo"], (*member)["drawOverride"]);
        else if (collection.Is(MFn::kRenderLayer))
            Connect(collection["renderInfo"], NextElement((*member)["renderLayerInfo"]));
        else if (member->Is(MFn::kDagNode))
            Connect((*member)["instObjGroups[0]"], NextElement(collection["dagSetMembers"]));
        else
            Connect((*member)["message"], NextElement(collection["dnSetMembers"]));
    }
}

} // namespace host
