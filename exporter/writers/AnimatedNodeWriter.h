#pragma once

#include "output/ExportStream.h"
#include "scene/AnimatedNode.h"

namespace ZVK
{

/// Turns a sampled record into its ANIM_NODE block. What the block holds is settled on construction, so that every
/// count agrees with what follows it, whatever Maya refuses later. The record must outlive the writer.
class AnimatedNodeWriter
{
public:
    /// A curve over time, and the name of the component that it drives: "g", "[3].y".
    struct TimeCurve
    {
        MObject node;
        std::string_view component;
    };

    explicit AnimatedNodeWriter(const AnimatedNode& record);

    /// Whether there is a block to write.
    bool HasAnimation() const { return !m_attributes.empty(); }
    void WriteAnimatedNode(ExportStream& out) const;

private:
    struct Streams
    {
        const AnimatedAttribute* attribute = nullptr;
        bool hasKeys = false; ///< a SAMPLED_KEYS or POSE_KEY block
        std::vector<TimeCurve> curves;
    };

    void WriteAttribute(ExportStream& out, const Streams& streams) const;

    const AnimatedNode* m_record = nullptr;
    std::vector<Streams> m_attributes;
};

} // namespace ZVK
