#pragma once

#include <maya/MFileObject.h>

/// The base of a plug-in's file type.
class MPxFileTranslator
{
public:
    enum FileAccessMode
    {
        kUnknownAccessMode,
        kOpenAccessMode,
        kReferenceAccessMode,
        kImportAccessMode,
        kSaveAccessMode,
        kExportAccessMode,
        kExportActiveAccessMode,
    };

    virtual ~MPxFileTranslator();

    virtual MStatus writer(const MFileObject& file, const MString& options, FileAccessMode mode);
    virtual bool haveWriteMethod() const;
    virtual MString defaultExtension() const;
    virtual MString filter() const;
};
