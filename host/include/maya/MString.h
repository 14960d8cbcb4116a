#pragma once

#include <maya/MStatus.h>

#include <iosfwd>
#include <string>

/// The API's text type.
class MString
{
public:
    MString() = default;
    MString(const char* text) : m_text(text ? text : "") {}
    MString(const char* text, int length) : m_text(text, static_cast<std::size_t>(length)) {}

    const char* asChar() const { return m_text.c_str(); }
    unsigned length() const { return static_cast<unsigned>(m_text.size()); }

    MString& operator+=(const MString& other);
    MString& operator+=(const char* other) { return *this += MString(other); }
    MString operator+(const MString& other) const { return MString(*this) += other; }
    MString operator+(const char* other) const { return MString(*this) += other; }
    friend MString operator+(const char* left, const MString& right) { return MString(left) += right; }

    bool operator==(const MString& other) const { return m_text == other.m_text; }
    bool operator==(const char* other) const { return *this == MString(other); }

    friend std::ostream& operator<<(std::ostream& stream, const MString& text);

private:
    std::string m_text;
};
