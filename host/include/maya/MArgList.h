#pragma once

#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

/// The arguments of one call of a command, each as its text.
class MArgList
{
public:
    unsigned int length(MStatus* status = nullptr) const;
    MString asString(unsigned int index, MStatus* status = nullptr) const;
    MStatus addArg(const MString& argument);

private:
    std::vector<MString> m_arguments;
};
