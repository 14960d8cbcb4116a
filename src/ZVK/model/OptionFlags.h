#pragma once

#include <ZVK/support/Number.h>

namespace ZVK
{

/// A set of the bits below.
class ZOptionFlags
{
public:
    explicit ZOptionFlags(u32 bits) : m_bits(bits) {}

    void Set(u32 mask) { m_bits |= mask; }
    void Clear(u32 mask) { m_bits &= ~mask; }
    /// Whether any of the bits is set.
    bool Test(u32 mask) const { return (m_bits & mask) != 0; }

private:
    u32 m_bits = 0;
};

/// What `ZModel::Save` writes.
enum ZSaveOption : u32
{
    kSaveBones = 0x01,
    kSaveShapes = 0x02,    ///< and the bones' instances of them
    kSaveMaterials = 0x04, ///< and their assignment to instances
    kSaveTextures = 0x08,
    kSaveDeformers = 0x20,       ///< and the geometries' queues of them
    kSaveExtraAttributes = 0x40, ///< and their connections
    kSaveAnimCycles = 0x80,
    kSaveText = 0x100, ///< the text form; the binary form when clear
    kSaveDefaults = 0x1FF,
};

/// What `ZBase::Clone` does with a node's links.
enum ZCopyPolicy : u32
{
    kCopyDeformers = 0x01, ///< a geometry clones the deformers of its queue
    kCopyChildren = 0x02,  ///< a bone clones its children
    kCopyInstances = 0x04, ///< with the next bit, a bone shares the source's instances
    kCopyShareInstances = 0x08,
    kCopyAttachToParent = 0x10, ///< a bone becomes a child of the source's parent
    kCopyParticles = 0x20,      ///< emitters and particle shapes clone what they are linked to
    kCopyDefaults = 0x7F,
};

/// What `ZBase::PreDelete` takes along with a node, and what `ZBase::NodeDeath` lets go of.
enum ZDeletePolicy : u32
{
    kDeleteGeometry = 0x02,  ///< of a bone's instances
    kDeleteMaterials = 0x04, ///< that nothing else uses
    kDeleteTextures = 0x08,
    kDeleteDeformers = 0x10,    ///< that affect no other geometry
    kDeleteDynamics = 0x20,     ///< has no effect: emitters and fields give up in `NodeDeath`
    kDeleteDeformerAids = 0x40, ///< the handles, lattices and wires of a deformer
    kDeleteChildren = 0x80,
    kDeleteInputConnections = 0x100,
    kDeleteOutputConnections = 0x200,
    kDeleteTransforms = 0x400, ///< of a shape's instances
    kDeleteDefaults = 0xFFFFFFFF,
};

} // namespace ZVK
