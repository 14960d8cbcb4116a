#pragma once

#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MTypeId.h>

/// The name, attributes and connections of any node.
class MFnDependencyNode : public MFnBase
{
public:
    MFnDependencyNode() { Serve("MFnDependencyNode", MFn::kDependencyNode); }
    MFnDependencyNode(const MObject& object, MStatus* status = nullptr) : MFnDependencyNode()
    {
        Attach(object, status);
    }

    MString name(MStatus* status = nullptr) const;
    /// What stands before the last ":" of the name; empty in the root namespace.
    MString parentNamespace(MStatus* status = nullptr) const;
    MString typeName(MStatus* status = nullptr) const;
    MTypeId typeId(MStatus* status = nullptr) const;

    /// Counts the children of compounds too. The dynamic attributes come last.
    unsigned attributeCount(MStatus* status = nullptr) const;
    MObject attribute(unsigned index, MStatus* status = nullptr) const;
    MObject attribute(const MString& name, MStatus* status = nullptr) const;
    MPlug findPlug(const MString& name, MStatus* status = nullptr) const;

    /// The node's own connected plugs, in the order of their first connection. Fails when there is none.
    MStatus getConnections(MPlugArray& plugs) const;
};
