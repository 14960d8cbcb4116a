// MArgList, MSyntax and MArgDatabase.

#include "mel/Value.h"

#include <host/Call.h>
#include <maya/MArgDatabase.h>
#include <maya/MGlobal.h>

#include <cctype>

using namespace host;

namespace
{

bool IsFlag(const std::string& argument)
{
    return argument.size() > 1 && argument[0] == '-' && std::isalpha(static_cast<unsigned char>(argument[1])) != 0;
}

bool Fits(MSyntax::MArgType type, const MString& argument)
{
    return type == MSyntax::kString || mel::Value::ParseNumber(argument.asChar());
}

double ToNumber(const MString& argument)
{
    return mel::Value(argument.asChar()).ToFloat();
}

} // namespace

unsigned int MArgList::length(MStatus* status) const
{
    Report(status, MS::kSuccess);
    return static_cast<unsigned int>(m_arguments.size());
}

MString MArgList::asString(unsigned int index, MStatus* status) const
{
    return Begin("MArgList::asString", {}, status, index < length()) ? m_arguments[index] : MString();
}

MStatus MArgList::addArg(const MString& argument)
{
    m_arguments.push_back(argument);
    return MS::kSuccess;
}

MStatus MSyntax::addFlag(const char* shortName, const char* longName, MArgType first, MArgType second)
{
    if (findFlag(shortName) || findFlag(longName))
        return MS::kInvalidParameter;
    m_flags.push_back({shortName, longName, {first, second}});
    std::erase(m_flags.back().arguments, kNoArg);
    return MS::kSuccess;
}

MStatus MSyntax::setObjectType(MObjectFormat format, unsigned int minimumObjects)
{
    m_objectFormat = format;
    m_minimumObjects = minimumObjects;
    return MS::kSuccess;
}

void MSyntax::enableQuery(bool supportsQuery)
{
    m_supportsQuery = supportsQuery;
    if (supportsQuery)
        addFlag("-q", "-query");
}

void MSyntax::enableEdit(bool supportsEdit)
{
    if (supportsEdit)
        addFlag("-e", "-edit");
}

const MSyntax::Flag* MSyntax::findFlag(const std::string& name) const
{
    for (const Flag& flag : m_flags)
    {
        if (name == flag.shortName || name == flag.longName)
            return &flag;
    }
    return nullptr;
}

MArgDatabase::MArgDatabase(const MSyntax& syntax, const MArgList& arguments, MStatus* status) : m_syntax(syntax)
{
    if (!Begin("MArgDatabase", {}, status))
        return;
    try
    {
        parse(arguments);
        resolveObjects();
    }
    catch (const mel::Error& error)
    {
        MGlobal::displayError(error.what());
        Report(status, MS::kInvalidParameter);
    }
}

void MArgDatabase::parse(const MArgList& arguments)
{
    for (unsigned int next = 0; next < arguments.length();)
    {
        const std::string argument = arguments.asString(next++).asChar();
        if (!IsFlag(argument))
        {
            m_objectNames.append(ToMString(argument));
            continue;
        }
        const MSyntax::Flag* flag = m_syntax.findFlag(argument);
        if (!flag)
            throw mel::Error("Invalid flag: " + argument);
        MStringArray& values = m_flagArguments[flag->shortName];
        values.clear();
        if (m_syntax.m_supportsQuery && isQuery())
            continue;
        for (const MSyntax::MArgType type : flag->arguments)
        {
            if (next == arguments.length() || !Fits(type, arguments.asString(next)))
                throw mel::Error("Missing or invalid argument for flag " + argument);
            values.append(arguments.asString(next++));
        }
    }
}

void MArgDatabase::resolveObjects()
{
    if (m_syntax.m_objectFormat == MSyntax::kNone && m_objectNames.length() > 0)
        throw mel::Error("Too many objects or values.");
    if (m_objectNames.length() < m_syntax.m_minimumObjects)
        throw mel::Error("Not enough objects or values.");
    if (m_syntax.m_objectFormat != MSyntax::kSelectionList)
        return;
    if (m_objectNames.length() == 0 && m_syntax.m_useSelection)
        MGlobal::getActiveSelectionList(m_objects);
    for (unsigned int i = 0; i < m_objectNames.length(); ++i)
    {
        if (!m_objects.add(m_objectNames[i]))
            throw mel::Error(std::string("No object matches name: ") + m_objectNames[i].asChar());
    }
}

const MStringArray* MArgDatabase::findArguments(const char* flag) const
{
    const MSyntax::Flag* known = m_syntax.findFlag(flag);
    const auto found = known ? m_flagArguments.find(known->shortName) : m_flagArguments.end();
    return found == m_flagArguments.end() ? nullptr : &found->second;
}

bool MArgDatabase::isFlagSet(const char* flag, MStatus* status) const
{
    return Require(status, m_syntax.findFlag(flag) != nullptr) && findArguments(flag) != nullptr;
}

MStatus MArgDatabase::getFlagArgument(const char* flag, unsigned int index, MString& result) const
{
    MStatus status;
    const MStringArray* values = findArguments(flag);
    if (Begin("MArgDatabase::getFlagArgument", {}, &status, values && index < values->length()))
        result = (*values)[index];
    return status;
}

MStatus MArgDatabase::getFlagArgument(const char* flag, unsigned int index, bool& result) const
{
    MString text;
    const MStatus status = getFlagArgument(flag, index, text);
    if (status)
        result = ToNumber(text) != 0;
    return status;
}

MStatus MArgDatabase::getFlagArgument(const char* flag, unsigned int index, MTime& result) const
{
    MString text;
    const MStatus status = getFlagArgument(flag, index, text);
    if (status)
        result = MTime(ToNumber(text), MTime::uiUnit());
    return status;
}

MStatus MArgDatabase::getObjects(MSelectionList& result) const
{
    result = m_objects;
    return m_syntax.m_objectFormat == MSyntax::kSelectionList ? MS::kSuccess : MS::kFailure;
}

MStatus MArgDatabase::getObjects(MStringArray& result) const
{
    result = m_objectNames;
    return m_syntax.m_objectFormat == MSyntax::kStringObjects ? MS::kSuccess : MS::kFailure;
}
