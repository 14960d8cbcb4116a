#pragma once

namespace host
{

/// Adds the sample, which shows what the plug-in exports, to the current scene.
void BuildSampleScene();

} // namespace host
