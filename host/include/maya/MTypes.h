#pragma once

/// The coordinate spaces that a query can name.
class MSpace
{
public:
    enum Space
    {
        kInvalid,
        kTransform,
        kPreTransform,
        kPostTransform,
        kWorld,
        kObject = kPreTransform
    };
};
