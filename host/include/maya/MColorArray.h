/*
 * Lists colours, with the constructors and operations of host::Array.
 */
#pragma once

#include <host/Array.h>
#include <maya/MColor.h>

class MColorArray : public host::Array<MColor>
{
public:
    using Array::Array;
};
