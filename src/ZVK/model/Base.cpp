/*
 * Gives nodes their links by id, their cloning and the frame of their chunk in both file forms. In
 * text a node is a header with name and id, then the class's fields, then a footer with the extra
 * attributes and connections. In binary `DoChunkHeader` goes first and `DoData` carries all the
 * rest, name and id included. Both forms meet in the virtual `Fields`, which serves reading,
 * writing and measuring alike.
 */
#include <ZVK/model/Base.h>

#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/model/InheritedNode.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/TypeRegistry.h>

namespace ZVK
{

ZBase::ZBase(ZModel* model) : m_model(model) {}

ZBase::~ZBase()
{
    m_extraAttributes.reset();
    // The list is moved out first, so a listener that removes itself during the call does not
    // change the array being walked.
    for (ZNodeListener* listener : std::exchange(m_listeners, {}))
        listener->OnNodeDestroyed();
}

bool ZBase::IsValidNode(const ZBase* node) const
{
    return m_model->ContainsNode(node);
}

bool ZBase::IsValidNode(u32 id) const
{
    return m_model->HasNode(id);
}

ZBase* ZBase::FindNode(u32 id) const
{
    return id != 0 ? m_model->FindNode(id) : nullptr;
}

bool ZBase::Link(u32& id, const ZBase* node, u32 type) const
{
    // `GetFn` is called only once the model is known to hold the node. A refusal leaves `id` as it
    // was, while null passes and stores 0.
    if (node && !(IsValidNode(node) && node->GetFn(type)))
        return false;
    id = IdOf(node);
    return true;
}

ZExtraAttributes& ZBase::ResetExtraAttributes()
{
    m_extraAttributes = std::make_unique<ZExtraAttributes>();
    return *m_extraAttributes;
}

ZAttributeValue* ZBase::FindExtraAttribute(const std::string& name) const
{
    return m_extraAttributes ? m_extraAttributes->Find(name) : nullptr;
}

bool ZBase::SavesExtraAttributes() const
{
    return m_extraAttributes && m_model->GetSaveFlags().Test(kSaveExtraAttributes);
}

bool ZBase::GetFloatArrayProperty(u32 id, ZArray<float>* out) const
{
    // Not the node found under this one's id: a file may give two nodes the same id.
    return GetPropertyAccessor()->GetProperty(IsValidNode(this) ? this : nullptr, id, out);
}

ZBase* ZBase::Clone() const
{
    ZBase* const clone = m_model->CreateNode(GetApiType());
    if (!clone)
        return nullptr;
    m_model->MakeUniqueName(m_name, clone);
    // Copied here because `DoCopy` leaves them out: the assignment of `ZBase` keeps the target's
    // own name, id and attributes.
    if (m_extraAttributes)
        clone->m_extraAttributes = std::make_unique<ZExtraAttributes>(*m_extraAttributes);
    clone->DoCopy(*this);
    return clone;
}

bool ZBase::NodeDeath(u32 id)
{
    if (m_extraAttributes)
        m_extraAttributes->NodeDeath(m_model, id);
    return true;
}

void ZBase::Fields(ZFieldIO& io)
{
    // In text these belong to the chunk's header and footer.
    ZFileIO* const file = io.GetFile();
    if (!file)
        return;

    io.Values(m_name, m_id);
    if (io.IsReading())
        SanitiseName(m_name);
    // A reader goes by the list that `DoChunkHeader` made when the header announced one. A writer
    // goes by the same test that set that header's flag, so flag and payload agree.
    if (io.IsReading() ? m_extraAttributes != nullptr : SavesExtraAttributes())
        if (io.IsGood() && !m_extraAttributes->DoData(*file, m_model))
            io.Fail();
}

std::string ZBase::GetChunkKeyword() const
{
    return GetChunkName(GetApiType());
}

bool ZBase::WriteNode(ZTextWriter& out) const
{
    return WriteChunkHeader(out) && WriteChunk(out) && WriteChunkFooter(out);
}

bool ZBase::ReadNode(ZTextReader& in)
{
    return ReadChunkHeader(in) && ReadChunk(in) && ReadChunkFooter(in);
}

bool ZBase::WriteChunkHeader(ZTextWriter& out) const
{
    if (m_id == 0 || m_name.empty())
        return false;
    // A node read under an inherited declaration goes back out under that declaration's header,
    // provided it has a text form.
    out.WriteWord(m_inheritedType && m_inheritedType->HasTextForm() ? m_inheritedType->GetHeader() : GetChunkKeyword());
    out << ' ';
    out.WriteWord(m_name);
    out << "\n{\n\tid " << m_id << '\n';
    return out.IsGood();
}

bool ZBase::ReadChunkHeader(ZTextReader& in)
{
    if (const std::string brace = in.ReadToken(); !brace.starts_with('{'))
    {
        GetLogger()->Logf(kLogError, "File IO error, malformed chunk header in chunk %s", brace.c_str());
        return false;
    }
    return in.ReadToken().starts_with("id") && (in >> m_id).IsGood();
}

bool ZBase::WriteChunk(ZTextWriter& out) const
{
    ZFieldIO io(out);
    // `Fields` is not const because it also serves readers; here it gets a writer.
    const_cast<ZBase*>(this)->Fields(io);
    return io.IsGood();
}

bool ZBase::ReadChunk(ZTextReader& in)
{
    ZFieldIO io(in, m_model->GetFileVersion());
    Fields(io);
    return io.IsGood();
}

bool ZBase::WriteChunkFooter(ZTextWriter& out) const
{
    if (SavesExtraAttributes())
    {
        m_extraAttributes->WriteChunk(out);
        // Has to follow the attributes: `ReadChunkFooter` takes up CONNECTIONS only when the node
        // already has a list to attach them to.
        WriteConnections(out);
    }
    out << "}\n";
    return out.IsGood();
}

bool ZBase::ReadChunkFooter(ZTextReader& in)
{
    std::string token = in.ReadToken();
    if (in.HasFailed() || token == "}")
        return in.IsGood();

    // Tokens that match no branch are passed over until one begins with a closing brace or the
    // input ends. A second EXTRA_ATTRIBUTES block replaces the first.
    do
    {
        if (token == "EXTRA_ATTRIBUTES")
            ResetExtraAttributes().ReadChunk(in);
        else if (token == "CONNECTIONS" && m_extraAttributes)
            ReadConnections(in);
        else if (token == "{" && in.PeekToken() == "id")
            in.Fail(); // The closing brace is missing, and the next node would be passed over.
        token = in.ReadToken();
    } while (in.IsGood() && !token.starts_with('}'));

    if (!in.IsGood())
        GetLogger()->Log(kLogError, in.HasFailed() ? "corrupt file" : "Unexpected end of file");
    return in.IsGood();
}

bool ZBase::DoChunkHeader(ZFileIO& file)
{
    ZChunkHeader header;
    if (file.IsWriting())
    {
        header.type = static_cast<u16>(m_inheritedType ? m_inheritedType->GetApiType() : GetApiType());
        header.hasExtraAttributes = SavesExtraAttributes();
        header.size = GetDataSize();
        // A size of 0 stands for a node that does not fit, and nothing of it has been written by
        // then.
        if (header.size == 0)
        {
            GetLogger()->Logf(kLogError, "Node \"%s\" is too large for the binary form", GetName());
            return false;
        }
    }
    if (!header.DoData(file))
        return false;
    // Must happen before `DoData`, whose `Fields` reads attributes only into a list that exists.
    if (file.IsReading() && header.hasExtraAttributes == 1)
        ResetExtraAttributes();
    return true;
}

bool ZBase::DoData(ZFileIO& file)
{
    ZFieldIO io(file, m_model->GetFileVersion());
    Fields(io);
    return io.IsGood();
}

u32 ZBase::GetDataSize() const
{
    // `DoData` is virtual, so the count includes what a derived class adds.
    return MeasureChunk([this](ZFileIO& counter) { const_cast<ZBase*>(this)->DoData(counter); });
}

} // namespace ZVK
