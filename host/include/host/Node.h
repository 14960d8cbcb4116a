#pragma once

#include <host/NodeType.h>
#include <host/Plug.h>
#include <maya/MDagPath.h>

namespace host
{

/// A node of the dependency graph. It converts to an `MObject`.
class Node : public Object
{
public:
    Node(std::shared_ptr<const NodeType> type, std::string name);

    MFn::Type Kind() const override { return m_type->kind; }
    bool Is(MFn::Type kind) const override;
    const char* KindName() const override { return m_type->kindName; }
    const NodeType& Type() const { return *m_type; }
    /// With its namespaces: "hero:arm".
    const std::string& Name() const { return m_name; }

    const AttributeList& Attributes() const { return m_ownAttributes ? *m_ownAttributes : m_type->attributes; }
    /// Adds a dynamic attribute.
    Node& Add(const AttributeDef& attribute);

    /// By a path such as "tx" or "target[2].targetWeight"; null when there is none.
    Plug* FindPlug(std::string_view path);
    /// As `FindPlug`, but throws `std::invalid_argument`.
    Plug& operator[](std::string_view path);
    Plug& PlugOf(const Attribute& attribute);
    /// In the order of their first connection.
    const std::vector<Plug*>& ConnectedPlugs() const { return m_connectedPlugs; }

    /// The current value of an attribute, by name.
    double Number(std::string_view name);
    MVector Vector(std::string_view name);

    template <class T>
    Node& Set(std::string_view path, const T& value)
    {
        (*this)[path].Set(value);
        return *this;
    }
    Node& Set(std::string_view path, std::initializer_list<double> numbers);

    /// What no attribute holds (points, weights, keys) is stored by its C++ type. `Edit` makes it on first use.
    template <class T>
    T& Edit()
    {
        NoteChange();
        return m_store.Get<T>();
    }
    template <class T>
    const T* Find() const
    {
        return m_store.Find<T>();
    }
    /// For results kept from one call to the next, which change nothing in the scene.
    template <class T>
    T& Cache()
    {
        return m_store.Get<T>();
    }

    const std::vector<Node*>& Parents() const { return m_parents; }
    const std::vector<Node*>& Children() const { return m_children; }
    /// Through each node's first parent.
    MDagPath Path() const;
    /// By instance number.
    std::vector<MDagPath> Paths() const;

private:
    friend class Plug;
    friend class Scene;

    static void NoteChange();
    const Attribute& AttributeNamed(std::string_view name) const;
    bool IsUntouched(const Attribute& attribute) const;
    void Isolate();

    std::shared_ptr<const NodeType> m_type;
    std::string m_name;
    std::unique_ptr<AttributeList> m_ownAttributes; ///< the type's and the dynamic ones; null without dynamic ones
    std::vector<std::unique_ptr<Plug>> m_plugs;     ///< top-level plugs by position, made on first use
    std::vector<Plug*> m_connectedPlugs;
    std::vector<Node*> m_parents;
    std::vector<Node*> m_children;
    Store m_store;
};

/// Null when the object is not a node.
Node* NodeOf(const MObject& handle);

} // namespace host
