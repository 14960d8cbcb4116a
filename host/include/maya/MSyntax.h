#pragma once

#include <maya/MStatus.h>

#include <string>
#include <vector>

/// The flags and objects that a command accepts.
class MSyntax
{
public:
    enum MArgType
    {
        kNoArg = 1,
        kBoolean = 2,
        kString = 5,
        kTime = 9,
    };

    enum MObjectFormat
    {
        kNone = 1,
        kStringObjects = 2,
        kSelectionList = 3,
    };

    MStatus addFlag(const char* shortName, const char* longName, MArgType first = kNoArg, MArgType second = kNoArg);
    MStatus setObjectType(MObjectFormat format, unsigned int minimumObjects = 0);
    void useSelectionAsDefault(bool useSelection = false) { m_useSelection = useSelection; }
    /// Accepts "-q", after which flags take no arguments.
    void enableQuery(bool supportsQuery = true);
    /// Accepts "-e".
    void enableEdit(bool supportsEdit = true);

private:
    friend class MArgDatabase;

    struct Flag
    {
        std::string shortName;
        std::string longName;
        std::vector<MArgType> arguments;
    };

    const Flag* findFlag(const std::string& name) const;

    std::vector<Flag> m_flags;
    MObjectFormat m_objectFormat = kNone;
    unsigned int m_minimumObjects = 0;
    bool m_useSelection = false;
    bool m_supportsQuery = false;
};
