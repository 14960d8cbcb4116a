#pragma once

#include <host/Array.h>
#include <maya/MObject.h>

class MObjectArray : public host::Array<MObject>
{
public:
    using Array::Array;
};
