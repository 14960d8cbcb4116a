#pragma once

#include "scene/CustomNodeTypes.h"
#include "scene/ExportContext.h"
#include "scene/ExportOptions.h"

#include <maya/MTime.h>

#include <string>

namespace ZVK
{

class ExportStream;

/// Brackets one export, or all those between `zvkInit` and `zvkTerminate`. It prepares Maya, reads the user's option
/// file, makes its options, node types and context the current ones, and puts Maya back when it ends.
class ExportSession
{
public:
    explicit ExportSession(ExportOptions options);

    /// Collects the node and what it depends on. Always true.
    bool AddNode(const MObject& node);

    /// Writes the nodes added so far, with the default take alone.
    bool ExportSelection(const std::string& path);
    /// Writes the whole scene, with the default take alone.
    bool ExportAll(const std::string& path);
    /// Writes the nodes added so far, with the default take after those of the take list.
    bool ExportAdded(const std::string& path);

    /// Lets the session end without a call to Maya, which may be gone by the time the plug-in is unloaded.
    void Abandon() { m_mayaState.Abandon(); }

private:
    /// What a session changes in Maya: auto-keyframe, the current time and the MEL arrays of ids.
    class MayaState
    {
    public:
        MayaState();
        MayaState(const MayaState&) = delete;
        MayaState& operator=(const MayaState&) = delete;
        ~MayaState();

        void Abandon() { m_isAbandoned = true; }

    private:
        int m_autoKeyframe = 0;
        MTime m_time;
        bool m_isAbandoned = false;
    };

    void GoToSkinFixTime() const;

    // The driver. After a failure the file holds what was written so far.
    bool ExportToFile(const std::string& path);
    bool WriteChunks(ExportStream& out, const std::string& sidePath);
    void WriteInfoChunk(ExportStream& out, const std::string& sidePath) const;
    bool WriteShading(ExportStream& out, const std::string& sidePath);
    bool WriteAtRest(ExportStream& out);
    bool WriteRelations(ExportStream& out);
    bool WriteTakes(ExportStream& out) const;

    // The stages that hand each node to the writer of its kind.
    bool WriteTextureFile(ExportStream& out, const std::string& sidePath);
    bool WriteGeometry(ExportStream& out);
    bool WriteDeformers(ExportStream& out);
    bool WriteDependencyNodes(ExportStream& out);

    const ExportOptions m_options;
    CurrentOptions m_currentOptions{m_options};
    MayaState m_mayaState;
    CustomNodeTypes m_nodeTypes;
    ExportContext m_context;
};

} // namespace ZVK
