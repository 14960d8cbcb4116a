#pragma once

#include <maya/MString.h>

/// The scene's own file.
class MFileIO
{
public:
    static MString currentFile();
};
