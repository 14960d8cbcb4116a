/*
 * Names the numeric types and reads a compound's numbers as three floats in one call.
 */
#pragma once

#include <maya/MFnData.h>

/// The numbers of a numeric compound, read as one object.
class MFnNumericData : public MFnData
{
public:
    // The Int names are aliases of the Long ones: kLong and kInt are both 7, so a switch cannot
    // have a case for each.
    enum Type
    {
        kInvalid,
        kBoolean,
        kByte,
        kChar,
        kShort,
        k2Short,
        k3Short,
        kLong,
        kInt = kLong,
        k2Long,
        k2Int = k2Long,
        k3Long,
        k3Int = k3Long,
        kFloat,
        k2Float,
        k3Float,
        kDouble,
        k2Double,
        k3Double
    };

    MFnNumericData() { Serve("MFnNumericData", MFn::kNumericData); }
    MFnNumericData(const MObject& object, MStatus* status = nullptr) : MFnNumericData() { Attach(object, status); }

    MStatus getData(float& first, float& second, float& third) const;
};
