#pragma once

// The tables of the built-in node types, registered in this order.

#include <host/NodeType.h>

namespace host
{

/// One row of a table.
inline NodeTypeDef Type(const char* name, const char* base, MFn::Type kind, const char* kindName,
                        std::vector<AttributeDef> attributes = {})
{
    return {name, base, kind, kindName, std::move(attributes)};
}

/// The roots of the graph and of the DAG, and the animation curves.
std::vector<NodeTypeDef> CoreTypes();
/// Joints, constraints, IK and manipulators.
std::vector<NodeTypeDef> TransformTypes();
/// Meshes, NURBS, lattices, locators and cameras.
std::vector<NodeTypeDef> GeometryTypes();
/// Materials, textures and placements.
std::vector<NodeTypeDef> ShadingTypes();
/// Lights and volume primitives.
std::vector<NodeTypeDef> LightTypes();
std::vector<NodeTypeDef> DeformerTypes();
/// Particles, emitters and fields.
std::vector<NodeTypeDef> DynamicsTypes();
/// Sets, shading groups and layers.
std::vector<NodeTypeDef> SetTypes();

/// An array of entries whose children are "<name>_Position", the value and "<name>_Interp".
AttributeDef ColourRamp(const std::string& name);
AttributeDef FloatRamp(const std::string& name);

} // namespace host
