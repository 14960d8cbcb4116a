#pragma once

#include <host/Node.h>
#include <maya/MSelectionList.h>
#include <maya/MTime.h>

#include <map>
#include <string>

namespace host
{

/// What the application keeps beside the nodes; MEL commands read and change it.
struct Settings
{
    bool autoKeyframe = false;
    bool ikSolving = true;
    /// By the names that `setState` takes. One that is not listed is on.
    std::map<std::string, bool> evaluationStates;
    std::map<std::string, std::string> optionVars;
    /// With its closing separator.
    std::string preferencesFolder = "prefs/";
    std::string currentFile = "untitled";

    MTime::Unit timeUnit = MTime::kFilm;
    MTime minTime = MTime(1.0);
    MTime maxTime = MTime(24.0);
};

/// The nodes, the time, the selection and the settings. A new scene holds the world node alone.
class Scene
{
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// A DAG node without a parent goes under the world. Throws `std::invalid_argument` for an unknown type and for a
    /// name that is taken; DAG nodes may share a name unless they share a parent.
    Node& Create(const std::string& type, const std::string& name, Node* parent = nullptr);
    /// Instances a DAG node under one more parent.
    void AddParent(Node& child, Node& parent);

    Node& World() const { return *m_nodes.front(); }
    /// In the order of creation, the world first.
    const std::vector<std::shared_ptr<Node>>& Nodes() const { return m_nodes; }
    /// The one node that a name or a full or partial path names; null for none or several.
    Node* Find(const std::string& name) const;
    /// The DAG paths that a name or a full or partial path names.
    std::vector<MDagPath> FindPaths(const std::string& name) const;
    /// The shortest end of a full path name that no other path has.
    std::string ShortestName(const std::string& fullPathName);
    /// Whether the node's own name is its one path's shortest name, as no other node has it.
    bool IsNamedAlone(const Node& node) const;

    const MTime& CurrentTime() const { return m_time; }
    void SetCurrentTime(const MTime& time);

    /// Rises with every change that may move a value; what was computed at one revision holds until the next.
    unsigned long long Revision() const { return m_revision; }
    /// Rises whenever the time is set.
    unsigned long long TimeRevision() const { return m_timeRevision; }
    void NoteChange() { ++m_revision; }

    Settings settings;
    MSelectionList selection;
    /// For other state that ends with the scene.
    Store store;

private:
    using EndCounts = std::unordered_map<std::string, unsigned>;

    const std::vector<Node*>& Named(const std::string& name) const;
    Node* ChildNamed(const Node& parent, const std::string& name) const;
    const EndCounts& PathEnds(const std::string& name);

    std::vector<std::shared_ptr<Node>> m_nodes;
    std::unordered_map<std::string, std::vector<Node*>> m_byName;
    std::map<std::string, EndCounts> m_pathEnds; ///< by node name: how many paths end in each way
    MTime m_time = MTime(1.0);
    unsigned long long m_revision = 1;
    unsigned long long m_timeRevision = 1;
};

Scene& CurrentScene();

/// Starts afresh: nodes, node types, settings, messages and failing calls. Handles to the old nodes stay safe to use.
void ResetScene();

/// Keeps the present pose of every joint as its bind pose.
void RecordBindPose();
/// Puts the selected joints that have a bind pose into it.
void GoToBindPose();

} // namespace host
