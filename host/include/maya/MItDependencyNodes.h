#pragma once

#include <maya/MObject.h>

/// Walks the scene's nodes of one kind, or all of them, in the order of their creation.
class MItDependencyNodes
{
public:
    MItDependencyNodes(MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MObject item(MStatus* status = nullptr) const;
    MObject thisNode(MStatus* status = nullptr) const { return item(status); }

private:
    void SkipOtherKinds();

    MFn::Type m_filter = MFn::kInvalid;
    std::size_t m_position = 0;
};
