/*
 * Reads and writes the quoted name of a set, looking at the next text token first to see whether
 * the name goes on beyond it.
 */
#include <ZVK/nodes/geometry/SetName.h>

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

void SetName::Fields(ZFieldIO& io) const
{
    ZTextReader* const in = io.GetReader();
    const std::string_view token = in ? in->PeekToken() : std::string_view();
    // `"my` goes on, `"map"` does not, and a lone quote counts as going on.
    const bool goesOn = token.starts_with('"') && !token.substr(1).ends_with('"');
    if (!in || goesOn)
        return io.Values(Quoted{name});

    const std::string whole = in->ReadToken();
    // The length test keeps `size() - 2` from wrapping round.
    name = whole.size() < 2 ? "" : whole.substr(1, whole.size() - 2);
}

} // namespace ZVK
