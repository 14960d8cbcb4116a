/*
 * Builds scenes in code: it adds nodes to the current scene, wires them together and sets time and
 * selection. AddNode is the base for the other node makers, which add the parents and connections
 * their kind needs. Animate and Drive share AddCurve and differ in the type prefix and in what
 * feeds the curve's input. Requests that cannot be met, such as a curve on an array plug, throw
 * std::invalid_argument.
 */
#include <host/Builder.h>

#include <stdexcept>

namespace host
{
namespace
{

/// The last letter of the name of the curve type that fits the attribute.
char CurveLetter(const Attribute& attribute)
{
    // The letter completes a type name: animCurveT with A for an angle gives animCurveTA. Plain
    // numbers, booleans and enums fall to U.
    switch (attribute.Kind())
    {
    case MFn::kDoubleAngleAttribute:
        return 'A';
    case MFn::kDoubleLinearAttribute:
        return 'L';
    case MFn::kTimeAttribute:
        return 'T';
    default:
        return 'U';
    }
}

Curve MakeCurve(const std::vector<Keyframe>& keys, bool isStepped)
{
    // The slope of the straight line from a key to the next; the end keys take that of their one piece.
    const auto slopeAfter = [&](std::size_t index) {
        if (keys.size() < 2 || isStepped)
            return 0.0;
        // Clamps the last key to the last piece; the test above keeps the unsigned subtraction
        // from wrapping.
        index = std::min(index, keys.size() - 2);
        return (keys[index + 1].value - keys[index].value) / (keys[index + 1].frame - keys[index].frame);
    };

    Curve curve;
    curve.isStepped = isStepped;
    curve.unit = MTime::uiUnit();
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const Keyframe& key = keys[i];
        // Frames must strictly rise; two equal ones would make slopeAfter divide by zero.
        if (i > 0 && key.frame <= keys[i - 1].frame)
            throw std::invalid_argument("the keys are not in the order of their frames");
        // The first slope is that of the piece before the key, the second that of the piece after;
        // a slope given with the key replaces both. For keys (0, 0), (10, 5) and (20, 25) the
        // pieces rise by 0.5 and 2 per frame, so the middle key gets 0.5 and 2, the first 0.5
        // twice and the last 2 twice.
        curve.keys.push_back({key.frame, key.value, key.slope.value_or(slopeAfter(i > 0 ? i - 1 : 0)),
                              key.slope.value_or(slopeAfter(i))});
    }
    return curve;
}

Node& AddCurve(const std::string& typePrefix, Plug& plug, const std::vector<Keyframe>& keys)
{
    const Attribute& attribute = plug.GetAttribute();
    if (!attribute.IsNumber() || plug.IsArray())
        throw std::invalid_argument("a curve cannot drive " + plug.Name());

    std::string name = plug.GetNode().Name() + "_" + attribute.def.name;
    // A taken name gets the node count as a suffix: with 12 nodes, ball_translateX becomes
    // ball_translateX12.
    if (CurrentScene().Find(name))
        name += std::to_string(CurrentScene().Nodes().size());

    Node& curve = AddNode(typePrefix + CurveLetter(attribute), name);
    // Enums and booleans have no values in between, so their curves are stepped.
    curve.Edit<Curve>() = MakeCurve(keys, attribute.Kind() == MFn::kEnumAttribute ||
                                              attribute.def.numericType == MFnNumericData::kBoolean);
    Connect(curve["output"], plug);
    return curve;
}

} // namespace

Node& AddNode(const std::string& type, const std::string& name, Node* parent)
{
    return CurrentScene().Create(type, name, parent);
}

Node& AddTransform(const std::string& name, Node* parent)
{
    return AddNode("transform", name, parent);
}

Node& AddJoint(const std::string& name, Node* parent)
{
    Node& joint = AddNode("joint", name, parent);
    // inverseScale lets a joint cancel the scale of the joint above it; under a parent of another
    // kind it stays unconnected.
    if (parent && parent->Is(MFn::kJoint))
        Connect((*parent)["scale"], joint["inverseScale"]);
    return joint;
}

Node& AddShape(const std::string& type, const std::string& name, Node* parent)
{
    // The transform takes the plain name. The shape is what is returned, so ParentOf gives the
    // transform.
    return AddNode(type, name + "Shape", &AddTransform(name, parent));
}

void AddInstance(Node& node, Node& parent)
{
    CurrentScene().AddParent(node, parent);
}

Node& GetNode(const std::string& name)
{
    Node* node = CurrentScene().Find(name);
    if (!node)
        throw std::invalid_argument("no single node is named " + name);
    return *node;
}

// An instanced node has several parents; this gives the first.
Node& ParentOf(const Node& node)
{
    if (node.Parents().empty())
        throw std::invalid_argument(node.Name() + " has no parent");
    return *node.Parents().front();
}

Plug& NextElement(Plug& array)
{
    // Goes by the last element's index, not by their number: after elements 0 and 3 the next is 4,
    // so gaps stay open.
    return array.Element(array.Elements().empty() ? 0 : array.Elements().back()->Index() + 1);
}

Node& AddConstraint(const std::string& type, const std::string& name, Node& constrained)
{
    Node& constraint = AddNode(type, name, &constrained);
    Connect(constrained["parentInverseMatrix[0]"], constraint["constraintParentInverseMatrix"]);
    return constraint;
}

Plug& AddTarget(Node& constraint, Node& target, double weight, std::optional<int> index)
{
    Plug& element = index ? constraint["target"].Element(*index) : NextElement(constraint["target"]);
    if (target.Is(MFn::kShape))
        Connect(target[target.Is(MFn::kMesh) ? "worldMesh[0]" : "worldSpace[0]"], element["targetGeometry"]);
    else
        Connect(target["parentMatrix[0]"], element["targetParentMatrix"]);

    // A target named ball at index 0 gives ballW0; the index keeps two entries of the same target
    // apart.
    const std::string name = target.Name() + "W" + std::to_string(element.Index());
    Plug& weightPlug = constraint.Add(attr::Double(name.c_str())).Set(name, weight)[name];
    Connect(weightPlug, element["targetWeight"]);
    return weightPlug;
}

// Puts a deformer into the shape's chain and returns the index that its input and output share for
// this shape. Normally it goes right before the shape; with isFirst it goes ahead of the deformers
// already there.
int Deform(Node& deformer, Node& shape, bool isFirst)
{
    const std::vector<Plug*> chain = ChainOutputs(shape);
    Plug& input = isFirst && !chain.empty() ? InputOf(*chain.back()) : GeometryInput(shape);
    Plug& output = NextElement(deformer["outputGeometry"]);
    // An input takes one source, so the old one moves to the deformer's input before the
    // deformer's output takes its place. Without an old source, the deformer's input is left
    // unconnected.
    if (Plug* earlier = input.Source())
    {
        Disconnect(input);
        Connect(*earlier, deformer["input"].Element(output.Index())["inputGeometry"]);
    }
    Connect(output, input);
    return output.Index();
}

Node& Animate(Plug& plug, const std::vector<Keyframe>& keys)
{
    return AddCurve("animCurveT", plug, keys);
}

Node& Drive(Plug& plug, Plug& driver, const std::vector<Keyframe>& keys)
{
    Node& curve = AddCurve("animCurveU", plug, keys);
    // This makes the curve follow the driver; Animate leaves the input unconnected, and the curve
    // then follows time.
    Connect(driver, curve["input"]);
    return curve;
}

void SetFrame(double frame)
{
    // Frames count in the current interface time unit, so a number means another moment once that
    // unit changes.
    CurrentScene().SetCurrentTime(MTime(frame, MTime::uiUnit()));
}

void SetTimeRange(double first, double last)
{
    CurrentScene().settings.minTime = MTime(first, MTime::uiUnit());
    CurrentScene().settings.maxTime = MTime(last, MTime::uiUnit());
}

void Select(const std::vector<MObject>& nodes)
{
    CurrentScene().selection.clear();
    for (const MObject& node : nodes)
        CurrentScene().selection.add(node);
}

} // namespace host
