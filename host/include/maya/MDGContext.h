#pragma once

/// The time at which a plug is read. The only context is the normal one: the current time.
class MDGContext
{
public:
    static MDGContext fsNormal;
};
