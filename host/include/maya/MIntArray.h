/*
 * Gives host::Array<int> a class name and inherits its constructors.
 */
#pragma once

#include <host/Array.h>

class MIntArray : public host::Array<int>
{
public:
    using Array::Array;
};
