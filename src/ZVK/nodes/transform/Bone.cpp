/*
 * Links bones into a hierarchy, composes their matrices, copies and deletes them along with what
 * hangs on them, and moves them through text and binary files. A link is a node id kept on both
 * sides, in the parent's list and as the child's parent id, and the two can disagree.
 * ForEachDescendant goes down by the lists and serves the ancestry tests, the copying and the
 * updates. UpdateHierarchies then lets the parent id decide whose world matrix a bone follows, and
 * falls back on the list.
 */
#include <ZVK/nodes/transform/Bone.h>

#include <ZVK/io/FieldIO.h>
#include <ZVK/model/Instance.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/Property.h>
#include <ZVK/nodes/geometry/Shape.h>
#include <ZVK/nodes/shading/Material.h>
#include <ZVK/nodes/transform/InstanceList.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace ZVK
{
namespace
{

/// The two NaNs that stand for no limit.
constexpr u32 kNoMinimum = 0xFFFFFFFF;
constexpr u32 kNoMaximum = 0x7FFFFFFF;

/// A limit, which text shows as "-INF" or "+INF" when there is none.
struct Limit
{
    float& limit;
    // The bits to store when text holds no number for this side.
    u32 none = 0;

    void Fields(ZFieldIO& io) const
    {
        // Compared as bits, because a NaN is unequal to everything, itself included.
        const auto bits = std::bit_cast<u32>(limit);
        if (ZTextReader* in = io.GetReader())
        {
            const std::string token = in->ReadToken();
            // The side decides which NaN is stored, not the sign of the word: "+INF" at a minimum
            // still gives no minimum. A token that is no number also means no limit.
            if (token == "-INF" || token == "+INF" || !ParseNumber(token.data(), token.data() + token.size(), limit))
                limit = std::bit_cast<float>(none);
        }
        else if (io.IsText() && (bits == kNoMinimum || bits == kNoMaximum))
        {
            io.Format(bits == kNoMinimum ? "-INF" : "+INF");
        }
        else
        {
            io.Values(limit);
        }
    }
};

/// The reader goes by the word's first two letters, in either case.
struct RotateOrderWord
{
    u32& order;

    void Fields(ZFieldIO& io) const
    {
        constexpr ZCodeWord kWords[] = {{kRotateXYZ, "xyz"}, {kRotateXZY, "xzy"}, {kRotateYXZ, "yxz"},
                                        {kRotateYZX, "yzx"}, {kRotateZXY, "zxy"}, {kRotateZYX, "zyx"}};
        // Text output and the binary form go through the table of words; only the reading of text
        // is lenient.
        if (!io.GetReader())
            return io.Values(Worded{order, kWords});

        // "XYZ" is lowered, starts with "xy" and gives kRotateXYZ. An x before anything but y
        // gives kRotateXZY, so "x" alone does too. A word with another first letter leaves the
        // order as it was.
        const std::string word = Lowered(io.GetReader()->ReadToken());
        if (word.starts_with('x'))
            order = word.starts_with("xy") ? kRotateXYZ : kRotateXZY;
        else if (word.starts_with('y'))
            order = word.starts_with("yx") ? kRotateYXZ : kRotateYZX;
        else if (word.starts_with('z'))
            order = word.starts_with("zy") ? kRotateZYX : kRotateZXY;
    }
};

ZVector3 Negated(const ZVector3& vector)
{
    return {-vector.x, -vector.y, -vector.z};
}

/// Clears bits of a model's flags, and puts the flags back at the end of the scope.
class ClearedFlags
{
public:
    // The flags are saved by the initialiser, before the body clears any of them.
    ClearedFlags(ZOptionFlags& flags, u32 mask) : m_flags(flags), m_saved(flags) { flags.Clear(mask); }
    ClearedFlags(const ClearedFlags&) = delete;
    ClearedFlags& operator=(const ClearedFlags&) = delete;
    // Puts back all the flags, so other changes made to them within the scope are lost too.
    ~ClearedFlags() { m_flags = m_saved; }

private:
    ZOptionFlags& m_flags;
    ZOptionFlags m_saved;
};

} // namespace

ZBone::ZBone(ZModel* model) : ZNode(model)
{
    // Even indices start with the NaN for no maximum, odd ones with that for no minimum. HasLimit
    // takes either one as no limit, whatever the side.
    for (u32 index = 0; index < kNumLimits; ++index)
        m_limits[index] = std::bit_cast<float>(index % 2 == 0 ? kNoMaximum : kNoMinimum);
}

// Only the two marker patterns count as no limit; a NaN with other bits is reported as a limit.
bool ZBone::HasLimit(u32 index) const
{
    const auto bits = std::bit_cast<u32>(GetLimit(index));
    return bits != kNoMinimum && bits != kNoMaximum;
}

void ZBone::SetLimit(u32 index, float limit)
{
    // An index out of range is ignored.
    if (index < kNumLimits)
        m_limits[index] = limit;
}

/// Calls `visit(bone, parent)` for each descendant, depth first. A file can make the hierarchy as deep as it likes, or
/// a loop, so this keeps a stack of its own and meets no bone twice.
template <class Visit, class Set>
void ZBone::ForEachDescendant(Visit visit, Set& met) const
{
    // Each entry is a bone with the index of its next child to look at, so the walk can resume
    // there after a branch is done.
    ZArray<std::pair<const ZBone*, u32>> path{{this, 0}};
    while (!path.Empty())
    {
        // These names refer into the path, so they must not be used after an entry is appended or
        // removed.
        auto& [parent, nextChild] = path[path.Size() - 1];
        if (nextChild == parent->m_childIds.Size())
        {
            path.RemoveAt(path.Size() - 1);
        }
        else if (ZBone* const child = Resolve<ZBone>(parent->m_childIds[nextChild++]);
                 child && met.insert(child).second)
        {
            // Visited on the way down, so a bone comes before its own descendants. CloneChildrenOf
            // relies on that.
            visit(*child, *parent);
            path.Append({child, 0});
        }
    }
}

template <class Visit>
void ZBone::ForEachDescendant(Visit visit) const
{
    if (m_childIds.Empty())
        return;
    // The start counts as met, so a loop that leads back to it does not visit it as its own
    // descendant.
    std::unordered_set<const ZBone*> met{this};
    ForEachDescendant(visit, met);
}

bool ZBone::GetChildren(ZArray<ZBone*>& out) const
{
    out = Resolve<ZBone>(m_childIds);
    return !out.Empty();
}

bool ZBone::IsDescendant(const ZBase* node) const
{
    if (!IsValidNode(node))
        return false;
    // The walk visits only the bones below this one, so its own list is looked at first. The ids
    // in the lists decide here, not the parent id of the node.
    bool found = m_childIds.Contains(node->GetId());
    ForEachDescendant(
        [&](const ZBone& bone, const ZBone&) { found = found || bone.m_childIds.Contains(node->GetId()); });
    return found;
}

// Sets both sides of the link without any check; callers have to rule out loops and repeats first.
// A former parent keeps the child in its list, which UpdateHierarchies settles by the parent id.
void ZBone::Adopt(ZBone& child)
{
    m_childIds.Append(child.GetId());
    child.m_parentId = GetId();
}

bool ZBone::AddChild(ZBone* child)
{
    // Refused without a message, unlike the two cases below. IsDescendant and the names in the log
    // need a valid child.
    if (child == this || !IsValidNode(child))
        return false;
    if (IsDescendant(child))
    {
        GetLogger()->Logf(
            kLogError,
            "Cannot add \"%s\" as a child, since it is already a child of \"%s\" or one of it's children....",
            child->GetName(), GetName());
        return false;
    }
    // Taking in an ancestor would close a loop.
    if (child->IsDescendant(this))
    {
        GetLogger()->Logf(
            kLogError,
            "Cannot add \"%s\" as a child, since it is a parent of this node \"%s\" or one of it's children....",
            child->GetName(), GetName());
        return false;
    }
    Adopt(*child);
    return true;
}

bool ZBone::SetChildren(const ZArray<ZBone*>& children)
{
    // All the children are checked before the list is cleared, so a refusal leaves the bone as it
    // was.
    for (const ZBone* child : children)
        if (child == this || !IsValidNode(child) || IsDescendant(child) || child->IsDescendant(this))
            return false;
    m_childIds.Clear();
    for (ZBone* child : children)
        Adopt(*child);
    return true;
}

bool ZBone::GetInstances(ZArray<ZInstance*>& out) const
{
    out = GetModel()->FindInstances(m_instanceIds);
    return !out.Empty();
}

// Points are row vectors, so the leftmost matrix acts first: scale and shear about the scale
// pivot, then orient and rotate about the rotate pivot, then translate. With a scale of 2, a scale
// pivot at x = 1 and nothing else set, x = 3 moves to 2, scales to 4 and moves back to 5.
ZMatrix ZBone::ComposeLocal() const
{
    const auto move = ZMatrix::Translation;
    return move(Negated(m_scalePivot)) * ZMatrix::Scaling(m_pose.scale) * ZMatrix::Shearing(m_shearing) *
           move(m_scalePivot) * move(m_scalePivotTranslate) * move(Negated(m_rotatePivot)) *
           ZMatrix::Rotation(m_rotationOrient) * ZMatrix::Rotation(m_pose.rotation) * move(m_rotatePivot) *
           move(m_rotatePivotTranslate) * move(m_pose.translate);
}

void ZBone::UpdateMatrices(const ZMatrix& parentWorld, bool recurse)
{
    m_matrices.local = ComposeLocal();
    // Without inheritance the bone ignores the given parent, and its local matrix is its world
    // matrix.
    m_matrices.world = m_inheritsTransform ? m_matrices.local * parentWorld : m_matrices.local;
    // Each of these builds on the one before, so the order matters: world, its inverse, then the
    // transpose of that.
    m_matrices.inverse.Inverse(m_matrices.world);
    m_matrices.inverseTranspose = m_matrices.inverse.Transposed();
    // This bone is passed as a root that is not updated, since that would replace the parent
    // matrix used above by the identity.
    if (recurse)
        UpdateHierarchies({this}, false);
}

void ZBone::UpdateHierarchies(const ZArray<ZBone*>& roots)
{
    UpdateHierarchies(roots, true);
}

void ZBone::UpdateHierarchies(const ZArray<ZBone*>& roots, bool updateRoots)
{
    // Each bone listed below a root, with the first bone that lists it: the last root's first. A bone that more than
    // one bone lists (as after a change of parent) follows the one that its parent id names.
    std::unordered_set<const ZBone*> met;
    ZArray<std::pair<ZBone*, const ZBone*>> listed;
    // All roots are marked before any walk, so a root that lies below another still counts as a
    // root. The insertion stands first in the test because the marks are needed even when the
    // roots are not updated. A root given twice is updated once.
    for (ZBone* const root : roots)
        if (met.insert(root).second && updateRoots)
            root->UpdateMatrices(ZMatrix(), false);
    // The index is tested before it is lowered, so the loop ends after index 0 and does not run
    // for an empty list.
    for (u32 i = roots.Size(); i-- > 0;)
        roots[i]->ForEachDescendant(
            [&listed](ZBone& bone, const ZBone& lister) {
                listed.Append({&bone, &lister});
            },
            met);

    // A bone waits for its parent while that is still to be updated, so each is updated once and after its parent.
    // One without a parent bone, or whose parents make a loop, follows the bone that lists it.
    std::unordered_map<const ZBone*, const ZBone*> waiting(listed.begin(), listed.end());
    struct Step
    {
        ZBone* bone = nullptr;
        const ZBone* lister = nullptr;
    };
    ZArray<Step> chain;
    for (const auto& entry : listed)
    {
        ZBone* bone = entry.first;
        // Climbs by the parent ids as long as the next bone still waits. Taking each one out of
        // the map ends the climb even in a loop; a null parent is not in the map and ends it as
        // well.
        for (auto found = waiting.find(bone); found != waiting.end(); found = waiting.find(bone))
        {
            chain.Append({bone, found->second});
            waiting.erase(found);
            bone = bone->GetParent();
        }
        // The climb stopped at a bone that no longer waits. If that bone is in this very chain,
        // the parent ids form a loop.
        const bool loops = std::ranges::find(chain, bone, &Step::bone) != chain.end();
        // Goes from the top of the chain down. If C has the parent B, B has A, and all three wait,
        // the chain is C, B, A, and the updates run A, B, C.
        for (u32 step = chain.Size(); step-- > 0;)
        {
            const ZBone* const parent = chain[step].bone->GetParent();
            // In a loop, the top bone's parent is further down the chain and not updated yet, so
            // the top follows its lister. A parent outside this walk serves with its world matrix
            // as it stands.
            const bool follows = parent && !(loops && step + 1 == chain.Size());
            chain[step].bone->UpdateMatrices((follows ? parent : chain[step].lister)->GetWorld(), false);
        }
        chain.Clear();
    }
}

void ZBone::CopyLinks(const ZBase& source)
{
    // The source has to be a ZBone, as the cast does not check it.
    const auto& original = static_cast<const ZBone&>(source);
    const ZOptionFlags& policy = GetModel()->GetCopyFlags();

    // The copy starts without a parent; only AddChild below may give it one, and that adds it to
    // the parent's list as well.
    m_parentId = 0;
    if (policy.Test(kCopyChildren))
        CloneChildrenOf(original);
    if (ZBone* const parent = original.GetParent(); parent && policy.Test(kCopyAttachToParent))
        parent->AddChild(this);
    // Needs both flags. The two bones then name the same instances, as only the ids are copied.
    if (policy.Test(kCopyInstances) && policy.Test(kCopyShareInstances))
        m_instanceIds.Get() = original.m_instanceIds;
}

void ZBone::CloneChildrenOf(const ZBone& source)
{
    // The list below already covers the whole tree. With these flags set, CopyLinks on a clone
    // would clone the children again and hang the clone under the original's parent.
    const ClearedFlags oneAtATime(GetModel()->GetCopyFlags(), kCopyChildren | kCopyAttachToParent);

    // Listed first, since a new id could be one that a bone names as its missing child.
    ZArray<std::pair<const ZBone*, const ZBone*>> originals;
    source.ForEachDescendant([&](const ZBone& bone, const ZBone& parent) { originals.Append({&bone, &parent}); });

    std::unordered_map<const ZBone*, ZBone*> copies{{&source, this}};
    // Parents precede their children in the list, so a parent's copy is there when it is needed.
    // Where a clone failed, its entry is null and everything below it is skipped.
    for (const auto& [bone, parent] : originals)
        if (ZBone* const parentCopy = copies[parent])
            if (ZBone* const copy = copies[bone] = NodeCast<ZBone>(bone->Clone()))
                parentCopy->Adopt(*copy);
}

void ZBone::PreDelete(std::set<u32>& ids)
{
    const ZOptionFlags& policy = GetModel()->GetDeleteFlags();
    // Adds the direct children only, by their ids.
    if (policy.Test(kDeleteChildren))
        ids.insert(m_childIds.begin(), m_childIds.end());
    if (policy.Test(kDeleteGeometry))
        for (const ZInstance* instance : GetModel()->FindInstances(m_instanceIds))
            if (const ZShape* const geometry = instance->GetGeometry())
                ids.insert(geometry->GetId());
}

bool ZBone::NodeDeath(u32 id)
{
    const auto isDead = [id](const ZBase* node) { return node && node->GetId() == id; };
    for (ZInstance* instance : GetModel()->FindInstances(m_instanceIds))
    {
        // An instance without its geometry is deleted whole, and the loop is left at once so that
        // the code below does not touch it.
        if (isDead(instance->GetGeometry()))
        {
            GetModel()->DeleteInstance(instance->GetId());
            break;
        }
        // An instance with material groups has its materials checked group by group below.
        if (!instance->HasMaterialGroups() && isDead(instance->GetMaterial()))
            instance->SetMaterial(nullptr);
        for (u32 group = 0; group < instance->GetNumMaterialGroups(); ++group)
            if (isDead(instance->GetGroupMaterial(group)))
            {
                instance->SetGroupMaterial(nullptr, group);
                break;
            }
    }

    m_childIds.RemoveFirst(id);
    if (m_parentId == id)
        m_parentId = 0;
    return ZBase::NodeDeath(id);
}

void ZBone::Fields(ZFieldIO& io)
{
    ZBase::Fields(io);
    // The two forms need separate methods because their fields differ in order: text begins with
    // the visibility, binary with the rotation.
    io.IsText() ? TextFields(io) : BinaryFields(io);
    if (io.Since(4))
        LimitFields(io);
    io.Field("parent", m_parentId);
    // The count comes first and gives the list its size when reading, so the test below holds in
    // both directions.
    io.Field("child_joints", SizeOf(m_childIds.Get()));
    if (!m_childIds.Empty())
    {
        io.Format("\t\t");
        io.Each("% ", m_childIds);
        io.Format("\n");
    }
    InstanceFields(io);
    // The fields fill the stored pose, while ComposeLocal works from the current one, so the reset
    // has to come after they have been read.
    if (io.IsReading())
        ResetToBindPose();
}

void ZBone::TextFields(ZFieldIO& io)
{
    io.Format("\tvisible\t%\n", m_visible);
    io.Format("\tscale_pivot\t%\n", m_scalePivot);
    io.Format("\trotate_pivot\t%\n", m_rotatePivot);
    io.Format("\tmin_bound\t%\n", m_minBound);
    io.Format("\tmax_bound\t%\n", m_maxBound);
    io.Format("\tscale\t%\n", m_storedPose.scale);
    io.Format("\ttranslate\t%\n", m_storedPose.translate);
    io.Format("\trotation_orient\t%\n", m_rotationOrient);
    io.Format("\trotation\t%\n", m_storedPose.rotation);
    io.Format("\tjoint_orient\t%\n", m_jointOrient);
    io.Format("\tbind_pose_matrix\n%", MatrixRows{m_bindMatrices.local});
    if (io.Since(4))
    {
        io.Field("rotation_order", RotateOrderWord{m_rotateOrder});
        io.Field("inherits_transform", m_inheritsTransform);
        io.Field("shearing", m_shearing);
        io.Format("\trotate_pivot_translate\t%\n", m_rotatePivotTranslate);
        io.Format("\tscale_pivot_translate\t%\n", m_scalePivotTranslate);
    }
}

void ZBone::BinaryFields(ZFieldIO& io)
{
    io.Values(m_storedPose.rotation, m_storedPose.translate, m_storedPose.scale, m_visible);
    io.Values(m_scalePivot, m_rotatePivot, m_minBound, m_maxBound);
    io.Values(m_rotationOrient, m_jointOrient, m_bindMatrices.local);
    // The scale pivot's translation comes before the rotate pivot's here, the reverse of the text
    // form. Swapping them would exchange the two in existing files.
    if (io.Since(4))
        io.Values(m_rotateOrder, m_inheritsTransform, m_shearing, m_scalePivotTranslate, m_rotatePivotTranslate);
}

void ZBone::LimitFields(ZFieldIO& io)
{
    // Writes one axis as a single field, the minimum before the maximum, and gives each side the
    // NaN that stands for its absence.
    const auto range = [&](const ZExpected& keyword, ZLimit minimum, ZLimit maximum) {
        io.Field(keyword, Limit{m_limits[minimum], kNoMinimum}, Limit{m_limits[maximum], kNoMaximum});
    };
    range("translate_limit_x", kLimitTranslateXMin, kLimitTranslateXMax);
    range("translate_limit_y", kLimitTranslateYMin, kLimitTranslateYMax);
    range("translate_limit_z", kLimitTranslateZMin, kLimitTranslateZMax);
    range("rotate_limit_x", kLimitRotateXMin, kLimitRotateXMax);
    range("rotate_limit_y", kLimitRotateYMin, kLimitRotateYMax);
    range("rotate_limit_z", kLimitRotateZMin, kLimitRotateZMax);
    range("scale_limit_x", kLimitScaleXMin, kLimitScaleXMax);
    range("scale_limit_y", kLimitScaleYMin, kLimitScaleYMax);
    range("scale_limit_z", kLimitScaleZMin, kLimitScaleZMax);
}

void ZBone::InstanceFields(ZFieldIO& io)
{
    io.Format("\tINSTANCE_LIST\n\t{\n");
    // Text is parsed by a function of its own, so below this point text can only mean writing.
    if (io.GetReader())
        return ReadInstanceList(io, *this);

    ZModel& model = *GetModel();
    ZArray<ZInstance*> instances;
    // When shapes are not to be saved, the list stays empty and is written as such.
    if (io.IsWriting() && model.GetSaveFlags().Test(kSaveShapes))
        GetInstances(instances);
    if (io.IsBinary())
        io.Values(SizeOf(instances, ZInstance::kLeastBytes, 1));

    for (ZInstance* instance : io.Elements(instances))
    {
        if (!io.IsGood())
            return;
        if (io.IsReading())
        {
            // The node must exist before DoData can fill it. The model takes ownership, and the
            // bone keeps only the id.
            instance = &model.AddInstance(std::make_unique<ZInstance>(&model, nullptr, this));
            m_instanceIds.Append(instance->GetId());
        }
        if (!(io.IsText() ? instance->WriteChunk(*io.GetWriter()) : instance->DoData(*io.GetFile())))
            io.Fail();
    }
    io.Format("\t}\n");
}

namespace
{

// Fixes the getter's flag at false, which turns it into a function of the bone alone, as a
// property getter has to be.
template <auto Getter>
auto Current(const ZBone& bone)
{
    return (bone.*Getter)(false);
}

// Has the index as a template argument, so that each limit gets functions of its own whose
// addresses Property can take.
template <ZLimit Index>
struct LimitSlot
{
    static bool Has(const ZBone& bone) { return bone.HasLimit(Index); }
    static float Get(const ZBone& bone) { return bone.GetLimit(Index); }
    static void Set(ZBone& bone, float limit) { bone.SetLimit(Index, limit); }
};

// Read only, since whether there is a limit follows from the bits of its value.
template <ZLimit Index>
ZPropertyDesc HasLimitProperty(u32 id, std::string_view name)
{
    return Property<&LimitSlot<Index>::Has>(id, name, kReadOnly);
}

// In the table below, the id of a limit's value is that of its "has" property plus 18: 20 and 38
// for the least x translation, 34 and 52 for the greatest z scale.
template <ZLimit Index>
ZPropertyDesc LimitProperty(u32 id, std::string_view name)
{
    return Property<&LimitSlot<Index>::Get, &LimitSlot<Index>::Set>(id, name);
}

} // namespace

// clang-format off
const ZPropertyAccessor ZBonePropertyAccessor{ZBone::kType, ZRootPropertyAccessor, {
    Property<&Current<&ZBone::GetRotation>, &ZBone::SetRotation>(1, "rotation", kAnimatable),
    Property<&Current<&ZBone::GetScale>, &ZBone::SetScale>(2, "scale", kAnimatable),
    Property<&Current<&ZBone::GetTranslate>, &ZBone::SetTranslate>(3, "translate", kAnimatable),
    Property<&ZBone::GetVisible, &ZBone::SetVisible>(4, "visible", kAnimatable),
    Property<&ZBone::GetJointOrient, &ZBone::SetJointOrient>(5, "joint_orient"),
    Property<&ZBone::GetRotationOrient, &ZBone::SetRotationOrient>(6, "rotation_orient"),
    Property<&ZBone::GetRotatePivot, &ZBone::SetRotatePivot>(7, "rotate_pivot"),
    Property<&ZBone::GetScalePivot, &ZBone::SetScalePivot>(8, "scale_pivot"),
    Property<&Current<&ZBone::GetMinBound>>(9, "min_bound", kReadOnly),
    Property<&Current<&ZBone::GetMaxBound>>(10, "max_bound", kReadOnly),
    Property<&Current<&ZBone::GetLocal>>(11, "local", kReadOnly),
    Property<&Current<&ZBone::GetWorld>>(12, "world", kReadOnly),
    Property<&Current<&ZBone::GetInverse>>(13, "inverse", kReadOnly),
    Property<&Current<&ZBone::GetInverseTranspose>>(14, "inverse_transpose", kReadOnly),
    Property<&ZBone::GetChildren, &ZBone::SetChildren>(15, "children", kList, TypeId::kBone),
    Property<&ZBone::GetParent>(16, "parent", kReadOnly, TypeId::kBone),
    {kPropertyVector3, "shearing", 17, kAnimatable},
    Property<&ZBone::GetRotateOrder, &ZBone::SetRotateOrder>(19, "rotate_order"),
    Property<&ZBone::GetInheritsTransform, &ZBone::SetInheritsTransform>(18, "inherits_transform"),
    HasLimitProperty<kLimitTranslateXMin>(20, "has_min_translateX_limit"),
    HasLimitProperty<kLimitTranslateYMin>(21, "has_min_translateY_limit"),
    HasLimitProperty<kLimitTranslateZMin>(22, "has_min_translateZ_limit"),
    HasLimitProperty<kLimitTranslateXMax>(29, "has_max_translateX_limit"),
    HasLimitProperty<kLimitTranslateYMax>(30, "has_max_translateY_limit"),
    HasLimitProperty<kLimitTranslateZMax>(31, "has_max_translateZ_limit"),
    HasLimitProperty<kLimitRotateXMin>(26, "has_min_rotateX_limit"),
    HasLimitProperty<kLimitRotateYMin>(27, "has_min_rotateY_limit"),
    HasLimitProperty<kLimitRotateZMin>(28, "has_min_rotateZ_limit"),
    HasLimitProperty<kLimitRotateXMax>(35, "has_max_rotateX_limit"),
    HasLimitProperty<kLimitRotateYMax>(36, "has_max_rotateY_limit"),
    HasLimitProperty<kLimitRotateZMax>(37, "has_max_rotateZ_limit"),
    HasLimitProperty<kLimitScaleXMin>(23, "has_min_scaleX_limit"),
    HasLimitProperty<kLimitScaleYMin>(24, "has_min_scaleY_limit"),
    HasLimitProperty<kLimitScaleZMin>(25, "has_min_scaleZ_limit"),
    HasLimitProperty<kLimitScaleXMax>(32, "has_max_scaleX_limit"),
    HasLimitProperty<kLimitScaleYMax>(33, "has_max_scaleY_limit"),
    HasLimitProperty<kLimitScaleZMax>(34, "has_max_scaleZ_limit"),
    LimitProperty<kLimitTranslateXMin>(38, "min_translateX_limit"),
    LimitProperty<kLimitTranslateYMin>(39, "min_translateY_limit"),
    LimitProperty<kLimitTranslateZMin>(40, "min_translateZ_limit"),
    LimitProperty<kLimitTranslateXMax>(47, "max_translateX_limit"),
    LimitProperty<kLimitTranslateYMax>(48, "max_translateY_limit"),
    LimitProperty<kLimitTranslateZMax>(49, "max_translateZ_limit"),
    LimitProperty<kLimitRotateXMin>(44, "min_rotateX_limit"),
    LimitProperty<kLimitRotateYMin>(45, "min_rotateY_limit"),
    LimitProperty<kLimitRotateZMin>(46, "min_rotateZ_limit"),
    LimitProperty<kLimitRotateXMax>(53, "max_rotateX_limit"),
    LimitProperty<kLimitRotateYMax>(54, "max_rotateY_limit"),
    LimitProperty<kLimitRotateZMax>(55, "max_rotateZ_limit"),
    LimitProperty<kLimitScaleXMin>(41, "min_scaleX_limit"),
    LimitProperty<kLimitScaleYMin>(42, "min_scaleY_limit"),
    LimitProperty<kLimitScaleZMin>(43, "min_scaleZ_limit"),
    LimitProperty<kLimitScaleXMax>(50, "max_scaleX_limit"),
    LimitProperty<kLimitScaleYMax>(51, "max_scaleY_limit"),
    LimitProperty<kLimitScaleZMax>(52, "max_scaleZ_limit"),
}};
// clang-format on

} // namespace ZVK
