#pragma once

#include <maya/MPoint.h>

/// The smallest box along the axes that holds some points. Both corners of an empty one are the origin.
class MBoundingBox
{
public:
    MPoint min() const { return m_min; }
    MPoint max() const { return m_max; }
    void expand(const MPoint& point);
    void expand(const MBoundingBox& box);
    void transformUsing(const MMatrix& matrix);

private:
    MPoint m_min;
    MPoint m_max;
    bool m_empty = true;
};
