#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/support/Holders.h>

namespace ZVK
{

class ZInstance;

extern const ZPropertyAccessor ZBonePropertyAccessor;

/// The slots of a bone's limits.
enum ZLimit : u32
{
    kLimitScaleXMax,
    kLimitScaleXMin,
    kLimitScaleYMax,
    kLimitScaleYMin,
    kLimitScaleZMax,
    kLimitScaleZMin,
    kLimitRotateXMax,
    kLimitRotateXMin,
    kLimitRotateYMax,
    kLimitRotateYMin,
    kLimitRotateZMax,
    kLimitRotateZMin,
    kLimitTranslateXMax,
    kLimitTranslateXMin,
    kLimitTranslateYMax,
    kLimitTranslateYMin,
    kLimitTranslateZMax,
    kLimitTranslateZMin,
    kNumLimits,
};

/// A transform: a place in the hierarchy, and the instances of shapes that hang there.
///
/// It has two poses. Files carry the stored one, which is the bind pose. The setters change the current one, which no
/// file carries, and the matrices follow on `UpdateMatrices`.
class ZBone : public ZNode<ZBone, ZBase, TypeId::kBone>
{
public:
    explicit ZBone(ZModel* model);

    const ZQuaternion& GetRotation(bool stored = false) const { return GetPose(stored).rotation; }
    const ZVector3& GetTranslate(bool stored = false) const { return GetPose(stored).translate; }
    const ZVector3& GetScale(bool stored = false) const { return GetPose(stored).scale; }
    void SetRotation(const ZQuaternion& rotation) { m_pose.rotation = rotation; }
    void SetTranslate(const ZVector3& translate) { m_pose.translate = translate; }
    void SetScale(const ZVector3& scale) { m_pose.scale = scale; }

    const ZMatrix& GetLocal(bool bind = false) const { return GetMatrices(bind).local; }
    const ZMatrix& GetWorld(bool bind = false) const { return GetMatrices(bind).world; }
    /// Of the world matrix. It keeps its earlier value while that is nearly singular.
    const ZMatrix& GetInverse(bool bind = false) const { return GetMatrices(bind).inverse; }
    const ZMatrix& GetInverseTranspose(bool bind = false) const { return GetMatrices(bind).inverseTranspose; }

    /// One box serves both poses.
    const ZVector3& GetMinBound(bool /*bind*/ = false) const { return m_minBound; }
    const ZVector3& GetMaxBound(bool /*bind*/ = false) const { return m_maxBound; }

    const ZQuaternion& GetJointOrient() const { return m_jointOrient; }
    void SetJointOrient(const ZQuaternion& orient) { m_jointOrient = orient; }
    const ZQuaternion& GetRotationOrient() const { return m_rotationOrient; }
    void SetRotationOrient(const ZQuaternion& orient) { m_rotationOrient = orient; }
    const ZVector3& GetRotatePivot() const { return m_rotatePivot; }
    void SetRotatePivot(const ZVector3& pivot) { m_rotatePivot = pivot; }
    const ZVector3& GetScalePivot() const { return m_scalePivot; }
    void SetScalePivot(const ZVector3& pivot) { m_scalePivot = pivot; }
    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool GetInheritsTransform() const { return m_inheritsTransform; }
    void SetInheritsTransform(bool inherits) { m_inheritsTransform = inherits; }
    /// A `ZRotateOrder`; text shows any other value as "xyz".
    u32 GetRotateOrder() const { return m_rotateOrder; }
    void SetRotateOrder(u32 order) { m_rotateOrder = order; }

    /// By `ZLimit`. A slot without a limit holds a NaN; an index beyond the slots has a limit of 0.
    bool HasLimit(u32 index) const;
    float GetLimit(u32 index) const { return index < kNumLimits ? m_limits[index] : 0; }
    void SetLimit(u32 index, float limit);

    ZBone* GetParent() const { return Resolve<ZBone>(m_parentId); }
    bool GetChildren(ZArray<ZBone*>& out) const;
    bool IsDescendant(const ZBase* node) const;
    /// Refuses an ancestor and a descendant. A former parent still lists the child.
    bool AddChild(ZBone* child);
    /// Refuses the lot if any is a descendant already. Former children keep their parent id.
    bool SetChildren(const ZArray<ZBone*>& children);

    bool GetInstances(ZArray<ZInstance*>& out) const;
    /// Takes the instance off this bone alone; `ZModel::DeleteInstance` deletes it.
    bool RemoveInstance(u32 id) { return m_instanceIds.RemoveFirst(id); }

    void ResetToBindPose() { m_pose = m_storedPose; }
    void StoreBindPoseMatrices() { m_bindMatrices = m_matrices; }
    virtual void UpdateMatrices(const ZMatrix& parentWorld, bool recurse);
    /// Updates the roots and all below them, each bone once and after its parent.
    static void UpdateHierarchies(const ZArray<ZBone*>& roots);

    void PreDelete(std::set<u32>& ids) override;
    bool NodeDeath(u32 id) override;
    const ZPropertyAccessor* GetPropertyAccessor() const override { return &ZBonePropertyAccessor; }

protected:
    void Fields(ZFieldIO& io) override;
    void CopyLinks(const ZBase& source) override;

    /// The local matrix of the current pose.
    virtual ZMatrix ComposeLocal() const;

private:
    friend class ZModel;

    struct Pose
    {
        ZQuaternion rotation;
        ZVector3 translate;
        ZVector3 scale{1, 1, 1};
    };

    struct Matrices
    {
        ZMatrix world;
        ZMatrix local;
        ZMatrix inverse;
        ZMatrix inverseTranspose;
    };

    const Pose& GetPose(bool stored) const { return stored ? m_storedPose : m_pose; }
    const Matrices& GetMatrices(bool bind) const { return bind ? m_bindMatrices : m_matrices; }

    /// Those below the roots follow the bones that their parent ids name.
    static void UpdateHierarchies(const ZArray<ZBone*>& roots, bool updateRoots);
    template <class Visit>
    void ForEachDescendant(Visit visit) const;
    template <class Visit, class Set>
    void ForEachDescendant(Visit visit, Set& met) const;
    void Adopt(ZBone& child);
    void CloneChildrenOf(const ZBone& source);

    void TextFields(ZFieldIO& io);
    void BinaryFields(ZFieldIO& io);
    void LimitFields(ZFieldIO& io);
    void InstanceFields(ZFieldIO& io);

    u32 m_parentId = 0;
    ZUncopied<ZArray<u32>> m_childIds;
    ZUncopied<ZArray<u32>> m_instanceIds; ///< ascending
    ZVector3 m_minBound;
    ZVector3 m_maxBound;
    ZVector3 m_scalePivot;
    ZVector3 m_rotatePivot;
    ZVector3 m_scalePivotTranslate;
    ZVector3 m_rotatePivotTranslate;
    ZVector3 m_shearing;
    std::array<float, kNumLimits> m_limits{};
    u32 m_rotateOrder = kRotateXYZ;
    ZQuaternion m_jointOrient;
    ZQuaternion m_rotationOrient;
    Pose m_pose;
    Pose m_storedPose;
    Matrices m_matrices;
    Matrices m_bindMatrices;
    bool m_visible = true;
    bool m_inheritsTransform = true;
};

} // namespace ZVK
