#include <host/Points.h>

#include <algorithm>

namespace host
{

namespace
{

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
    if (const auto* targets = shape.Find<std::vector<BlendOffsets>>())
        for (const BlendOffsets& target : *targets)
            Blend(points, target);
    return points;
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
