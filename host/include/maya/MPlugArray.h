#pragma once

#include <host/Array.h>
#include <maya/MPlug.h>

class MPlugArray : public host::Array<MPlug>
{
public:
    using Array::Array;
};
