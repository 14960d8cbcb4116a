/*
 * Answers camera queries from the camera node's attributes. Projection and clipping planes are
 * read directly, while the aspect ratio and the two fields of view are worked out from the film
 * apertures and the focal length.
 */
#include <host/Call.h>
#include <maya/MFnCamera.h>

#include <cmath>

using namespace host;

namespace
{

/// The film is measured in inches, the focal length in millimetres.
double FieldOfView(Node& camera, std::string_view aperture)
{
    constexpr double kMillimetresPerInch = 25.4;
    // The angle is in radians. An aperture of 1.417 inches is about 36 mm, and half of it over a
    // focal length of 35 mm gives 2 * atan(0.514), about 0.95 or 54.4 degrees. atan2 needs no
    // division, so a focal length of zero gives pi for a positive aperture.
    return 2.0 * std::atan2(camera.Number(aperture) * kMillimetresPerInch / 2.0, camera.Number("focalLength"));
}

} // namespace

bool MFnCamera::isOrtho(MStatus* status) const
{
    return QueryAttribute<bool>("MFnCamera::isOrtho", *this, status, "orthographic");
}

double MFnCamera::aspectRatio(MStatus* status) const
{
    return Query("MFnCamera::aspectRatio", *this, status, [](Node& camera) {
        // The shape of the film, not of the rendered image: 1.417 by 0.945 gives about 1.5.
        return camera.Number("horizontalFilmAperture") / camera.Number("verticalFilmAperture");
    });
}

double MFnCamera::nearClippingPlane(MStatus* status) const
{
    return QueryAttribute<double>("MFnCamera::nearClippingPlane", *this, status, "nearClipPlane");
}

double MFnCamera::farClippingPlane(MStatus* status) const
{
    return QueryAttribute<double>("MFnCamera::farClippingPlane", *this, status, "farClipPlane");
}

double MFnCamera::horizontalFieldOfView(MStatus* status) const
{
    return Query("MFnCamera::horizontalFieldOfView", *this, status,
                 [](Node& camera) { return FieldOfView(camera, "horizontalFilmAperture"); });
}

double MFnCamera::verticalFieldOfView(MStatus* status) const
{
    return Query("MFnCamera::verticalFieldOfView", *this, status,
                 [](Node& camera) { return FieldOfView(camera, "verticalFilmAperture"); });
}
