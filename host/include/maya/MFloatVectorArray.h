/*
 * Lists float vectors, with the constructors and operations of host::Array.
 */
#pragma once

#include <host/Array.h>
#include <maya/MFloatVector.h>

class MFloatVectorArray : public host::Array<MFloatVector>
{
public:
    using Array::Array;
};
