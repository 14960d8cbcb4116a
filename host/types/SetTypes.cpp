#include "types/Families.h"

namespace host
{

using namespace attr;

std::vector<NodeTypeDef> SetTypes()
{
    return {
        {"objectSet",
         "dependNode",
         MFn::kSet,
         "kSet",
         {Generic("dagSetMembers", "dsm").Array(), Message("dnSetMembers", "dnsm").Array(),
          Message("usedBy", "ub").Array(), String("annotation", "an")}},
        {"shadingEngine",
         "objectSet",
         MFn::kShadingEngine,
         "kShadingEngine",
         {Generic("surfaceShader", "ss"), Generic("volumeShader", "vs")}},
        {"displayLayer", "dependNode", MFn::kDisplayLayer, "kDisplayLayer", {Generic("drawInfo", "di")}},
        {"renderLayer", "dependNode", MFn::kRenderLayer, "kRenderLayer", {Generic("renderInfo", "ri")}},
    };
}

} // namespace host
