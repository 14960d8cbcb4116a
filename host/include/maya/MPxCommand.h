#pragma once

#include <maya/MArgList.h>
#include <maya/MStringArray.h>
#include <maya/MSyntax.h>

/// The base of a plug-in's MEL command. Each call of the command gets a new object.
class MPxCommand
{
public:
    virtual ~MPxCommand();

    virtual MStatus doIt(const MArgList& arguments) = 0;

    /// The syntax that the running command was registered with.
    MSyntax syntax() const;

    static void setResult(bool result);
    static void setResult(const MStringArray& result);
    static void displayError(const MString& text);
};
