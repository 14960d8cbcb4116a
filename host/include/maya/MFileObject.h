/*
 * Keeps a file's path as it was given, without looking at the disk, so setting it always succeeds.
 */
#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

/// The path of a file.
class MFileObject
{
public:
    MStatus setFullName(const MString& path)
    {
        m_fullName = path;
        return MS::kSuccess;
    }

    MString fullName() const { return m_fullName; }

private:
    MString m_fullName;
};
