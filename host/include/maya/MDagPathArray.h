/*
 * Lists DAG paths, with the constructors and operations of host::Array.
 */
#pragma once

#include <host/Array.h>
#include <maya/MDagPath.h>

class MDagPathArray : public host::Array<MDagPath>
{
public:
    using Array::Array;
};
