/*
 * Implements the base function set and the ones for dependency and DAG nodes, which answer Maya
 * API calls from the host's own scene nodes. Serve names a set and says what it takes; setObject
 * then tests an object and keeps either it or a null one. Queries reach the node through Query or
 * Perform, whose lambda gives the result or reports a further failure. The DAG set also remembers
 * the path it was given, so that an instance keeps its own path.
 */
#include <host/Call.h>
#include <host/Transforms.h>
#include <maya/MFnDagNode.h>
#include <maya/MPlugArray.h>

using namespace host;

namespace
{

/// The object at an index of a list of pointers; beyond its end the call fails.
template <class List>
MObject ObjectAt(const List& list, unsigned index, MStatus* status)
{
    // The test guards the dereference, as only the chosen branch is evaluated: with three items,
    // index 3 gives a null object.
    return Require(status, index < list.size()) ? MObject(*list[index]) : MObject();
}

template <class List>
unsigned CountOf(const List& list)
{
    return static_cast<unsigned>(list.size());
}

} // namespace

// Null tells the caller not to go on, either because the object has no node behind it or because
// Begin refused the call.
Node* host::BeginOnNode(const char* call, const MFnBase& functionSet, MStatus* status)
{
    const MObject object = functionSet.object();
    Node* node = NodeOf(object);
    return Begin(call, object, status, node != nullptr) ? node : nullptr;
}

MObject MFnBase::object(MStatus* status) const
{
    // A null object is returned like any other; only the status tells that nothing is attached.
    Require(status, !m_object.isNull());
    return m_object;
}

MStatus MFnBase::setObject(const MObject& object)
{
    MStatus status;
    // A test function, where one was served, decides alone; the kind counts only without one.
    const bool fits = m_accepts ? m_accepts(object) : object.hasFn(m_kind);
    // A refused object also drops the one held before, so the set does not go on answering for an
    // old object.
    m_object = Begin(m_className, object, &status, fits) ? object : MObject();
    return status;
}

// Must run before an object is attached, as setObject reads what is stored here.
void MFnBase::Serve(const char* className, MFn::Type kind)
{
    m_className = className;
    m_kind = kind;
}

// For sets whose objects no single kind describes, such as a curve that may be a node or plain
// data.
void MFnBase::Serve(const char* className, bool (*accepts)(const MObject&))
{
    m_className = className;
    m_accepts = accepts;
}

void MFnBase::Attach(const MObject& object, MStatus* status)
{
    Report(status, setObject(object));
}

MString MFnDependencyNode::name(MStatus* status) const
{
    return Query("MFnDependencyNode::name", *this, status, [](Node& node) { return ToMString(node.Name()); });
}

MString MFnDependencyNode::parentNamespace(MStatus* status) const
{
    return Query("MFnDependencyNode::parentNamespace", *this, status, [](Node& node) {
        // The last colon ends the namespace: "a:b:ball" gives "a:b", and a name without a colon
        // gives an empty string.
        const std::size_t colon = node.Name().rfind(':');
        return colon == std::string::npos ? MString() : ToMString(node.Name().substr(0, colon));
    });
}

MString MFnDependencyNode::typeName(MStatus* status) const
{
    return Query("MFnDependencyNode::typeName", *this, status, [](Node& node) { return ToMString(node.Type().name); });
}

MTypeId MFnDependencyNode::typeId(MStatus* status) const
{
    return Query("MFnDependencyNode::typeId", *this, status, [](Node& node) { return MTypeId(node.Type().id); });
}

unsigned MFnDependencyNode::attributeCount(MStatus* status) const
{
    return Query("MFnDependencyNode::attributeCount", *this, status,
                 [](Node& node) { return CountOf(node.Attributes().All()); });
}

// The index runs over the same list that attributeCount measures, from 0 to that count less one.
MObject MFnDependencyNode::attribute(unsigned index, MStatus* status) const
{
    return Query("MFnDependencyNode::attribute", *this, status,
                 [&](Node& node) { return ObjectAt(node.Attributes().All(), index, status); });
}

MObject MFnDependencyNode::attribute(const MString& name, MStatus* status) const
{
    return Query("MFnDependencyNode::attribute", *this, status, [&](Node& node) {
        const Attribute* found = node.Attributes().Find(name.asChar());
        return Require(status, found != nullptr) ? MObject(*found) : MObject();
    });
}

MPlug MFnDependencyNode::findPlug(const MString& name, MStatus* status) const
{
    return Query("MFnDependencyNode::findPlug", *this, status, [&](Node& node) {
        const Attribute* found = node.Attributes().Find(name.asChar());
        // An unknown name yields a default plug together with a failure.
        return Require(status, found != nullptr) ? MPlug(&node.PlugOf(*found)) : MPlug();
    });
}

MStatus MFnDependencyNode::getConnections(MPlugArray& plugs) const
{
    // Cleared before the node is looked up, so a failed call leaves no plugs of an earlier one
    // behind.
    plugs.clear();
    return Perform("MFnDependencyNode::getConnections", *this, [&](Node& node) {
        Assign(plugs, node.ConnectedPlugs());
        // Having no connections is reported as a failure, with an empty array.
        return plugs.length() > 0 ? MS::kSuccess : MS::kFailure;
    });
}

MStatus MFnDagNode::setObject(const MDagPath& path)
{
    // Kept even when the object is then refused; Path compares it with the held object before
    // using it.
    m_path = path;
    return setObject(path.node());
}

void MFnDagNode::Attach(const MDagPath& path, MStatus* status)
{
    Report(status, setObject(path));
}

MDagPath MFnDagNode::Path() const
{
    // A plain setObject leaves the kept path as it was, hence the comparison. For a shape under
    // both |a and |b, attaching by the path through |b gives that path back, while attaching by
    // object gives the node's own choice. NodeOf is not tested here, so this is for use once a
    // call has begun on the node.
    return m_path.node() == object() ? m_path : NodeOf(object())->Path();
}

MStatus MFnDagNode::getPath(MDagPath& path) const
{
    return Perform("MFnDagNode::getPath", *this, [&](Node&) { path = Path(); });
}

MString MFnDagNode::fullPathName(MStatus* status) const
{
    return Query("MFnDagNode::fullPathName", *this, status, [&](Node&) { return Path().fullPathName(status); });
}

unsigned MFnDagNode::parentCount(MStatus* status) const
{
    return Query("MFnDagNode::parentCount", *this, status, [](Node& node) { return CountOf(node.Parents()); });
}

MObject MFnDagNode::parent(unsigned index, MStatus* status) const
{
    return Query("MFnDagNode::parent", *this, status,
                 [&](Node& node) { return ObjectAt(node.Parents(), index, status); });
}

unsigned MFnDagNode::childCount(MStatus* status) const
{
    return Query("MFnDagNode::childCount", *this, status, [](Node& node) { return CountOf(node.Children()); });
}

MObject MFnDagNode::child(unsigned index, MStatus* status) const
{
    return Query("MFnDagNode::child", *this, status,
                 [&](Node& node) { return ObjectAt(node.Children(), index, status); });
}

bool MFnDagNode::isIntermediateObject(MStatus* status) const
{
    return QueryAttribute<bool>("MFnDagNode::isIntermediateObject", *this, status, "intermediateObject");
}

MBoundingBox MFnDagNode::boundingBox(MStatus* status) const
{
    return Query("MFnDagNode::boundingBox", *this, status, Bounds);
}
