#pragma once

#include <maya/MArgList.h>
#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>
#include <maya/MSyntax.h>
#include <maya/MTime.h>

#include <map>

/// A command's arguments, sorted into flags and objects. Arguments that do not fit the syntax are shown as an error.
class MArgDatabase
{
public:
    MArgDatabase(const MSyntax& syntax, const MArgList& arguments, MStatus* status = nullptr);

    /// A flag is known by its short and by its long name.
    bool isFlagSet(const char* flag, MStatus* status = nullptr) const;
    bool isQuery(MStatus* status = nullptr) const { return isFlagSet("-query", status); }

    MStatus getFlagArgument(const char* flag, unsigned int index, bool& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, MString& result) const;
    MStatus getFlagArgument(const char* flag, unsigned int index, MTime& result) const;

    MStatus getObjects(MSelectionList& result) const;
    MStatus getObjects(MStringArray& result) const;

private:
    void parse(const MArgList& arguments);
    void resolveObjects();
    const MStringArray* findArguments(const char* flag) const;

    MSyntax m_syntax;
    std::map<std::string, MStringArray> m_flagArguments; ///< by short name
    MStringArray m_objectNames;
    MSelectionList m_objects;
};
