#pragma once

#include <host/Array.h>
#include <maya/MPoint.h>

class MPointArray : public host::Array<MPoint>
{
public:
    using Array::Array;
};
