#pragma once

#include <host/Attribute.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>

#include <initializer_list>

namespace host
{

class Node;

/// The value and the connections of one attribute of one node. It lives as long as the node.
/// Misuse, such as a number for a string, throws `std::invalid_argument`.
class Plug
{
public:
    static constexpr int kNoIndex = -1;

    Plug(Node& node, const Attribute& attribute, Plug* parent, bool isArray, int index);
    Plug(const Plug&) = delete;
    Plug& operator=(const Plug&) = delete;

    Node& GetNode() const { return m_node; }
    const Attribute& GetAttribute() const { return m_attribute; }
    /// The compound of a child, the array of an element.
    Plug* Parent() const { return m_parent; }
    /// An element's logical index.
    int Index() const { return m_index; }
    bool IsArray() const { return m_isArray; }
    std::string Name(bool longNames = true, bool fullPath = false) const;

    std::size_t ChildCount() const { return m_attribute.children.size(); }
    Plug& Child(std::size_t position);
    /// The child of that long or short name.
    Plug& operator[](std::string_view name);
    /// By logical index. An element comes to exist when it, or a child of it, is set or connected.
    Plug& Element(int index);
    /// Those that exist, by rising logical index.
    const std::vector<Plug*>& Elements() const { return m_existing; }
    const std::vector<Plug*>& ConnectedElements() const { return m_connected; }

    /// These follow connections, at the current time. An evaluated value is kept until the scene's revision changes.
    Value Get() { return Evaluated(); }
    double Number() { return Evaluated().number; }
    MVector Vector();
    std::string String();
    MMatrix Matrix();
    /// How many values all plugs have computed so far, for tests of what the graph keeps.
    static unsigned long long Computations();

    /// A value set on a driven plug holds until the time is next set.
    void Set(double number);
    /// The children of a compound, or the elements of an array from 0 on.
    void Set(std::initializer_list<double> numbers);
    void Set(const MVector& vector) { Set({vector.x, vector.y, vector.z}); }
    void Set(std::string_view text);
    void Set(const MMatrix& matrix);
    void Set(const MObject& data);

    Plug* Source() const { return m_source; }
    /// Null without a source.
    Node* SourceNode() const { return m_source ? &m_source->m_node : nullptr; }
    const std::vector<Plug*>& Destinations() const { return m_destinations; }
    bool IsConnected() const { return m_source || !m_destinations.empty(); }

    friend void Connect(Plug& source, Plug& destination);
    friend void Disconnect(Plug& destination);

private:
    friend class Node;
    using Entry = std::pair<int, std::unique_ptr<Plug>>;

    Plug& Below(int key, const Attribute& attribute, bool isArray, int index);
    Plug* Driver();
    /// The value of a plug that nothing drives or computes is its own, which costs no evaluation.
    const Value& Evaluated() { return m_isDriven || m_attribute.def.compute ? Evaluate() : m_value; }
    const Value& Evaluate();
    /// Drops what this plug and those below it have evaluated.
    void Forget();
    void NoteDriven(bool isDrivenAbove);
    void Hold(Value value);
    bool HasConnectionWithin() const;
    void MarkConnected();
    void MarkDisconnected();
    void Enlist(std::vector<Plug*> Plug::*list);

    Node& m_node;
    const Attribute& m_attribute;
    Plug* m_parent = nullptr;
    Plug* m_source = nullptr;
    int m_index = kNoIndex;
    bool m_isArray = false;
    bool m_isEvaluating = false;
    bool m_isDriven = false; ///< whether this plug or one above it has a source: without one, it has no driver
    Value m_value;
    unsigned long long m_heldAt = 0; ///< the scene's `TimeRevision` when the value was set
    Value m_evaluated;
    unsigned long long m_evaluatedAt = 0; ///< the scene's `Revision` at which `m_evaluated` holds; 0 for none

    std::vector<Entry> m_below; ///< in ascending key: children by position, or elements by logical index
    std::vector<Plug*> m_existing;
    std::vector<Plug*> m_connected;
    std::vector<Plug*> m_destinations;
};

/// Throws `std::invalid_argument` when the destination already has a source.
void Connect(Plug& source, Plug& destination);
/// Takes away the source, if there is one.
void Disconnect(Plug& destination);

} // namespace host
