#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/support/Holders.h>

#include <map>

namespace ZVK
{

extern const ZPropertyAccessor ZAnimCyclePropertyAccessor;

/// One bone's transform at every frame of a cycle. Only the binary form can give the arrays different lengths.
struct ZBoneAnim
{
    /// The least that one takes in a file: its id and the counts of its three lists, or its word, id and braces.
    static constexpr u32 kLeastBytes = 16;
    static constexpr u32 kLeastTokens = 4;

    ZArray<ZVector3> scales;
    ZArray<ZVector3> translations;
    ZArray<ZQuaternion> rotations;

    /// Added frames are the identity.
    void SetNumFrames(u32 count);
};

struct ZAnimCycleKey
{
    /// Its four numbers, or those and their words.
    static constexpr u32 kLeastBytes = 4 * sizeof(float);
    static constexpr u32 kLeastTokens = 8;

    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    void Fields(ZFieldIO& io);
};

struct ZAnimCycleCurve
{
    /// The least that one takes in a file: two names and a count, or those and the words around them.
    static constexpr u32 kLeastBytes = 8;
    static constexpr u32 kLeastTokens = 8;

    std::string name;
    std::string attrName;
    ZArray<ZAnimCycleKey> keys;

    void Fields(ZFieldIO& io);
};

/// The curves of one node.
struct ZAnimCurveList
{
    /// The least that one takes in a binary file, its name, node and count. Text does not count them.
    static constexpr u32 kLeastBytes = 10;

    std::string name;
    u32 nodeId = 0;
    ZArray<ZAnimCycleCurve> curves;

    void Fields(ZFieldIO& io);
};

/// The older form of animation: sampled bones and lists of curves, which the library stores and does not evaluate.
/// Its text chunk has no id and no extra attributes: `WriteChunk` writes all of it, and `ReadChunk` reads all that
/// follows the opening brace.
class ZAnimCycle : public ZNode<ZAnimCycle, ZBase, TypeId::kAnimCycle>
{
public:
    using ZNode::ZNode;

    float GetStartFrame() const { return m_startFrame; }
    float GetEndFrame() const { return m_endFrame; }
    u32 GetNumFrames() const { return m_numFrames; }
    /// Leaves the bone records as they are. Where there are any, text states their length as the number of frames.
    void SetFrameRange(float start, float end, u32 numFrames);

    float GetFramesPerSecond() const { return m_framesPerSecond; }
    void SetFramesPerSecond(float rate) { m_framesPerSecond = rate; }

    /// By bone id.
    const std::map<u32, ZBoneAnim>& GetBoneAnims() const { return m_bones; }
    const ZArray<ZAnimCurveList>& GetCurveLists() const { return m_curveLists; }

    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZAnimCyclePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    /// Adds the source's bone records to those that this cycle has.
    void CopyLinks(const ZBase& source) override;

private:
    void BinaryFields(ZFieldIO& io);
    void TextHead(ZFieldIO& io, u32& numBones, u32& numFrames);
    void ReadText(ZFieldIO& io);
    void ReadCurveLists(ZFieldIO& io);
    void WriteText(ZFieldIO& io);

    float m_startFrame = 0;
    float m_endFrame = 0;
    u32 m_numFrames = 1;
    float m_framesPerSecond = 24;
    ZArray<ZAnimCurveList> m_curveLists;
    ZUncopied<std::map<u32, ZBoneAnim>> m_bones;
};

} // namespace ZVK
