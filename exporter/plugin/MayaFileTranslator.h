#pragma once

#include <maya/MFileObject.h>
#include <maya/MPxFileTranslator.h>
#include <maya/MString.h>

namespace ZVK
{

/// The entry "ZVK Export" of Maya's export dialogue. Each export has a session of its own.
class MayaFileTranslator : public MPxFileTranslator
{
public:
    MStatus writer(const MFileObject& file, const MString& options, FileAccessMode mode) override;

    bool haveWriteMethod() const override { return true; }
    MString defaultExtension() const override { return "zvk"; }
    MString filter() const override { return "*.zvk"; }
};

} // namespace ZVK
