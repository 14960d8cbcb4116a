#include <host/Failure.h>
#include <host/Messages.h>
#include <host/Scene.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace host
{
namespace
{

constexpr char kSeparator = '|';

constexpr std::array kPoseAttributes = {"translate", "rotate", "scale", "rotateAxis", "jointOrient"};

struct BindPose
{
    std::array<MVector, kPoseAttributes.size()> values;
};

std::unique_ptr<Scene>& TheScene()
{
    static auto scene = std::make_unique<Scene>();
    return scene;
}

std::string LastName(const std::string& path)
{
    return path.substr(path.rfind(kSeparator) + 1);
}

/// "|a|b|c" has the ends "c", "b|c" and "a|b|c".
std::vector<std::string> EndsOf(const std::string& fullPathName)
{
    std::vector<std::string> ends;
    for (std::size_t position = fullPathName.size(); position > 0; --position)
        if (fullPathName[position - 1] == kSeparator)
            ends.push_back(fullPathName.substr(position));
    return ends;
}

bool IsInstanced(const Node& node)
{
    return !node.Parents().empty() && (node.Parents().size() > 1 || IsInstanced(*node.Parents().front()));
}

bool IsAtOrAbove(const Node& upper, const Node& lower)
{
    return &upper == &lower || std::any_of(lower.Parents().begin(), lower.Parents().end(),
                                           [&](const Node* parent) { return IsAtOrAbove(upper, *parent); });
}

} // namespace

Scene::Scene()
{
    m_nodes.push_back(std::make_shared<Node>(FindNodeType("world"), "world"));
}

Scene::~Scene()
{
    for (const std::shared_ptr<Node>& node : m_nodes)
        node->Isolate();
}

Node& Scene::Create(const std::string& type, const std::string& name, Node* parent)
{
    auto nodeType = FindNodeType(type);
    if (!nodeType)
        throw std::invalid_argument("there is no node type " + type);

    const auto node = std::make_shared<Node>(std::move(nodeType), name);
    const bool inDag = node->Is(MFn::kDagNode);
    const std::vector<Node*>& namesakes = Named(name);
    const bool isTaken = !namesakes.empty() && !(inDag && namesakes.front()->Is(MFn::kDagNode));
    if (isTaken || name.empty() || name.find(kSeparator) != std::string::npos)
        throw std::invalid_argument("a new node cannot be named " + name);

    if (inDag || parent)
        AddParent(*node, parent ? *parent : World());
    m_nodes.push_back(node);
    m_byName[name].push_back(node.get());
    return *node;
}

void Scene::AddParent(Node& child, Node& parent)
{
    const bool fits =
        child.Is(MFn::kDagNode) && parent.Is(MFn::kTransform) && (child.Is(MFn::kTransform) || &parent != &World());
    if (!fits || ChildNamed(parent, child.Name()) || (!child.m_parents.empty() && IsAtOrAbove(child, parent)))
        throw std::invalid_argument(child.Name() + " cannot go under " + parent.Name());

    child.m_parents.push_back(&parent);
    parent.m_children.push_back(&child);
    m_pathEnds.clear();
    NoteChange();
}

const std::vector<Node*>& Scene::Named(const std::string& name) const
{
    static const std::vector<Node*> none;
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? none : found->second;
}

Node* Scene::ChildNamed(const Node& parent, const std::string& name) const
{
    const std::vector<Node*>& namesakes = Named(name);
    const std::vector<Node*>& shorter = namesakes.size() < parent.m_children.size() ? namesakes : parent.m_children;
    const auto found = std::find_if(shorter.begin(), shorter.end(), [&](const Node* node) {
        return node->m_name == name && std::count(node->m_parents.begin(), node->m_parents.end(), &parent) > 0;
    });
    return found == shorter.end() ? nullptr : *found;
}

Node* Scene::Find(const std::string& name) const
{
    if (const std::vector<Node*>& namesakes = Named(name); !namesakes.empty())
        return namesakes.size() == 1 ? namesakes.front() : nullptr;

    const std::vector<MDagPath> paths = FindPaths(name);
    const bool oneNode = !paths.empty() && std::all_of(paths.begin(), paths.end(), [&](const MDagPath& path) {
        return path.node() == paths.front().node();
    });
    return oneNode ? NodeOf(paths.front().node()) : nullptr;
}

std::vector<MDagPath> Scene::FindPaths(const std::string& name) const
{
    std::vector<MDagPath> paths;
    const std::size_t separator = name.rfind(kSeparator);
    if (separator == std::string::npos)
    {
        for (const Node* node : Named(name))
            for (MDagPath& path : node->Paths())
                paths.push_back(std::move(path));
        return paths;
    }

    for (MDagPath& path : separator == 0 ? World().Paths() : FindPaths(name.substr(0, separator)))
        if (const Node* child = ChildNamed(*NodeOf(path.node()), LastName(name)))
            paths.emplace_back(std::move(path)).push(*child);
    return paths;
}

const Scene::EndCounts& Scene::PathEnds(const std::string& name)
{
    EndCounts& counts = m_pathEnds[name];
    if (counts.empty())
        for (const MDagPath& path : FindPaths(name))
            for (const std::string& end : EndsOf(path.fullPathName().asChar()))
                ++counts[end];
    return counts;
}

bool Scene::IsNamedAlone(const Node& node) const
{
    return Named(node.Name()).size() == 1 && !IsInstanced(node);
}

std::string Scene::ShortestName(const std::string& fullPathName)
{
    std::string name = LastName(fullPathName);
    const std::vector<Node*>& namesakes = Named(name);
    if (namesakes.size() == 1 && !IsInstanced(*namesakes.front()))
        return name;

    const EndCounts& counts = PathEnds(name);
    for (const std::string& end : EndsOf(fullPathName))
        if (const auto found = counts.find(end); found != counts.end() && found->second == 1)
            return end;
    return fullPathName;
}

void Scene::SetCurrentTime(const MTime& time)
{
    m_time = time;
    ++m_timeRevision;
    NoteChange();
}

Scene& CurrentScene()
{
    return *TheScene();
}

void ResetScene()
{
    TheScene() = std::make_unique<Scene>();
    ClearMessages();
    StopFailing();
}

void RecordBindPose()
{
    for (const std::shared_ptr<Node>& node : CurrentScene().Nodes())
        if (node->Is(MFn::kJoint))
            for (std::size_t i = 0; i < kPoseAttributes.size(); ++i)
                node->Edit<BindPose>().values[i] = node->Vector(kPoseAttributes[i]);
}

void GoToBindPose()
{
    const MSelectionList& selection = CurrentScene().selection;
    for (unsigned item = 0; item < selection.length(); ++item)
    {
        MObject handle;
        selection.getDependNode(item, handle);
        Node* node = NodeOf(handle);
        if (const BindPose* pose = node ? node->Find<BindPose>() : nullptr)
            for (std::size_t i = 0; i < kPoseAttributes.size(); ++i)
                node->Set(kPoseAttributes[i], pose->values[i]);
    }
}

} // namespace host
