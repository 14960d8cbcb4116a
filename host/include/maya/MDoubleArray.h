/*
 * Lists doubles, with the constructors and operations of host::Array.
 */
#pragma once

#include <host/Array.h>

class MDoubleArray : public host::Array<double>
{
public:
    using Array::Array;
};
