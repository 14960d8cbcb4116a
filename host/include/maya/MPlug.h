#pragma once

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MString.h>

class MPlugArray;

namespace host
{
class Plug;
}

/// One attribute of one node: a value, a compound, an array or one of its elements.
class MPlug
{
public:
    MPlug() = default;
    /// Null when the attribute is not the node's.
    MPlug(const MObject& node, const MObject& attribute);
    explicit MPlug(host::Plug* plug);

    bool operator==(const MPlug& other) const { return m_plug == other.m_plug; }
    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MObject attribute(MStatus* status = nullptr) const;

    /// Such as "pCube1.translateX".
    MString info(MStatus* status = nullptr) const;
    /// By default such as "tx" or "tg[2].tw".
    MString partialName(bool includeNodeName = false, bool includeNonMandatoryIndices = false,
                        bool includeInstancedIndices = false, bool useAlias = false, bool useFullAttributePath = false,
                        bool useLongNames = false, MStatus* status = nullptr) const;

    bool isCompound(MStatus* status = nullptr) const;
    unsigned numChildren(MStatus* status = nullptr) const;
    MPlug child(unsigned index, MStatus* status = nullptr) const;
    /// Fails for an attribute that is not one of this compound's children.
    MPlug child(const MObject& attribute, MStatus* status = nullptr) const;

    bool isArray(MStatus* status = nullptr) const;
    unsigned numElements(MStatus* status = nullptr) const;
    unsigned logicalIndex(MStatus* status = nullptr) const;
    MPlug elementByLogicalIndex(unsigned index, MStatus* status = nullptr) const;
    MPlug elementByPhysicalIndex(unsigned index, MStatus* status = nullptr) const;
    /// The elements that are connected themselves or through a child.
    unsigned numConnectedElements(MStatus* status = nullptr) const;
    MPlug connectionByPhysicalIndex(unsigned index, MStatus* status = nullptr) const;

    /// Looks at this very plug, not at its children or elements.
    bool connectedTo(MPlugArray& plugs, bool asDst, bool asSrc, MStatus* status = nullptr) const;

    MStatus getValue(bool& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(int& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(float& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(double& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(MString& value, MDGContext& context = MDGContext::fsNormal) const;
    MStatus getValue(MObject& value, MDGContext& context = MDGContext::fsNormal) const;

private:
    MObject m_node; ///< keeps the plug alive
    host::Plug* m_plug = nullptr;
};
