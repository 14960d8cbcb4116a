/*
 * Builds the sample scene one family at a time, in an order that matters: later steps look up by
 * name nodes such as "stage", which AddTransforms creates first.
 */
#include "sample/Families.h"

#include <host/Builder.h>
#include <host/Sample.h>

namespace host
{

void BuildSampleScene()
{
    CurrentScene().settings.currentFile = "sample.mb";
    SetTimeRange(1, 24);

    sample::AddTransforms();
    sample::AddGeometry();
    sample::AddRig();
    sample::AddDeformers();
    sample::AddDynamics();
    sample::AddShading();
    sample::AddLights();
    sample::AddReference();
    sample::AddCollections();
}

} // namespace host
