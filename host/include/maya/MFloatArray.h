/*
 * Lists floats, with the constructors and operations of host::Array.
 */
#pragma once

#include <host/Array.h>

class MFloatArray : public host::Array<float>
{
public:
    using Array::Array;
};
