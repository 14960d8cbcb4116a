#pragma once

/// The number of a node type.
class MTypeId
{
public:
    MTypeId(unsigned id = 0) : m_id(id) {}

    bool operator==(const MTypeId& other) const = default;

private:
    unsigned m_id = 0;
};
