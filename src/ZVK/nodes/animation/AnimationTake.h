#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/nodes/animation/AnimStream.h>
#include <ZVK/support/Holders.h>

namespace ZVK
{

class ZAnimationTake;
class ZAnimNode;

/// One animated attribute of a node. Text names it by its property's name, and the binary form by the id.
class ZAnimAttr
{
public:
    /// The least that one takes in a file: its property, width and count of streams, or the words around them.
    static constexpr u32 kLeastBytes = 12;
    static constexpr u32 kLeastTokens = 8;

    explicit ZAnimAttr(ZAnimNode* animNode) : m_animNode(animNode) {}
    ZAnimAttr(const ZAnimAttr&) = delete;
    ZAnimAttr& operator=(const ZAnimAttr&) = delete;

    ZAnimNode& GetAnimNode() const { return *m_animNode; }
    ZBase* GetNode() const;

    /// A name that is no property of the node has the id 0, and is empty once it has been through the binary form.
    const std::string& GetName() const { return m_name; }
    u32 GetPropertyId() const { return m_propertyId; }
    bool IsProperty() const { return m_isProperty; }
    /// The node's extra attribute of this name, when the name is no property; else null.
    ZAttributeValue* GetExtraAttribute() const;

    /// The `ZValueKind` of the property's type or, without a property, of the elements per sample.
    u32 GetValueKind() const { return m_kind; }
    u32 GetElementsPerSample() const { return m_elementsPerSample; }
    const ZArray<std::unique_ptr<ZAnimStream>>& GetStreams() const { return m_streams; }

    void Fields(ZFieldIO& io);

private:
    void Bind(ZFieldIO& io);

    ZAnimNode* m_animNode = nullptr;
    std::string m_name;
    u32 m_propertyId = 0;
    bool m_isProperty = false;
    u32 m_kind = kValueNumber;
    u32 m_elementsPerSample = 0;
    ZArray<std::unique_ptr<ZAnimStream>> m_streams;
};

/// What a take holds for one node.
class ZAnimNode
{
public:
    /// The least that one takes in a file: its id and two counts, or the words around them.
    static constexpr u32 kLeastBytes = 12;
    static constexpr u32 kLeastTokens = 8;

    explicit ZAnimNode(ZAnimationTake* take) : m_take(take) {}
    ZAnimNode(const ZAnimNode&) = delete;
    ZAnimNode& operator=(const ZAnimNode&) = delete;

    ZAnimationTake& GetTake() const { return *m_take; }
    u32 GetNodeId() const { return m_nodeId; }
    ZBase* GetNode() const;

    const ZArray<std::unique_ptr<ZAnimAttr>>& GetAttributes() const { return m_attributes; }
    /// Files have this count, and nothing that it counts.
    u32 GetNumUserAttributes() const { return m_numUserAttributes; }

    void Fields(ZFieldIO& io);

private:
    ZAnimationTake* m_take = nullptr;
    u32 m_nodeId = 0;
    ZArray<std::unique_ptr<ZAnimAttr>> m_attributes;
    u32 m_numUserAttributes = 0;
};

/// A range of frames and the nodes that move in it. A file has those nodes ahead of the take. A copy animates nothing.
class ZAnimationTake : public ZNode<ZAnimationTake, ZBase, TypeId::kAnimationTake>
{
public:
    using ZNode::ZNode;

    float GetStartTime() const { return m_startTime; }
    float GetEndTime() const { return m_endTime; }
    float GetFramesPerSecond() const { return m_framesPerSecond; }
    /// The "current_time" of the file; <windows.h> takes the plainer name for a macro.
    float GetCurrentFrame() const { return m_currentTime; }
    /// That of the sampled stream read last; without one, what the range comes to.
    u32 GetSampleCount() const { return m_animation.sampleCount; }
    const ZArray<std::unique_ptr<ZAnimNode>>& GetAnimNodes() const { return m_animation.nodes; }

    bool NodeDeath(u32 id) override;

protected:
    void Fields(ZFieldIO& io) override;

private:
    friend class ZSampledStream;

    struct Animation
    {
        u32 sampleCount = 0;
        ZArray<std::unique_ptr<ZAnimNode>> nodes;
    };

    float m_startTime = 0;
    float m_endTime = 0;
    float m_framesPerSecond = 0;
    float m_currentTime = 0;
    ZUncopied<Animation> m_animation;
};

} // namespace ZVK
