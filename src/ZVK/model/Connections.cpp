// The CONNECTIONS block, which follows a text chunk's EXTRA_ATTRIBUTES block.

#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/model/Model.h>

namespace ZVK
{
namespace
{

// The far end of a connection. The id 0 stands for no node: an entry without an input has it, and
// so has a plug whose node has left the model.
struct Plug
{
    /// An id and a name.
    static constexpr u32 kLeastBytes = 6;
    static constexpr u32 kLeastTokens = 2;

    u32 nodeId = 0;
    std::string name;

    void Fields(ZFieldIO& io) { io.Format("% %", nodeId, name); }
};

/// The connections of one element of one attribute: what follows the word ATTR.
struct Entry
{
    std::string attribute;
    u32 element = 0;
    Plug input;
    ZArray<Plug> outputs;

    // Serves both directions. The input's id has to move before the test on it, since a reader
    // learns only then whether a name follows; for the id 0 there is none.
    void Fields(ZFieldIO& io)
    {
        io.Format(" % %\n\t\t{\n\t\t\tinput %", attribute, element, input.nodeId);
        if (input.nodeId != 0)
            io.Format(" %", input.name);
        io.Format("\n\t\t\toutput %\n", SizeOf(outputs));
        io.Each("\t\t\t\t%\n", outputs);
        io.Format("\t\t}\n");
    }
};

/// In element order. A node that the model no longer has is written as 0.
void AppendEntries(ZArray<Entry>& entries, const ZAttributeValue& attribute, const ZModel& model)
{
    const auto plugOf = [&model](const ZConnection& connection) {
        return Plug{model.HasNode(connection.nodeId) ? connection.nodeId : 0, connection.plug};
    };

    // The map merges inputs and outputs that share an element, and sorts by element. An input on 2
    // with outputs on 0 and 2 gives two entries: 0 with the input id 0, and 2 with both ends.
    std::map<u32, Entry> byElement;
    for (const ZConnection& input : attribute.GetInputs())
        byElement.try_emplace(input.element, Entry{{}, 0, plugOf(input), {}});
    for (const ZConnection& output : attribute.GetOutputs())
        byElement[output.element].outputs.Append(plugOf(output));

    // Name and element were left blank above and are filled in here. Elements past the attribute's
    // present size are dropped.
    for (auto& [element, entry] : byElement)
        if (element < attribute.GetNumElements())
            entries.Append({attribute.GetName(), element, std::move(entry.input), std::move(entry.outputs)});
}

/// An entry goes to the first attribute of its name, and is passed over when there is none.
void ApplyEntries(const ZArray<Entry>& entries, const ZExtraAttributes& attributes)
{
    // Keys and pointers refer into `entries`, which must stay unchanged while the map lives.
    std::map<std::string_view, ZArray<const Entry*>> byAttribute;
    for (const Entry& entry : entries)
        byAttribute[entry.attribute].Append(&entry);

    for (u32 i = 0; i < attributes.Size() && !byAttribute.empty(); ++i)
    {
        // Extracting takes the name out of the map, so a later attribute of the same name finds
        // nothing, and the loop can stop once the map is empty.
        const auto own = byAttribute.extract(attributes[i].GetName());
        if (!own)
            continue;
        ZArray<ZConnection> inputs;
        for (const Entry* entry : own.mapped())
        {
            if (entry->input.nodeId != 0)
                inputs.Append({entry->input.nodeId, entry->element, entry->input.name});
            for (const Plug& output : entry->outputs)
                attributes[i].ConnectOutput(output.nodeId, true, entry->element, output.name);
        }
        attributes[i].ConnectInputs(std::move(inputs));
    }
}

} // namespace

void ZBase::WriteConnections(ZTextWriter& out) const
{
    // Gathered before anything is written, so that a node without connections gets no block at
    // all.
    ZArray<Entry> entries;
    for (u32 i = 0; m_extraAttributes && i < m_extraAttributes->Size(); ++i)
        AppendEntries(entries, (*m_extraAttributes)[i], *m_model);
    if (entries.Empty())
        return;

    ZFieldIO io(out);
    io.Format("\tCONNECTIONS\n\t{\n");
    io.Each("\t\tATTR%", entries);
    io.Format("\t}\n");
}

bool ZBase::ReadConnections(ZTextReader& in)
{
    if (!in.Expect("{"))
        return false;

    ZArray<Entry> entries;
    std::string token;
    // The token that ends the loop decides the result. After a broken entry it is still "ATTR",
    // which gives false, yet the entries read before it are applied.
    while ((token = in.ReadToken()) == "ATTR")
    {
        Entry entry;
        if (!Transfer({in, kFormatVersion}, entry))
            break;
        entries.Append(std::move(entry));
    }
    if (m_extraAttributes)
        ApplyEntries(entries, *m_extraAttributes);
    return token == "}";
}

} // namespace ZVK
