/*
 * Holds a colour as four floats, opaque black by default, and compares it exactly, without a
 * tolerance.
 */
#pragma once

/// Red, green, blue and alpha.
class MColor
{
public:
    MColor() = default;
    MColor(float red, float green, float blue = 0.0F, float alpha = 1.0F) : r(red), g(green), b(blue), a(alpha) {}

    // No index is refused: 3 and everything above it reach alpha.
    float& operator[](unsigned index) { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }
    float operator[](unsigned index) const { return index == 0 ? r : index == 1 ? g : index == 2 ? b : a; }
    bool operator==(const MColor& other) const = default;

    float r = 0.0F;
    float g = 0.0F;
    float b = 0.0F;
    float a = 1.0F;
};
