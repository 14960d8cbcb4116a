#pragma once

// What the writers of materials and textures ask about a node's inputs. An empty answer means that Maya failed, which
// has then been shown.

#include <maya/MFloatVector.h>
#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace ZVK
{

/// No kinds stand for any.
using NodeKinds = std::initializer_list<MFn::Type>;

/// The first node of exactly one of the kinds that feeds the plug; a null object when there is none.
std::optional<MObject> FindInput(const MPlug& plug, NodeKinds kinds = {});
/// For an attribute that the node must have.
std::optional<MObject> FindInput(const MFnDependencyNode& node, const char* attribute, NodeKinds kinds);

/// The elements of the array of a layered shader's or texture's layers.
std::optional<std::vector<MPlug>> FindLayers(const MFnDependencyNode& node);

/// The value of a compound's child: a number or a colour.
template <class T>
std::optional<T> ReadChild(const MPlug& compound, unsigned index);

extern template std::optional<int> ReadChild(const MPlug&, unsigned);
extern template std::optional<float> ReadChild(const MPlug&, unsigned);
extern template std::optional<MFloatVector> ReadChild(const MPlug&, unsigned);

} // namespace ZVK
