/*
 * Reads the parameters of Blinn, Phong, Phong E and anisotropic shaders from attributes of the
 * shader's node. Each method hands its call name, itself and an attribute name to QueryAttribute
 * or QueryColour, which fetch the value and take the status along. The attribute is given as a
 * string, so a misspelt name shows up only at run time.
 */
#include "api/Colours.h"

#include <maya/MFnAnisotropyShader.h>
#include <maya/MFnBlinnShader.h>
#include <maya/MFnPhongEShader.h>
#include <maya/MFnPhongShader.h>

using namespace host;

float MFnBlinnShader::eccentricity(MStatus* status) const
{
    return QueryAttribute<float>("MFnBlinnShader::eccentricity", *this, status, "eccentricity");
}

float MFnBlinnShader::specularRollOff(MStatus* status) const
{
    return QueryAttribute<float>("MFnBlinnShader::specularRollOff", *this, status, "specularRollOff");
}

float MFnPhongShader::cosPower(MStatus* status) const
{
    // The attribute's name is longer than the method's: cosinePower, not cosPower.
    return QueryAttribute<float>("MFnPhongShader::cosPower", *this, status, "cosinePower");
}

float MFnPhongEShader::highlightSize(MStatus* status) const
{
    return QueryAttribute<float>("MFnPhongEShader::highlightSize", *this, status, "highlightSize");
}

float MFnPhongEShader::roughness(MStatus* status) const
{
    return QueryAttribute<float>("MFnPhongEShader::roughness", *this, status, "roughness");
}

MColor MFnAnisotropyShader::tangentUCamera(MStatus* status) const
{
    // A tangent direction, but the API hands it out as a colour, so it goes through QueryColour.
    return QueryColour("MFnAnisotropyShader::tangentUCamera", *this, status, "tangentUCamera");
}

MColor MFnAnisotropyShader::tangentVCamera(MStatus* status) const
{
    return QueryColour("MFnAnisotropyShader::tangentVCamera", *this, status, "tangentVCamera");
}

float MFnAnisotropyShader::correlationX(MStatus* status) const
{
    // What the API calls correlation is the node's spread, here and in correlationY.
    return QueryAttribute<float>("MFnAnisotropyShader::correlationX", *this, status, "spreadX");
}

float MFnAnisotropyShader::correlationY(MStatus* status) const
{
    return QueryAttribute<float>("MFnAnisotropyShader::correlationY", *this, status, "spreadY");
}

float MFnAnisotropyShader::roughness(MStatus* status) const
{
    return QueryAttribute<float>("MFnAnisotropyShader::roughness", *this, status, "roughness");
}

float MFnAnisotropyShader::rotateAngle(MStatus* status) const
{
    // The node names this one simply angle.
    return QueryAttribute<float>("MFnAnisotropyShader::rotateAngle", *this, status, "angle");
}

float MFnAnisotropyShader::refractiveIndex(MStatus* status) const
{
    // Stored on the node under the Fresnel name.
    return QueryAttribute<float>("MFnAnisotropyShader::refractiveIndex", *this, status, "fresnelRefractiveIndex");
}

bool MFnAnisotropyShader::anisotropicReflectivity(MStatus* status) const
{
    return QueryAttribute<bool>("MFnAnisotropyShader::anisotropicReflectivity", *this, status,
                                "anisotropicReflectivity");
}
