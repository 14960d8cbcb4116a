#pragma once

#include <host/Array.h>
#include <maya/MString.h>

class MStringArray : public host::Array<MString>
{
public:
    using Array::Array;
};
