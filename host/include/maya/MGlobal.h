#pragma once

#include <maya/MString.h>

class MSelectionList;

/// Messages, the selection and MEL.
class MGlobal
{
public:
    static void displayInfo(const MString& text);
    static void displayWarning(const MString& text);
    static void displayError(const MString& text);

    static MStatus getActiveSelectionList(MSelectionList& list);
    static MStatus viewFrame(double frame);

    static MStatus executeCommand(const MString& command, bool displayEnabled = false, bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, int& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MStatus executeCommand(const MString& command, MString& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    /// False, with the value left as it is, when there is no such variable.
    static bool getOptionVarValue(const MString& name, MString& value);
};
