#pragma once

#include <ZVK/model/PropertyAccessor.h>
#include <ZVK/model/TypeIds.h>

#include <memory>
#include <set>
#include <string>

namespace ZVK
{

class ZAttributeValue;
class ZExtraAttributes;
class ZFieldIO;
class ZFileIO;
class ZInheritedNode;
class ZModel;
class ZTextReader;
class ZTextWriter;

/// Hears of the end of the nodes that it was added to.
class ZNodeListener
{
public:
    virtual ~ZNodeListener() = default;
    virtual void OnNodeDestroyed() = 0;
};

class ZBaseInterface
{
public:
    virtual ~ZBaseInterface() = default;
};

/// The root of every node: its identity, its extra attributes and the framing of its chunk.
/// A node belongs to one model, and refers to other nodes only by id; 0 is none.
class ZBase : public ZBaseInterface
{
public:
    static constexpr u32 kType = TypeId::kBase;

    explicit ZBase(ZModel* model);
    ZBase(const ZBase&) = delete;
    ~ZBase() override;

    u32 GetId() const { return m_id; }
    /// `ZModel::MakeUniqueName` changes it.
    const char* GetName() const { return m_name.c_str(); }
    /// The same, with any NUL that it holds.
    const std::string& GetNameText() const { return m_name; }
    ZModel* GetModel() const { return m_model; }

    virtual u32 GetApiType() const { return kType; }
    /// The node itself when it is of that type or of one derived from it, else null. `NodeCast` is the typed form.
    virtual const ZBase* GetFn(u32 type) const { return type == kType ? this : nullptr; }
    ZBase* GetFn(u32 type) { return GetFnConst(type) ? this : nullptr; }
    const ZBase* GetFnConst(u32 type) const { return GetFn(type); }
    u32 CallGetApiType() const { return GetApiType(); }

    /// Whether this node's model holds the other.
    bool IsValidNode(const ZBase* node) const;
    bool IsValidNode(u32 id) const;
    /// Whether this node's model holds each of the nodes that is not null.
    template <class Nodes>
    bool HoldsAllOf(const Nodes& nodes) const
    {
        for (const ZBase* node : nodes)
            if (node && !IsValidNode(node))
                return false;
        return true;
    }

    /// Null while the node has none.
    ZExtraAttributes* GetExtraAttributes() const { return m_extraAttributes.get(); }
    /// Gives the node an empty list in place of any that it had.
    ZExtraAttributes& ResetExtraAttributes();
    ZAttributeValue* FindExtraAttribute(const std::string& name) const;

    /// The INHERITED_NODE declaration that the node was read as and is written as, or null.
    const ZInheritedNode* GetInheritedType() const { return m_inheritedType; }
    void SetInheritedType(const ZInheritedNode* declaration) { m_inheritedType = declaration; }

    /// A listener that ends before the node must be removed first.
    void AddListener(ZNodeListener* listener) { m_listeners.Append(listener); }
    void RemoveListener(ZNodeListener* listener) { m_listeners.RemoveFirst(listener); }

    virtual const ZPropertyAccessor* GetPropertyAccessor() const { return &ZRootPropertyAccessor; }
    std::string GetPropertyName(u32 id) const { return GetPropertyAccessor()->GetPropertyName(id); }
    u32 GetPropertyType(u32 id) const { return GetPropertyAccessor()->GetPropertyType(id); }
    u32 GetPropertyId(const std::string& name) const { return GetPropertyAccessor()->GetPropertyId(name); }
    bool GetFloatArrayProperty(u32 id, ZArray<float>* out) const;

    /// A new node of the same model, by its copy policy; null for a type that the registry cannot create.
    ZBase* Clone() const;
    /// Takes the fields of another node of the same class.
    virtual void DoCopy(const ZBase& /*source*/) {}

    /// Adds the ids of the nodes that go when this one is deleted, by the model's deletion policy.
    virtual void PreDelete(std::set<u32>& /*ids*/) {}
    /// Drops what refers to a node that is being deleted. False when this one has lost its purpose with it.
    virtual bool NodeDeath(u32 id);
    /// Runs once the whole file is in.
    virtual void PostLoad() {}

    /// A whole text chunk. A reader has taken the keyword and the name already.
    bool WriteNode(ZTextWriter& out) const;
    bool ReadNode(ZTextReader& in);
    /// Writes nothing for a node without an id or a name.
    bool WriteChunkHeader(ZTextWriter& out) const;
    bool ReadChunkHeader(ZTextReader& in);
    virtual bool WriteChunk(ZTextWriter& out) const;
    virtual bool ReadChunk(ZTextReader& in);
    bool WriteChunkFooter(ZTextWriter& out) const;
    bool ReadChunkFooter(ZTextReader& in);
    void WriteConnections(ZTextWriter& out) const;
    bool ReadConnections(ZTextReader& in);

    bool DoChunkHeader(ZFileIO& file);
    /// The binary payload.
    virtual bool DoData(ZFileIO& file);
    /// Of the whole binary chunk, in bytes.
    virtual u32 GetDataSize() const;

protected:
    /// A copy keeps its own identity and extra attributes.
    ZBase& operator=(const ZBase&) { return *this; }

    /// The class's fields, after those of its base. Both readers, both writers and the size follow from it.
    virtual void Fields(ZFieldIO& io);

    /// Runs after `DoCopy` has assigned the members, for the links that the copy policy governs.
    virtual void CopyLinks(const ZBase& /*source*/) {}

    virtual std::string GetChunkKeyword() const;

    /// The model's node of that id, when it is of that class.
    template <class Node = ZBase>
    Node* Resolve(u32 id) const;

    /// The nodes of that class among the ids, in order.
    template <class Node = ZBase>
    ZArray<Node*> Resolve(const ZArray<u32>& ids) const;

    /// Stores the id of a node of this model and of that type, or 0 for null. Refuses any other node.
    bool Link(u32& id, const ZBase* node, u32 type) const;

private:
    friend class ZModel;

    ZBase* FindNode(u32 id) const;
    bool SavesExtraAttributes() const;

    u32 m_id = 0;
    std::string m_name;
    std::unique_ptr<ZExtraAttributes> m_extraAttributes;
    ZModel* m_model = nullptr;
    const ZInheritedNode* m_inheritedType = nullptr;
    ZArray<ZNodeListener*> m_listeners;
};

/// The node as that class; null for null and for a node of another class.
template <class Node>
Node* NodeCast(ZBase* node)
{
    return node ? static_cast<Node*>(node->GetFn(Node::kType)) : nullptr;
}

template <class Node>
const Node* NodeCast(const ZBase* node)
{
    return node ? static_cast<const Node*>(node->GetFn(Node::kType)) : nullptr;
}

/// 0 for null.
inline u32 IdOf(const ZBase* node)
{
    return node ? node->GetId() : 0;
}

template <class Node>
ZArray<u32> IdsOf(const ZArray<Node*>& nodes)
{
    ZArray<u32> ids;
    for (const ZBase* node : nodes)
        ids.Append(IdOf(node));
    return ids;
}

template <class Node>
Node* ZBase::Resolve(u32 id) const
{
    return NodeCast<Node>(FindNode(id));
}

template <class Node>
ZArray<Node*> ZBase::Resolve(const ZArray<u32>& ids) const
{
    ZArray<Node*> nodes;
    for (const u32 id : ids)
        if (Node* const node = Resolve<Node>(id))
            nodes.Append(node);
    return nodes;
}

/// What every node class derives through: it gives the class its type id, its cast and its copy.
template <class Self, class Parent, u32 Type>
class ZNode : public Parent
{
public:
    static constexpr u32 kType = Type;

    explicit ZNode(ZModel* model) : Parent(model) {}

    using ZBase::GetFn;
    u32 GetApiType() const override { return Type; }
    const ZBase* GetFn(u32 type) const override { return type == Type ? this : Parent::GetFn(type); }

    void DoCopy(const ZBase& source) override
    {
        const Self* const same = NodeCast<Self>(&source);
        if (!same || same == this)
            return;
        static_cast<Self&>(*this) = *same;
        this->CopyLinks(source);
    }
};

} // namespace ZVK
