#pragma once

class MString;

/// The outcome of an API call.
class MStatus
{
public:
    enum MStatusCode
    {
        kSuccess,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kLicenseFailure,
        kUnknownParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile
    };

    MStatus() = default;
    MStatus(MStatusCode code) : m_code(code) {}

    operator bool() const { return m_code == kSuccess; }
    bool operator==(const MStatus& other) const { return m_code == other.m_code; }
    bool operator==(MStatusCode code) const { return m_code == code; }

    bool error() const { return m_code != kSuccess; }
    MString errorString() const;
    /// Shows the error "<prefix>: <errorString>".
    void perror(const MString& prefix) const;
    void perror(const char* prefix) const;

private:
    MStatusCode m_code = kSuccess;
};

using MS = MStatus;
