/*
 * Moves an animation take to and from a file as a tree: take, animated nodes, attributes, streams.
 * One `Fields` method at each level serves reading and writing, text and binary, and hands the
 * same `io` down to the next level. Counts go ahead of the records they count, and the range ahead
 * of both. Children hold plain pointers to their parents, whereas the animated node is looked up
 * in the model by id at each use. An attribute is bound to that node before its streams are read.
 */
#include <ZVK/nodes/animation/AnimationTake.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Model.h>

#include <cmath>

namespace ZVK
{
namespace
{

/// The exporter's names for two properties.
constexpr std::pair<std::string_view, const char*> kOtherNames[] = {
    {"particle_color", "particle_colour"},
    {"wire_dropoff", "wire_dropoff_distance"},
};

constexpr std::pair<u32, u32> kKindOfPropertyType[] = {
    {kPropertyVector3, kValueVector},        {kPropertyColour, kValueColour},
    {kPropertyQuaternion, kValueRotation},   {kPropertyMatrix, kValueMatrix},
    {kPropertyFloatArray, kValueFloatArray}, {kPropertyVector3Array, kValueVectorArray},
};

// The other names are tried when the node itself does not know the name. The result stays 0 if
// neither lookup finds a property, and `Bind` may then treat the name as an extra attribute.
u32 FindPropertyId(const ZBase& node, const std::string& name)
{
    const u32 id = node.GetPropertyId(name);
    for (const auto& [otherName, property] : kOtherNames)
        if (id == 0 && name == otherName)
            return node.GetPropertyId(property);
    return id;
}

u32 KindOfType(u32 propertyType)
{
    for (const auto& [type, kind] : kKindOfPropertyType)
        if (type == propertyType)
            return kind;
    return kValueNumber;
}

// Rotation is not among the candidates, so an attribute without a property is never taken for a
// quaternion. A width that fits none of them counts as a plain number.
u32 KindOfWidth(u32 numFloats)
{
    for (const u32 kind : {kValuePair, kValueVector, kValueColour, kValueMatrix})
        if (FloatsPerSample(kind) == numFloats)
            return kind;
    return kValueNumber;
}

u32 CountSamples(float start, float end)
{
    // Both ends get a sample, and a part of a frame counts as a whole one: 0 to 30 gives 31, and 0
    // to 30.5 gives 32. A range of -5 frames comes to -4 and so to 0, as does NaN, which fails the
    // comparison. The upper limit keeps the conversion to `u32` defined.
    const double count = std::ceil(double{end - start}) + 1;
    return count > 0 ? static_cast<u32>(std::min<double>(count, std::numeric_limits<u32>::max())) : 0;
}

/// A take that animates a node which its file lacks would not load.
bool CanBeReadBack(const ZAnimNode& animNode, const ZFieldIO& io)
{
    // Reading looks for the node in `ZAnimAttr::Bind`, so a record without attributes loads even
    // if its node is gone.
    if (animNode.GetAttributes().Empty())
        return true;
    const ZBase* const node = animNode.GetNode();
    // Text asks for more than binary does: an id other than 0 and a name that is not empty.
    return node && node->GetModel()->IsSaved(*node) && (io.IsBinary() || (node->GetId() != 0 && *node->GetName()));
}

// Each record is made with its owner and stored before its fields are read, so a failure can leave
// a partly read one at the end. The check of `io` stops the loop there, however large the count.
// Holding records by pointer keeps their addresses fixed as the array grows, which the children's
// pointers to their parents need.
template <class Record, class Owner>
void ReadRecords(ZFieldIO& io, ZArray<std::unique_ptr<Record>>& records, u32 count, Owner* owner)
{
    records.Clear();
    while (records.Size() < count && io.IsGood())
        io.Values(*records.Append(std::make_unique<Record>(owner)));
}

} // namespace

ZBase* ZAnimAttr::GetNode() const
{
    return m_animNode->GetNode();
}

ZAttributeValue* ZAnimAttr::GetExtraAttribute() const
{
    const ZBase* const node = GetNode();
    return node && !m_isProperty ? node->FindExtraAttribute(m_name) : nullptr;
}

void ZAnimAttr::Fields(ZFieldIO& io)
{
    // When writing, this is the number of streams held. When reading, the file's count replaces it
    // and sets how far the loop below runs.
    u32 numStreams = m_streams.Size();
    const Count streams{numStreams, ZAnimStream::kLeastBytes, ZAnimStream::kLeastTokens};
    if (io.IsBinary())
        io.Values(m_propertyId, m_elementsPerSample, streams);
    else
        io.Format("\t\tATTR %\n\t\t{\n\t\t\tnum_streams %\n\t\t\telements_per_sample %\n", m_name, streams,
                  m_elementsPerSample);

    if (io.IsWriting())
    {
        for (const auto& stream : m_streams)
            stream->WriteWhole(io);
    }
    else if (io.IsGood())
    {
        // Binding comes first because it settles the kind and the property that a stream can ask
        // its attribute for. If it fails, the loop below reads no stream.
        Bind(io);
        // An unknown stream type yields null and a failed `io`, so nothing is appended and the
        // loop ends.
        while (m_streams.Size() < numStreams && io.IsGood())
            if (std::unique_ptr<ZAnimStream> stream = ZAnimStream::ReadWhole(io, this))
                m_streams.Append(std::move(stream));
    }
    io.Format("\t\t}\n");
}

/// Finds the property by what the form has of it.
void ZAnimAttr::Bind(ZFieldIO& io)
{
    const ZBase* const node = GetNode();
    if (!node)
        return io.Fail("Animation take \"" + std::string(m_animNode->GetTake().GetName()) + "\" animates id " +
                       NumberToString(m_animNode->GetNodeId()) + ", which no node ahead of it has");

    // Text brings the name and needs the id, while the binary form brings the id and gets its name
    // below.
    if (io.IsText())
        m_propertyId = FindPropertyId(*node, m_name);
    const u32 type = node->GetPropertyType(m_propertyId);
    m_isProperty = type != kPropertyNone;
    m_kind = m_isProperty ? KindOfType(type) : KindOfWidth(m_elementsPerSample);
    if (!m_isProperty)
        return;
    // For text this replaces the file's spelling with the property's own, so an alias from
    // `kOtherNames` is not kept.
    m_name = node->GetPropertyName(m_propertyId);

    // A caller sizes what a stream evaluates into by the property's kind; arrays alone take their width from the file.
    const u32 width = FloatsPerSample(m_kind);
    // Relies on the order of `ZValueKind`: kinds of fixed width stand before `kValueFloatArray`,
    // and the two array kinds are exempt from the check.
    if (m_kind < kValueFloatArray && m_elementsPerSample != width)
        io.Fail("Animation take \"" + std::string(m_animNode->GetTake().GetName()) + "\" gives " +
                NumberToString(m_elementsPerSample) + " elements per sample to property \"" + m_name + "\" of id " +
                NumberToString(m_animNode->GetNodeId()) + ", which has " + NumberToString(width));
}

ZBase* ZAnimNode::GetNode() const
{
    return m_take->GetModel()->FindNode(m_nodeId);
}

void ZAnimNode::Fields(ZFieldIO& io)
{
    u32 numAttributes = m_attributes.Size();
    io.Format("\tANIM_NODE %\n\t{\n", m_nodeId);
    io.Format("\t\tnum_animated_attrs %\n", Count{numAttributes, ZAnimAttr::kLeastBytes, ZAnimAttr::kLeastTokens});
    io.Format("\t\tnum_animated_attrs_user %\n", m_numUserAttributes);
    if (io.IsReading())
        ReadRecords(io, m_attributes, numAttributes, this);
    else
        for (const auto& attribute : m_attributes)
            io.Values(*attribute);
    io.Format("\t}\n");
}

bool ZAnimationTake::NodeDeath(u32 id)
{
    auto& nodes = m_animation.nodes;
    nodes.RemoveAt(static_cast<u32>(std::ranges::find(nodes, id, &ZAnimNode::GetNodeId) - nodes.begin()));
    return ZBase::NodeDeath(id);
}

void ZAnimationTake::Fields(ZFieldIO& io)
{
    // Chosen before anything is written, so that the count in the file matches the records that
    // follow. Those left out stay in the take.
    ZArray<ZAnimNode*> written;
    for (const auto& animNode : m_animation.nodes)
        if (CanBeReadBack(*animNode, io))
            written.Append(animNode.get());
    u32 numNodes = written.Size();
    u32 numEventTracks = 0;

    ZBase::Fields(io);
    io.Field("start_time", m_startTime);
    io.Field("end_time", m_endTime);
    io.Field("fps", m_framesPerSecond);
    io.Field("current_time", m_currentTime);
    io.Field("num_animated_nodes", Count{numNodes, ZAnimNode::kLeastBytes, ZAnimNode::kLeastTokens});
    io.Field("num_event_tracks", numEventTracks);
    if (io.IsReading())
    {
        // Needs the range just read, and must precede the records, since a sampled stream among
        // them may put its own count in place of this one.
        m_animation.sampleCount = CountSamples(m_startTime, m_endTime);
        ReadRecords(io, m_animation.nodes, numNodes, this);
    }
    else
    {
        for (ZAnimNode* animNode : written)
            io.Values(*animNode);
    }
}

} // namespace ZVK
