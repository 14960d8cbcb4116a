#pragma once

// Builds textures, ramps, sets and layers.

#include <host/Builder.h>
#include <maya/MRampAttribute.h>

namespace host
{

/// Four bytes a pixel (red, green, blue, alpha), the bottom row first, as `MImage` holds them.
struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

/// As a PNG file. Throws `std::runtime_error` when that fails.
void SavePicture(const Picture& picture, const std::string& path);

Node& AddFileTexture(const std::string& name, const std::string& path);
/// Gives a file texture a new 2D placement, or an environment map a new 3D placement, which is returned.
Node& AddPlacement(Node& texture, const std::string& name, Node* parent = nullptr);

/// These return the plug of the new entry's value.
Plug& AddRampEntry(Plug& ramp, double position, double value, int interpolation = MRampAttribute::kLinear);
Plug& AddRampEntry(Plug& ramp, double position, const MVector& colour, int interpolation = MRampAttribute::kLinear);

/// Puts nodes into a set, a display layer or a render layer.
void AddMembers(Node& collection, const std::vector<Node*>& members);

} // namespace host
