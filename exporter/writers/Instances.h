#pragma once

// The INSTANCE blocks of the shapes that take materials. Each writer is given the full path of a collected transform
// and the partial path of one of its shapes, and writes nothing when it cannot find them or the shape has no chunk.

#include "output/ExportStream.h"

#include <maya/MObject.h>

#include <string>

namespace ZVK
{

/// The chunk that an instance of a shape names.
struct InstanceChunk
{
    std::string name;
    u32 id = 0;
};

/// Under this transform: the chunk of its own that an instance whose points are placed apart has, else the shape's.
InstanceChunk FindInstanceChunk(const MObject& shape, const MObject& transform);

/// Writes a shape's chunk with `write`, and again for each instance that its first path's placement does not carry
/// where the scene has it, named as that instance's path and with an id of its own. False at the first failure.
bool WriteChunkForEachPlacement(ExportStream& out, const MObject& shape,
                                bool (*write)(ExportStream& out, const MObject& shape));

/// With the textures of each uv set, and one material or one for each group of faces.
bool ExportMeshInstances(ExportStream& out, const std::string& transformPath, const std::string& shapePath);
bool ExportNurbsInstances(ExportStream& out, const std::string& transformPath, const std::string& shapePath);

} // namespace ZVK
