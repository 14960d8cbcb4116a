/*
 * Checks matrix inversion and the conversion of Euler angles to quaternions against results worked
 * out by hand. Matrix values are compared exactly or within a few float steps, quaternion
 * components within 1e-6.
 */
#include <ZVK/support/Maths.h>

#include <gmock/gmock.h>

#include <numbers>

namespace ZVK
{
namespace
{

using testing::FloatNear;
using testing::Pointwise;

TEST(Matrix, InvertsUnlessNearlySingular)
{
    const ZMatrix source{{0, 2, 0, 0, -4, 0, 0, 0, 0, 0, 1, 0, 8, 6, 3, 1}};
    EXPECT_EQ(source.Determinant(), 8);
    ZMatrix inverse;
    inverse.Inverse(source);
    const ZMatrix expected{{0, -0.25, 0, 0, 0.5, 0, 0, 0, 0, 0, 1, 0, -3, 2, -3, 1}};
    EXPECT_EQ(inverse, expected);

    // A determinant of 0.0004 counts as singular and leaves the target untouched, so the earlier
    // inverse must survive; 0.0005 is still inverted.
    inverse.Inverse(ZMatrix::Scaling({0.0004f, 1, 1}));
    EXPECT_EQ(inverse, expected);
    inverse.Inverse(ZMatrix::Scaling({0.0005f, 1, 1}));
    EXPECT_FLOAT_EQ(inverse(0, 0), 2000);
}

TEST(Quaternion, EulerOrderNamesTheHamiltonFactors)
{
    // Quarter turns are (1 + i), (1 + j) and (1 + k), each over the root of 2. Their products, multiplied out:
    constexpr float h = std::numbers::sqrt2_v<float> / 2;
    // For XYZ, (1 + i)(1 + j)(1 + k) = 2i + 2k, and dividing by 2 * sqrt(2) gives {h, 0, h, 0}.
    // The unknown order 9 yields the identity.
    const std::pair<u32, std::array<float, 4>> cases[] = {
        {kRotateXYZ, {h, 0, h, 0}}, {kRotateXZY, {0, 0, h, h}}, {kRotateYXZ, {h, 0, 0, h}}, {kRotateYZX, {h, h, 0, 0}},
        {kRotateZXY, {0, h, h, 0}}, {kRotateZYX, {0, h, 0, h}}, {9, {0, 0, 0, 1}},
    };
    constexpr float kQuarter = std::numbers::pi_v<float> / 2;
    for (const auto& [order, expected] : cases)
    {
        ZQuaternion q;
        EulerToQuaternion({kQuarter, kQuarter, kQuarter, order}, q);
        EXPECT_THAT((std::array{q.x, q.y, q.z, q.w}), Pointwise(FloatNear(1e-6f), expected)) << order;
    }
}

} // namespace
} // namespace ZVK
