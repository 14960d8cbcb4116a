#pragma once

// The whole ZVK library. Start with `RegisterTypes` and `ZModel`.

#include <ZVK/support/Allocator.h>
#include <ZVK/support/Array.h>
#include <ZVK/support/Holders.h>
#include <ZVK/support/Logger.h>
#include <ZVK/support/Maths.h>
#include <ZVK/support/Number.h>
#include <ZVK/support/System.h>

#include <ZVK/io/Components.h>
#include <ZVK/io/Count.h>
#include <ZVK/io/FieldIO.h>
#include <ZVK/io/FileIO.h>
#include <ZVK/io/TextReader.h>
#include <ZVK/io/TextWriter.h>

#include <ZVK/model/AttributeValue.h>
#include <ZVK/model/Base.h>
#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/model/Image.h>
#include <ZVK/model/Info.h>
#include <ZVK/model/InheritedNode.h>
#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/NewNode.h>
#include <ZVK/model/OptionFlags.h>
#include <ZVK/model/Property.h>
#include <ZVK/model/PropertyAccessor.h>
#include <ZVK/model/TypeIds.h>
#include <ZVK/model/TypeRegistry.h>

#include <ZVK/nodes/deformer/BlendShape.h>
#include <ZVK/nodes/deformer/BoundedDeformer.h>
#include <ZVK/nodes/deformer/Cluster.h>
#include <ZVK/nodes/deformer/ClusterBase.h>
#include <ZVK/nodes/deformer/Deformer.h>
#include <ZVK/nodes/deformer/JiggleDeformer.h>
#include <ZVK/nodes/deformer/JointCluster.h>
#include <ZVK/nodes/deformer/NonLinearBend.h>
#include <ZVK/nodes/deformer/NonLinearDeformer.h>
#include <ZVK/nodes/deformer/NonLinearFlare.h>
#include <ZVK/nodes/deformer/NonLinearSine.h>
#include <ZVK/nodes/deformer/NonLinearSquash.h>
#include <ZVK/nodes/deformer/NonLinearTwist.h>
#include <ZVK/nodes/deformer/NonLinearWave.h>
#include <ZVK/nodes/deformer/SculptDeformer.h>
#include <ZVK/nodes/deformer/SkinCluster.h>
#include <ZVK/nodes/deformer/WireDeformer.h>
#include <ZVK/nodes/deformer/WrapDeformer.h>
#include <ZVK/nodes/geometry/Camera.h>
#include <ZVK/nodes/geometry/Geometry.h>
#include <ZVK/nodes/geometry/Locator.h>
#include <ZVK/nodes/geometry/PolygonMesh.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/shading/HwShader.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/shading/ShadingNode.h>
#include <ZVK/nodes/transform/Bone.h>
#include <ZVK/nodes/transform/InstanceList.h>
#include <ZVK/nodes/transform/Joint.h>

#include <ZVK/file/CustomNode.h>
#include <ZVK/file/FileHeader.h>
