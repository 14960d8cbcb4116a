#pragma once

/// The number of a node type.
class MTypeId
{
public:
    MTypeId(unsigned id = 0) : m_id(id) {}

    unsigned id() const { return m_id; }
    bool operator==(const MTypeId& other) const = default;

private:
    unsigned m_id = 0;
};
