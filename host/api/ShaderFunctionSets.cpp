#include <host/Call.h>
#include <maya/MFnPhongShader.h>

float MFnPhongShader::cosPower(MStatus* status) const
{
    return host::QueryAttribute<float>("MFnPhongShader::cosPower", *this, status, "cosinePower");
}
