/*
 * Describes sets, shading groups and the display and render layers.
 */
#include "types/Families.h"

namespace host
{

using namespace attr;

std::vector<NodeTypeDef> SetTypes()
{
    // A shading group is itself a set, so "shadingEngine" follows "objectSet" and gets its member
    // arrays from there. The layers are plain dependency nodes and have no such arrays.
    return {
        Type("objectSet", "dependNode", MFn::kSet, "kSet",
             {Generic("dagSetMembers", "dsm").Array(), Message("dnSetMembers", "dnsm").Array(),
              Message("usedBy", "ub").Array(), String("annotation", "an")}),
        Type("shadingEngine", "objectSet", MFn::kShadingEngine, "kShadingEngine",
             {Generic("surfaceShader", "ss"), Generic("volumeShader", "vs")}),
        Type("displayLayer", "dependNode", MFn::kDisplayLayer, "kDisplayLayer", {Generic("drawInfo", "di")}),
        Type("renderLayer", "dependNode", MFn::kRenderLayer, "kRenderLayer", {Generic("renderInfo", "ri")}),
    };
}

} // namespace host
