#pragma once

#include <maya/MColorArray.h>
#include <maya/MFloatArray.h>
#include <maya/MIntArray.h>
#include <maya/MObject.h>

namespace host
{
class Plug;
}

/// An attribute whose colour or number varies along a row of entries.
class MRampAttribute
{
public:
    enum MInterpolation
    {
        kNone,
        kLinear,
        kSmooth,
        kSpline
    };

    MRampAttribute() = default;
    explicit MRampAttribute(host::Plug& entries);

    bool isColorRamp(MStatus* status = nullptr);
    /// By rising logical index. Each fails for a ramp of the other kind.
    void getEntries(MIntArray& indices, MFloatArray& positions, MFloatArray& values, MIntArray& interpolations,
                    MStatus* status = nullptr);
    void getEntries(MIntArray& indices, MFloatArray& positions, MColorArray& colours, MIntArray& interpolations,
                    MStatus* status = nullptr);

private:
    MObject m_node; ///< keeps the plug alive
    host::Plug* m_entries = nullptr;
};
