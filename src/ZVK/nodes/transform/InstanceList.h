#pragma once

namespace ZVK
{

class ZBone;
class ZFieldIO;

/// Reads the INSTANCE blocks of a bone's text chunk, and the brace that closes their list.
void ReadInstanceList(ZFieldIO& io, ZBone& bone);

} // namespace ZVK
