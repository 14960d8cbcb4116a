#pragma once

#include <host/Array.h>
#include <maya/MVector.h>

class MVectorArray : public host::Array<MVector>
{
public:
    using Array::Array;
};
