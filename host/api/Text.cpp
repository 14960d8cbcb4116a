/*
 * Joins and prints MString text and turns status codes into messages, which perror shows through
 * MGlobal.
 */
#include <maya/MGlobal.h>

#include <ostream>

MString& MString::operator+=(const MString& other)
{
    m_text += other.m_text;
    return *this;
}

std::ostream& operator<<(std::ostream& stream, const MString& text)
{
    return stream << text.m_text;
}

MString MStatus::errorString() const
{
    switch (m_code)
    {
    case kSuccess:
        // Success has no message, so perror would show just the prefix and a colon.
        return "";
    case kInvalidParameter:
        return "(kInvalidParameter): An object or an argument is not valid for this call";
    case kNotImplemented:
        return "(kNotImplemented): The host does not support this call";
    case kNotFound:
        return "(kNotFound): Nothing was found";
    // Takes kFailure and whatever code has no case above.
    default:
        return "(kFailure): The call failed";
    }
}

void MStatus::perror(const MString& prefix) const
{
    MGlobal::displayError(prefix + ": " + errorString());
}

void MStatus::perror(const char* prefix) const
{
    // Wrapping the prefix picks the other overload; passing it bare would recurse.
    perror(MString(prefix));
}
