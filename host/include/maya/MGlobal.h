#pragma once

#include <maya/MString.h>

class MSelectionList;
class MStringArray;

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
    static MStatus executeCommand(const MString& command, MStringArray& result, bool displayEnabled = false,
                                  bool undoEnabled = false);
    static MString optionVarStringValue(const MString& name, bool* exists = nullptr);
};
