#include <host/Scene.h>

#include <algorithm>
#include <stdexcept>

namespace host
{
namespace
{

/// How often an evaluation met a plug that was being evaluated already, and how many values were computed.
unsigned long long g_cutCycles = 0;
unsigned long long g_computations = 0;

void Expect(bool condition, const Plug& plug, const char* complaint)
{
    if (!condition)
        throw std::invalid_argument(plug.GetNode().Name() + "." + plug.Name() + " " + complaint);
}

} // namespace

Plug::Plug(Node& node, const Attribute& attribute, Plug* parent, bool isArray, int index)
    : m_node(node), m_attribute(attribute), m_parent(parent), m_index(index), m_isArray(isArray),
      m_isDriven(parent && parent->m_isDriven), m_value{attribute.def.start}
{
}

std::string Plug::Name(bool longNames, bool fullPath) const
{
    if (m_parent && m_parent->m_isArray)
        return m_parent->Name(longNames, fullPath) + "[" + std::to_string(m_index) + "]";

    // The short form names only those compounds above that are elements of an array.
    const Plug* above = m_parent;
    while (above && !fullPath && !(above->m_parent && above->m_parent->m_isArray))
        above = above->m_parent;
    const std::string& own = longNames ? m_attribute.def.name : m_attribute.def.shortName;
    return above ? above->Name(longNames, fullPath) + "." + own : own;
}

Plug& Plug::Below(int key, const Attribute& attribute, bool isArray, int index)
{
    auto place = std::ranges::lower_bound(m_below, key, {}, &Entry::first);
    if (place == m_below.end() || place->first != key)
        place = m_below.emplace(place, key, std::make_unique<Plug>(m_node, attribute, this, isArray, index));
    return *place->second;
}

Plug& Plug::Child(std::size_t position)
{
    Expect(position < ChildCount(), *this, "has too few children");
    if (m_isArray)
        return Element(kNoIndex).Child(position);
    const Attribute& child = *m_attribute.children[position];
    return Below(static_cast<int>(position), child, child.def.isArray, kNoIndex);
}

Plug& Plug::operator[](std::string_view name)
{
    const Attribute* child = m_node.Attributes().Find(name);
    Expect(child && child->parent == &m_attribute, *this, "has no such child");
    return Child(child->position);
}

Plug& Plug::Element(int index)
{
    Expect(m_isArray, *this, "is not an array");
    return Below(index, m_attribute, false, index);
}

/// The source, or the matching part of the source of a compound or an array above.
Plug* Plug::Driver()
{
    if (m_source || !m_parent)
        return m_source;
    Plug* whole = m_parent->Driver();
    if (!whole)
        return nullptr;
    if (m_parent->m_isArray)
        return whole->m_isArray ? &whole->Element(m_index) : nullptr;
    return m_attribute.position < whole->ChildCount() ? &whole->Child(m_attribute.position) : nullptr;
}

const Value& Plug::Evaluate()
{
    const Scene& scene = CurrentScene();
    if (m_evaluatedAt == scene.Revision())
        return m_evaluated;
    Plug* driver = Driver();
    const bool isStored = driver ? m_heldAt == scene.TimeRevision() : !m_attribute.def.compute;
    if (isStored)
        return m_value;
    if (m_isEvaluating)
    {
        ++g_cutCycles;
        return m_value;
    }

    const unsigned long long cutsBefore = g_cutCycles;
    m_isEvaluating = true;
    if (!driver)
        ++g_computations;
    m_evaluated = driver ? driver->Evaluated() : m_attribute.def.compute(*this);
    m_isEvaluating = false;
    m_evaluated.number = m_attribute.Fit(m_evaluated.number);
    // Within a cycle the value depends on where the evaluation began, so it is not kept.
    m_evaluatedAt = cutsBefore == g_cutCycles ? scene.Revision() : 0;
    return m_evaluated;
}

void Plug::Forget()
{
    m_evaluated = {};
    m_evaluatedAt = 0;
    for (const Entry& entry : m_below)
        entry.second->Forget();
}

void Plug::NoteDriven(bool isDrivenAbove)
{
    m_isDriven = isDrivenAbove || m_source;
    for (const Entry& entry : m_below)
        entry.second->NoteDriven(m_isDriven);
}

unsigned long long Plug::Computations()
{
    return g_computations;
}

MVector Plug::Vector()
{
    return {Child(0).Number(), Child(1).Number(), Child(2).Number()};
}

std::string Plug::String()
{
    const Value value = Get();
    const auto* text = DataOf<std::string>(value.data);
    return text ? *text : std::string();
}

MMatrix Plug::Matrix()
{
    const Value value = Get();
    const auto* matrix = DataOf<MMatrix>(value.data);
    return matrix ? *matrix : MMatrix::identity;
}

void Plug::Set(double number)
{
    Expect(m_attribute.IsNumber(), *this, "holds no number");
    Hold({m_attribute.Fit(number)});
}

void Plug::Set(std::initializer_list<double> numbers)
{
    Expect(m_isArray || numbers.size() == ChildCount(), *this, "has another number of children");
    std::size_t position = 0;
    for (const double number : numbers)
    {
        (m_isArray ? Element(static_cast<int>(position)) : Child(position)).Set(number);
        ++position;
    }
}

void Plug::Set(std::string_view text)
{
    Expect(m_attribute.def.dataType == MFnData::kString, *this, "holds no string");
    Set(MakeData(MFn::kStringData, std::string(text)));
}

void Plug::Set(const MMatrix& matrix)
{
    Expect(m_attribute.def.dataType == MFnData::kMatrix, *this, "holds no matrix");
    Set(MakeData(MFn::kMatrixData, matrix));
}

void Plug::Set(const MObject& data)
{
    Expect(!m_attribute.IsNumber() && ChildCount() == 0, *this, "holds no data object");
    Hold({0.0, data});
}

void Plug::Hold(Value value)
{
    Expect(!m_isArray, *this, "is an array");
    Enlist(&Plug::m_existing);
    m_value = std::move(value);
    m_heldAt = Driver() ? CurrentScene().TimeRevision() : 0;
    CurrentScene().NoteChange();
}

/// Enters each element that this plug is, or lies in, into one of its array's sorted lists.
void Plug::Enlist(std::vector<Plug*> Plug::*list)
{
    for (Plug* plug = this; plug->m_parent; plug = plug->m_parent)
    {
        if (!plug->m_parent->m_isArray)
            continue;
        Expect(plug->m_index >= 0, *this, "lacks an index");
        std::vector<Plug*>& elements = plug->m_parent->*list;
        const auto place = std::lower_bound(elements.begin(), elements.end(), plug->m_index,
                                            [](const Plug* element, int index) { return element->m_index < index; });
        if (place == elements.end() || *place != plug)
            elements.insert(place, plug);
    }
}

bool Plug::HasConnectionWithin() const
{
    return IsConnected() || std::any_of(m_below.begin(), m_below.end(),
                                        [](const auto& entry) { return entry.second->HasConnectionWithin(); });
}

void Plug::MarkConnected()
{
    Enlist(&Plug::m_existing);
    Enlist(&Plug::m_connected);
    if (!IsConnected())
        m_node.m_connectedPlugs.push_back(this);
}

void Plug::MarkDisconnected()
{
    if (!IsConnected())
        std::erase(m_node.m_connectedPlugs, this);
    for (Plug* plug = this; plug->m_parent && !plug->HasConnectionWithin(); plug = plug->m_parent)
        std::erase(plug->m_parent->m_connected, plug);
}

void Connect(Plug& source, Plug& destination)
{
    Expect(!destination.m_source && &source != &destination, destination, "cannot take that source");
    source.MarkConnected();
    destination.MarkConnected();
    source.m_destinations.push_back(&destination);
    destination.m_source = &source;
    destination.m_heldAt = 0;
    destination.NoteDriven(true);
    CurrentScene().NoteChange();
}

void Disconnect(Plug& destination)
{
    Plug* source = std::exchange(destination.m_source, nullptr);
    if (!source)
        return;
    std::erase(source->m_destinations, &destination);
    destination.NoteDriven(destination.m_parent && destination.m_parent->m_isDriven);
    source->MarkDisconnected();
    destination.MarkDisconnected();
    CurrentScene().NoteChange();
}

} // namespace host
