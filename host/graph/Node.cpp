#include <host/Scene.h>

#include <charconv>
#include <stdexcept>

namespace host
{
namespace
{

/// The plug of an attribute that lies anywhere below a compound; null when it does not.
Plug* PlugWithin(Plug& compound, const Attribute& attribute)
{
    if (!attribute.parent)
        return nullptr;
    Plug* parent = attribute.parent == &compound.GetAttribute() ? &compound : PlugWithin(compound, *attribute.parent);
    return parent ? &parent->Child(attribute.position) : nullptr;
}

/// The element that a text such as "[2]" names.
Plug* Subscript(Plug& array, std::string_view text)
{
    int index = Plug::kNoIndex;
    const char* end = text.data() + text.size();
    const char* rest = std::from_chars(text.data() + 1, end, index).ptr;
    return array.IsArray() && index >= 0 && std::string_view(rest, end) == "]" ? &array.Element(index) : nullptr;
}

} // namespace

Node::Node(std::shared_ptr<const NodeType> type, std::string name) : m_type(std::move(type)), m_name(std::move(name)) {}

bool Node::Is(MFn::Type kind) const
{
    return kind < MFn::kLast && m_type->kinds[kind];
}

Node& Node::Add(const AttributeDef& attribute)
{
    if (!m_ownAttributes)
        m_ownAttributes = std::make_unique<AttributeList>(m_type->attributes);
    m_ownAttributes->Add(attribute, true);
    return *this;
}

Plug* Node::FindPlug(std::string_view path)
{
    Plug* plug = nullptr;
    do
    {
        const std::string_view step = path.substr(0, path.find('.'));
        path.remove_prefix(std::min(path.size(), step.size() + 1));

        const std::size_t bracket = step.find('[');
        const Attribute* attribute = Attributes().Find(step.substr(0, bracket));
        if (!attribute)
            return nullptr;
        plug = plug ? PlugWithin(*plug, *attribute) : &PlugOf(*attribute);
        if (plug && bracket != std::string_view::npos)
            plug = Subscript(*plug, step.substr(bracket));
    } while (plug && !path.empty());
    return plug;
}

Plug& Node::operator[](std::string_view path)
{
    Plug* plug = FindPlug(path);
    if (!plug)
        throw std::invalid_argument(m_name + " has no plug " + std::string(path));
    return *plug;
}

Plug& Node::PlugOf(const Attribute& attribute)
{
    if (attribute.parent)
        return PlugOf(*attribute.parent).Child(attribute.position);

    if (attribute.position >= m_plugs.size())
        m_plugs.resize(attribute.position + 1);
    std::unique_ptr<Plug>& plug = m_plugs[attribute.position];
    if (!plug)
        plug = std::make_unique<Plug>(*this, attribute, nullptr, attribute.def.isArray, Plug::kNoIndex);
    return *plug;
}

const Attribute& Node::AttributeNamed(std::string_view name) const
{
    const Attribute* attribute = Attributes().Find(name);
    if (!attribute)
        throw std::invalid_argument(m_name + " has no attribute " + std::string(name));
    return *attribute;
}

/// Most attributes keep their start value, which can be read without making a plug.
bool Node::IsUntouched(const Attribute& attribute) const
{
    if (attribute.def.compute)
        return false;
    if (attribute.parent)
        return IsUntouched(*attribute.parent);
    return attribute.position >= m_plugs.size() || !m_plugs[attribute.position];
}

double Node::Number(std::string_view name)
{
    const Attribute& attribute = AttributeNamed(name);
    return IsUntouched(attribute) ? attribute.def.start : PlugOf(attribute).Number();
}

MVector Node::Vector(std::string_view name)
{
    const Attribute& attribute = AttributeNamed(name);
    if (!IsUntouched(attribute))
        return PlugOf(attribute).Vector();
    const std::vector<AttributeDef>& children = attribute.def.children;
    return {children.at(0).start, children.at(1).start, children.at(2).start};
}

Node& Node::Set(std::string_view path, std::initializer_list<double> numbers)
{
    (*this)[path].Set(numbers);
    return *this;
}

// The hierarchy holds every step from a parent to its child, so no step is checked again.

MDagPath Node::Path() const
{
    // Counted up through first parents, then filled in from the end: a deep hierarchy costs its depth.
    const auto above = [](const Node* node) { return node->m_parents.empty() ? nullptr : node->m_parents.front(); };
    std::size_t depth = 0;
    for (const Node* node = this; node && node->Is(MFn::kDagNode); node = above(node))
        ++depth;
    MDagPath path;
    path.m_nodes.resize(depth);
    path.m_alongFirstParents = depth;
    const Node* node = this;
    for (std::size_t place = depth; place > 0; node = above(node))
        path.m_nodes[--place] = *node;
    return path;
}

std::vector<MDagPath> Node::Paths() const
{
    // Below the lowest node with several parents the paths go on alike, so only that node's parents branch them.
    std::vector<const Node*> below;
    const Node* node = this;
    for (; node->m_parents.size() == 1; node = node->m_parents.front())
        below.push_back(node);
    if (node->m_parents.empty())
        return Is(MFn::kDagNode) ? std::vector{Path()} : std::vector<MDagPath>();

    std::vector<MDagPath> paths;
    for (const Node* parent : node->m_parents)
        for (MDagPath& path : parent->Paths())
        {
            MDagPath& extended = paths.emplace_back(std::move(path));
            extended.Append(*node, parent == node->m_parents.front());
            for (auto step = below.rbegin(); step != below.rend(); ++step)
                extended.Append(**step, true);
        }
    return paths;
}

void Node::NoteChange()
{
    CurrentScene().NoteChange();
}

/// Drops every pointer to another node, and what was evaluated within the scene, since a handle may keep this one
/// alive beyond its scene.
void Node::Isolate()
{
    for (Plug* plug : m_connectedPlugs)
    {
        plug->m_source = nullptr;
        plug->m_destinations.clear();
    }
    m_connectedPlugs.clear();
    for (const std::unique_ptr<Plug>& plug : m_plugs)
        if (plug)
            plug->Forget();
    m_parents.clear();
    m_children.clear();
    m_store = {};
}

Node* NodeOf(const MObject& handle)
{
    return handle.hasFn(MFn::kDependencyNode) ? static_cast<Node*>(Object::Of(handle)) : nullptr;
}

} // namespace host
