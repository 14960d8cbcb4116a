#include <host/Points.h>

#include <algorithm>

namespace host
{

namespace
{

const char* GeometryInputName(const Node& shape)
{
    return shape.Is(MFn::kMesh) ? "inMesh" : shape.Is(MFn::kLattice) ? "latticeInput" : "create";
}

void AddTweaks(Points& points, Node& tweak, int index, const Node& shape)
{
    const double envelope = tweak.Number("envelope");
    for (Plug* offset : TweakOffsets(tweak, index, shape).Elements())
        if (const auto point = static_cast<std::size_t>(offset->Index()); point < points.size())
            points[point] += offset->Vector() * envelope;
}

void AddChainTweaks(Points& points, Node& shape)
{
    for (const Plug* output : ChainOutputs(shape))
        if (Node& deformer = output->GetNode(); deformer.Is(MFn::kTweak))
            AddTweaks(points, deformer, output->Index(), shape);
}

void Blend(Points& points, const BlendOffsets& target)
{
    const double weight = target.weight->Number() * target.weight->GetNode().Number("envelope");
    for (std::size_t i = 0; i < std::min(points.size(), target.offsets.size()); ++i)
        points[i] = (points[i] - MPoint()) + target.offsets[i] * weight;
}

} // namespace

Points PointsOf(Node& shape)
{
    const Points* stored = shape.Find<Points>();
    Points points = stored ? *stored : Points();

    const bool isMesh = shape.Is(MFn::kMesh);
    if (const Plug* tweaks = shape.FindPlug(isMesh ? "pnts" : "controlPoints"))
        for (Plug* tweak : tweaks->Elements())
            if (const auto index = static_cast<std::size_t>(tweak->Index()); index < points.size())
                points[index] = tweak->Vector() + (isMesh ? points[index] - MPoint() : MVector());
    AddChainTweaks(points, shape);
    if (const auto* targets = shape.Find<std::vector<BlendOffsets>>())
        for (const BlendOffsets& target : *targets)
            Blend(points, target);
    return points;
}

Plug& GeometryInput(Node& shape)
{
    return shape[GeometryInputName(shape)];
}

std::vector<Plug*> ChainOutputs(Node& shape)
{
    std::vector<Plug*> chain;
    const Plug* input = shape.FindPlug(GeometryInputName(shape));
    for (Plug* link = input ? input->Source() : nullptr;
         link && link->GetAttribute().def.name == "outputGeometry" && std::ranges::count(chain, link) == 0;
         link = InputOf(*link).Source())
        chain.push_back(link);
    return chain;
}

Plug& InputOf(const Plug& output)
{
    return output.GetNode()["input"].Element(output.Index())["inputGeometry"];
}

Plug* OutputTo(Node& deformer, const Node& shape)
{
    for (Plug* output : deformer["outputGeometry"].ConnectedElements())
        if (DeformedShape(*output) == &shape)
            return output;
    return nullptr;
}

Plug& TweakOffsets(Node& tweak, int index, const Node& shape)
{
    const bool isMesh = shape.Is(MFn::kMesh);
    return tweak[isMesh ? "vlist" : "plist"].Element(index)[isMesh ? "vertex" : "controlPoints"];
}

Node* DeformedShape(Plug& output)
{
    std::vector<const Plug*> passed;
    for (Plug* link = &output; !link->Destinations().empty();)
    {
        const Plug& input = *link->Destinations().front();
        Node& next = input.GetNode();
        if (next.Is(MFn::kShape))
            return &next;
        if (input.GetAttribute().def.name != "inputGeometry" || std::count(passed.begin(), passed.end(), link) > 0)
            break;
        passed.push_back(link);
        link = &next["outputGeometry"].Element(input.Parent()->Index());
    }
    return nullptr;
}

} // namespace host
