#include <maya/MGlobal.h>

#include <array>
#include <charconv>
#include <ostream>

MString& MString::operator+=(const MString& other)
{
    m_text += other.m_text;
    return *this;
}

MString& MString::operator+=(double number)
{
    constexpr int kDigits = 10;
    std::array<char, 32> text = {};
    char* end = std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::general, kDigits).ptr;
    m_text.append(text.data(), end);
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
        return "";
    case kInvalidParameter:
        return "(kInvalidParameter): An object or an argument is not valid for this call";
    case kNotImplemented:
        return "(kNotImplemented): The host does not support this call";
    case kNotFound:
        return "(kNotFound): Nothing was found";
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
    perror(MString(prefix));
}
