#pragma once

#include <string>

namespace ZVK
{

class ZFieldIO;

/// The name of a uv set or a colour set, for a `ZFieldIO`. Text shows it between double quotes, where it may hold
/// blanks. Any other token loses its first and last character as if they were the quotes.
struct SetName
{
    std::string& name;

    void Fields(ZFieldIO& io) const;
};

} // namespace ZVK
