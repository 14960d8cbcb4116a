#pragma once

#include <maya/MBoundingBox.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>

/// A node's place in the hierarchy.
class MFnDagNode : public MFnDependencyNode
{
public:
    MFnDagNode() { Serve("MFnDagNode", MFn::kDagNode); }
    MFnDagNode(const MObject& object, MStatus* status = nullptr) : MFnDagNode() { Attach(object, status); }
    MFnDagNode(const MDagPath& path, MStatus* status = nullptr) : MFnDagNode() { Attach(path, status); }

    using MFnBase::setObject;
    MStatus setObject(const MDagPath& path);

    /// The path that was attached, or else the node's first.
    MStatus getPath(MDagPath& path) const;
    MString fullPathName(MStatus* status = nullptr) const;

    unsigned parentCount(MStatus* status = nullptr) const;
    MObject parent(unsigned index, MStatus* status = nullptr) const;
    unsigned childCount(MStatus* status = nullptr) const;
    MObject child(unsigned index, MStatus* status = nullptr) const;

    bool isIntermediateObject(MStatus* status = nullptr) const;
    /// A shape's in its own space; a transform's holds all below it, in its parent's space.
    MBoundingBox boundingBox(MStatus* status = nullptr) const;

protected:
    using MFnBase::Attach;
    void Attach(const MDagPath& path, MStatus* status);

private:
    MDagPath Path() const;

    MDagPath m_path;
};
