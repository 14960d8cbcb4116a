/*
 * Holds the settings of one file texture as plain values behind getters and setters. The setters
 * check no range and tell no other node of a change. The property table reaches the same members
 * through these methods, and Fields moves them to and from a file.
 */
#pragma once

#include <ZVK/nodes/shading/ShadingNode.h>

namespace ZVK
{

extern const ZPropertyAccessor ZTexPlacement2DPropertyAccessor;

/// One file texture: its image, how that lies in uv space, and how it is filtered.
class ZTexPlacement2D : public ZNode<ZTexPlacement2D, ZShadingNode, TypeId::kTexPlacement2D>
{
public:
    using ZNode::ZNode;

    /// The exporter stores the index of the texture's record in the side file. The library does not interpret it.
    u32 GetImage() const { return m_image; }
    // Stored as given, with no look-up and no link to a node.
    void SetImage(u32 value) { m_image = value; }

    // The frame's two parts have accessors of their own because the property table lists them as
    // two animatable properties, while the file keeps them together in one field. Repeat, offset
    // and noise work the same way.
    float GetTranslateFrameU() const { return m_translateFrame.x; }
    void SetTranslateFrameU(float value) { m_translateFrame.x = value; }
    float GetTranslateFrameV() const { return m_translateFrame.y; }
    void SetTranslateFrameV(float value) { m_translateFrame.y = value; }
    float GetRotateFrame() const { return m_rotateFrame; }
    void SetRotateFrame(float value) { m_rotateFrame = value; }

    bool GetIsMirroredU() const { return m_mirrorU; }
    void SetIsMirroredU(bool value) { m_mirrorU = value; }
    bool GetIsMirroredV() const { return m_mirrorV; }
    void SetIsMirroredV(bool value) { m_mirrorV = value; }
    bool GetIsStaggered() const { return m_stagger; }
    void SetIsStaggered(bool value) { m_stagger = value; }
    bool GetIsWrappedU() const { return m_wrapU; }
    void SetIsWrappedU(bool value) { m_wrapU = value; }
    bool GetIsWrappedV() const { return m_wrapV; }
    void SetIsWrappedV(bool value) { m_wrapV = value; }

    float GetRepeatU() const { return m_repeat.x; }
    void SetRepeatU(float value) { m_repeat.x = value; }
    float GetRepeatV() const { return m_repeat.y; }
    void SetRepeatV(float value) { m_repeat.y = value; }
    float GetOffsetU() const { return m_offset.x; }
    void SetOffsetU(float value) { m_offset.x = value; }
    float GetOffsetV() const { return m_offset.y; }
    void SetOffsetV(float value) { m_offset.y = value; }
    float GetRotateUv() const { return m_rotateUv; }
    void SetRotateUv(float value) { m_rotateUv = value; }
    float GetNoiseU() const { return m_noise.x; }
    void SetNoiseU(float value) { m_noise.x = value; }
    float GetNoiseV() const { return m_noise.y; }
    void SetNoiseV(float value) { m_noise.y = value; }

    /// The text form has no escapes: it shows a double quote as a single one, and a line end as a blank.
    const char* GetFileTextureName() const { return m_fileTextureName.c_str(); }
    // Null becomes the empty name, since a std::string must not be assigned from a null pointer.
    // The text is copied, so the caller keeps its buffer. A pointer got earlier from
    // GetFileTextureName must not be used after this call.
    void SetFileTextureName(const char* name) { m_fileTextureName = name ? name : ""; }
    u32 GetFilterType() const { return m_filterType; }
    void SetFilterType(u32 value) { m_filterType = value; }
    float GetFilterAmount() const { return m_filterAmount; }
    void SetFilterAmount(float value) { m_filterAmount = value; }
    bool GetPreFilter() const { return m_preFilter; }
    void SetPreFilter(bool value) { m_preFilter = value; }
    float GetPreFilterRadius() const { return m_preFilterRadius; }
    void SetPreFilterRadius(float value) { m_preFilterRadius = value; }

    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZTexPlacement2DPropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;

private:
    // Not a node id: the class adds no channels to GetInputs, so the death of a node leaves this
    // number alone.
    u32 m_image = 0;
    ZVector2 m_translateFrame;
    float m_rotateFrame = 0;
    bool m_mirrorU = false;
    bool m_mirrorV = false;
    bool m_stagger = false;
    bool m_wrapU = false;
    bool m_wrapV = false;
    // One repeat each way, where a default of zero would leave no extent to the pattern.
    ZVector2 m_repeat{1, 1};
    ZVector2 m_offset;
    float m_rotateUv = 0;
    ZVector2 m_noise;
    // This member and those below are in files from version 4 on, so their defaults also stand for
    // older files.
    std::string m_fileTextureName;
    u32 m_filterType = 0;
    float m_filterAmount = 1;
    bool m_preFilter = false;
    float m_preFilterRadius = 2;
};

} // namespace ZVK
