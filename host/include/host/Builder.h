#pragma once

// Builds the current scene, for tests, the sample and the benchmark:
//
//     Node& hip = AddJoint("hip").Set("translate", {0, 9, 0}).Set("rotate", Degrees(0, 30, 0));
//     Node& knee = AddJoint("knee", &hip).Add(attr::String("side")).Set("side", "left");
//     Animate(knee["rotateX"], {{1, 0}, {24, Degrees(90)}});
//     Connect(hip["visibility"], knee["visibility"]);
//
// A mistake, such as an unknown type or attribute, throws `std::invalid_argument`.

#include <host/Curve.h>
#include <host/Failure.h>
#include <host/Messages.h>
#include <host/Points.h>
#include <host/Scene.h>
#include <host/Transforms.h>

#include <numbers>
#include <optional>

namespace host
{

/// The angle in radians, as plugs hold it.
constexpr double Degrees(double angle)
{
    return angle * std::numbers::pi / 180.0;
}

inline MVector Degrees(double x, double y, double z)
{
    return {Degrees(x), Degrees(y), Degrees(z)};
}

/// A node of any type. A shape needs a parent.
Node& AddNode(const std::string& type, const std::string& name, Node* parent = nullptr);
Node& AddTransform(const std::string& name, Node* parent = nullptr);
/// Below another joint, it compensates for that joint's scale.
Node& AddJoint(const std::string& name, Node* parent = nullptr);
/// A transform of that name and, below it, the shape "<name>Shape", which is returned.
Node& AddShape(const std::string& type, const std::string& name, Node* parent = nullptr);
/// Shows a DAG node under one more parent.
void AddInstance(Node& node, Node& parent);

/// The node that a name or a path names.
Node& GetNode(const std::string& name);
/// A DAG node's first parent.
Node& ParentOf(const Node& node);
/// The element of an array that follows the last that exists.
Plug& NextElement(Plug& array);

/// A constraint of that type below the transform that it constrains. It is described, not solved.
Node& AddConstraint(const std::string& type, const std::string& name, Node& constrained);
/// Adds a transform, or a shape for the constraints that follow one, at the given or the next logical index.
/// The weight lives in the dynamic attribute "<target>W<index>", whose plug is returned.
Plug& AddTarget(Node& constraint, Node& target, double weight = 1.0, std::optional<int> index = {});

/// Makes the deformer the last in the shape's chain, or the first, and returns the index of its "input" and
/// "outputGeometry".
int Deform(Node& deformer, Node& shape, bool isFirst = false);

struct Keyframe
{
    double frame = 0.0;
    double value = 0.0;
    /// Per frame, on both sides of the key. Without one, each side runs straight to its neighbour, as Maya's linear
    /// tangents do, and the two sides differ where the pieces do.
    std::optional<double> slope = {};
};

/// Drives a plug by a new curve over time, and returns the curve's node. The keys come in the order of their frames.
/// A switch or an enumeration changes in steps.
Node& Animate(Plug& plug, const std::vector<Keyframe>& keys);
/// As `Animate`, with the driver's value in the place of the frame.
Node& Drive(Plug& plug, Plug& driver, const std::vector<Keyframe>& keys);

/// These count in the scene's time unit.
void SetFrame(double frame);
void SetTimeRange(double first, double last);

/// Replaces the selection.
void Select(const std::vector<MObject>& nodes);

} // namespace host
