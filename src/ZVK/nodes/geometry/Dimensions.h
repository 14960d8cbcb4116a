#pragma once

// The dimensions that simple shapes of different families share. Each adds its fields to those of a node class.

#include <ZVK/io/FieldIO.h>

namespace ZVK
{

/// The extent of a box along each axis.
template <class Parent>
class ZWithSizes : public Parent
{
public:
    using Parent::Parent;

    float GetXSize() const { return m_xSize; }
    void SetXSize(float size) { m_xSize = size; }
    float GetYSize() const { return m_ySize; }
    void SetYSize(float size) { m_ySize = size; }
    float GetZSize() const { return m_zSize; }
    void SetZSize(float size) { m_zSize = size; }

protected:
    void Fields(ZFieldIO& io) override
    {
        Parent::Fields(io);
        io.Field("x_size", m_xSize);
        io.Field("y_size", m_ySize);
        io.Field("z_size", m_zSize);
    }

private:
    float m_xSize = 1;
    float m_ySize = 1;
    float m_zSize = 1;
};

/// The dimensions of a cone. The angle is in radians.
template <class Parent>
class ZWithAngleAndCap : public Parent
{
public:
    using Parent::Parent;

    float GetAngle() const { return m_angle; }
    void SetAngle(float angle) { m_angle = angle; }
    float GetCap() const { return m_cap; }
    void SetCap(float cap) { m_cap = cap; }

protected:
    void Fields(ZFieldIO& io) override
    {
        Parent::Fields(io);
        io.Field("angle", m_angle);
        io.Field("cap", m_cap);
    }

private:
    float m_angle = 0.785398f;
    float m_cap = 1;
};

/// The radius of a round shape.
template <class Parent>
class ZWithRadius : public Parent
{
public:
    using Parent::Parent;

    float GetRadius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

protected:
    void Fields(ZFieldIO& io) override
    {
        Parent::Fields(io);
        io.Field("radius", m_radius);
    }

private:
    float m_radius = 1;
};

/// The length of a round shape along its axis.
template <class Parent>
class ZWithLength : public Parent
{
public:
    using Parent::Parent;

    float GetLength() const { return m_length; }
    void SetLength(float length) { m_length = length; }

protected:
    void Fields(ZFieldIO& io) override
    {
        Parent::Fields(io);
        io.Field("length", m_length);
    }

private:
    float m_length = 1;
};

} // namespace ZVK
