/*
 * Answers read-only queries on Maya's dynamics fields, one attribute of the attached node per
 * getter. A getter hands QueryAttribute its own qualified name, itself, the caller's status
 * pointer and the attribute to read, and the template argument fixes the type that comes back. The
 * getters neither cache nor combine values, so they can be called in any order. Both names are
 * plain strings that the compiler can't check against the method, so a copied getter needs both
 * changed by hand.
 */
#include <host/Call.h>
#include <maya/MFnAirField.h>
#include <maya/MFnDragField.h>
#include <maya/MFnGravityField.h>
#include <maya/MFnNewtonField.h>
#include <maya/MFnRadialField.h>
#include <maya/MFnTurbulenceField.h>
#include <maya/MFnUniformField.h>
#include <maya/MFnVolumeAxisField.h>
#include <maya/MFnVortexField.h>

using namespace host;

// Defined on the base class, so one attribute name has to serve all the field types that derive
// from MFnField.
double MFnField::magnitude(MStatus* status) const
{
    return QueryAttribute<double>("MFnField::magnitude", *this, status, "magnitude");
}

double MFnField::attenuation(MStatus* status) const
{
    return QueryAttribute<double>("MFnField::attenuation", *this, status, "attenuation");
}

double MFnField::maxDistance(MStatus* status) const
{
    return QueryAttribute<double>("MFnField::maxDistance", *this, status, "maxDistance");
}

// maxDistance() doesn't look at this flag and returns its number either way, so a caller has to
// read both.
bool MFnField::useMaxDistance(MStatus* status) const
{
    return QueryAttribute<bool>("MFnField::useMaxDistance", *this, status, "useMaxDistance");
}

bool MFnField::perVertex(MStatus* status) const
{
    // The attribute name is longer than the method's here, so the two strings must stay different.
    return QueryAttribute<bool>("MFnField::perVertex", *this, status, "applyPerVertex");
}

MVector MFnAirField::direction(MStatus* status) const
{
    // The vector is passed on without being normalised here; a caller that needs unit length has
    // to see to it.
    return QueryAttribute<MVector>("MFnAirField::direction", *this, status, "direction");
}

double MFnAirField::speed(MStatus* status) const
{
    return QueryAttribute<double>("MFnAirField::speed", *this, status, "speed");
}

double MFnAirField::inheritVelocity(MStatus* status) const
{
    return QueryAttribute<double>("MFnAirField::inheritVelocity", *this, status, "inheritVelocity");
}

bool MFnAirField::inheritRotation(MStatus* status) const
{
    return QueryAttribute<bool>("MFnAirField::inheritRotation", *this, status, "inheritRotation");
}

bool MFnAirField::componentOnly(MStatus* status) const
{
    return QueryAttribute<bool>("MFnAirField::componentOnly", *this, status, "componentOnly");
}

double MFnAirField::spread(MStatus* status) const
{
    return QueryAttribute<double>("MFnAirField::spread", *this, status, "spread");
}

// spread() returns its number whether or not this switch is on, so it is up to the caller to
// combine the two.
bool MFnAirField::enableSpread(MStatus* status) const
{
    return QueryAttribute<bool>("MFnAirField::enableSpread", *this, status, "enableSpread");
}

MVector MFnDragField::direction(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnDragField::direction", *this, status, "direction");
}

// direction() is not gated by this flag: it still returns the attribute's vector when the flag is
// false.
bool MFnDragField::useDirection(MStatus* status) const
{
    return QueryAttribute<bool>("MFnDragField::useDirection", *this, status, "useDirection");
}

MVector MFnGravityField::direction(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnGravityField::direction", *this, status, "direction");
}

double MFnNewtonField::minDistance(MStatus* status) const
{
    return QueryAttribute<double>("MFnNewtonField::minDistance", *this, status, "minDistance");
}

double MFnRadialField::radialType(MStatus* status) const
{
    // Read as a double and not as an enumeration, so a value between two whole numbers reaches the
    // caller unrounded.
    return QueryAttribute<double>("MFnRadialField::radialType", *this, status, "radialType");
}

double MFnTurbulenceField::frequency(MStatus* status) const
{
    return QueryAttribute<double>("MFnTurbulenceField::frequency", *this, status, "frequency");
}

MVector MFnUniformField::direction(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnUniformField::direction", *this, status, "direction");
}

MVector MFnVortexField::axis(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnVortexField::axis", *this, status, "axis");
}

MVector MFnVolumeAxisField::direction(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnVolumeAxisField::direction", *this, status, "direction");
}

// Kept apart from direction(), which is not scaled by this speed.
double MFnVolumeAxisField::directionalSpeed(MStatus* status) const
{
    return QueryAttribute<double>("MFnVolumeAxisField::directionalSpeed", *this, status, "directionalSpeed");
}

bool MFnVolumeAxisField::invertAttenuation(MStatus* status) const
{
    return QueryAttribute<bool>("MFnVolumeAxisField::invertAttenuation", *this, status, "invertAttenuation");
}

double MFnVolumeAxisField::speedAlongAxis(MStatus* status) const
{
    // The attributes of the four axis and centre speeds lack the "speed" that starts the method
    // names: speedAlongAxis() reads alongAxis.
    return QueryAttribute<double>("MFnVolumeAxisField::speedAlongAxis", *this, status, "alongAxis");
}

double MFnVolumeAxisField::speedAroundAxis(MStatus* status) const
{
    return QueryAttribute<double>("MFnVolumeAxisField::speedAroundAxis", *this, status, "aroundAxis");
}

double MFnVolumeAxisField::speedAwayFromAxis(MStatus* status) const
{
    return QueryAttribute<double>("MFnVolumeAxisField::speedAwayFromAxis", *this, status, "awayFromAxis");
}

double MFnVolumeAxisField::speedAwayFromCenter(MStatus* status) const
{
    // Differs from the getter above in the last word alone, and both return a double, so a mix-up
    // would compile unnoticed.
    return QueryAttribute<double>("MFnVolumeAxisField::speedAwayFromCenter", *this, status, "awayFromCenter");
}

double MFnVolumeAxisField::turbulence(MStatus* status) const
{
    return QueryAttribute<double>("MFnVolumeAxisField::turbulence", *this, status, "turbulence");
}

double MFnVolumeAxisField::turbulenceSpeed(MStatus* status) const
{
    return QueryAttribute<double>("MFnVolumeAxisField::turbulenceSpeed", *this, status, "turbulenceSpeed");
}

// A vector with one number per axis, where MFnTurbulenceField::frequency() returns a single
// double.
MVector MFnVolumeAxisField::turbulenceFrequency(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnVolumeAxisField::turbulenceFrequency", *this, status, "turbulenceFrequency");
}

MVector MFnVolumeAxisField::turbulenceOffset(MStatus* status) const
{
    return QueryAttribute<MVector>("MFnVolumeAxisField::turbulenceOffset", *this, status, "turbulenceOffset");
}

double MFnVolumeAxisField::detailTurbulence(MStatus* status) const
{
    return QueryAttribute<double>("MFnVolumeAxisField::detailTurbulence", *this, status, "detailTurbulence");
}
