#pragma once

#include <maya/MFnBase.h>

/// The root of the function sets that read a plug's data object.
class MFnData : public MFnBase
{
public:
    enum Type
    {
        kInvalid,
        kNumeric,
        kPlugin,
        kPluginGeometry,
        kString,
        kMatrix,
        kStringArray,
        kDoubleArray,
        kIntArray,
        kPointArray,
        kVectorArray,
        kComponentList,
        kMesh,
        kLattice,
        kNurbsCurve,
        kNurbsSurface
    };

protected:
    MFnData() = default;
};
