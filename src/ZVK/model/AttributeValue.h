#pragma once

#include <ZVK/support/Array.h>
#include <ZVK/support/Maths.h>

#include <string>
#include <string_view>
#include <variant>

namespace ZVK
{

class ZBase;
class ZFieldIO;
class ZFileIO;
class ZModel;

/// Binary files store these codes.
enum ZExtraAttributeType : u32
{
    kAttributeUnknown = 135, ///< a type word that names none of the others; it has no value
    kAttributeBool,
    kAttributeColour,
    kAttributeFloat,
    kAttributeFloat2,
    kAttributeFloat3,
    kAttributeFloat4,
    kAttributeInt,
    kAttributeInt2,
    kAttributeInt3,
    kAttributeInt4,
    kAttributeString,
    kAttributeMessage,
    kAttributeMatrix,
    kAttributeBoolArray,
    kAttributeColourArray,
    kAttributeFloatArray,
    kAttributeFloat2Array,
    kAttributeFloat3Array,
    kAttributeFloat4Array,
    kAttributeIntArray,
    kAttributeInt2Array,
    kAttributeInt3Array,
    kAttributeInt4Array,
    kAttributeStringArray,
    kAttributeMessageArray,
    kAttributeMatrixArray,
};

using ZInt2 = std::array<i32, 2>;
using ZInt3 = std::array<i32, 3>;
using ZInt4 = std::array<i32, 4>;

/// Messages have no values, only connections.
struct ZMessageArray
{
    u32 count = 0;
};

/// Joins one element of an attribute to a plug of another node.
struct ZConnection
{
    /// An id, an element and a name.
    static constexpr u32 kLeastBytes = 10;
    static constexpr u32 kLeastTokens = 3;

    u32 nodeId = 0;
    u32 element = 0;
    std::string plug;

    void Fields(ZFieldIO& io);
};

/// One extra attribute of a node: a name, a typed value, and the connections of the value's elements.
class ZAttributeValue
{
public:
    /// A type and a name.
    static constexpr u32 kLeastBytes = 6;
    static constexpr u32 kLeastTokens = 2;

    /// In the order of `ZExtraAttributeType`.
    using Value =
        std::variant<std::monostate, bool, ZColour, float, ZVector2, ZVector3, ZVector4, i32, ZInt2, ZInt3, ZInt4,
                     std::string, std::monostate, ZMatrix, ZArray<bool>, ZArray<ZColour>, ZArray<float>,
                     ZArray<ZVector2>, ZArray<ZVector3>, ZArray<ZVector4>, ZArray<i32>, ZArray<ZInt2>, ZArray<ZInt3>,
                     ZArray<ZInt4>, ZArray<std::string>, ZMessageArray, ZArray<ZMatrix>>;

    ZAttributeValue();
    /// The copy has no connections.
    ZAttributeValue(const ZAttributeValue& other);
    ZAttributeValue& operator=(const ZAttributeValue&) = delete;
    ~ZAttributeValue();

    const char* GetName() const { return m_name.c_str(); }
    void SetName(std::string_view name) { m_name = name; }

    u32 GetType() const { return m_type; }
    /// Starts over with the type's default value and no connections.
    void SetType(u32 type);
    void ClearValue() { SetType(m_type); }
    bool IsArray() const { return m_type >= kAttributeBoolArray && m_type <= kAttributeMatrixArray; }
    u32 GetNumElements() const;

    /// The value when it is a `T`, else null.
    template <class T>
    T* Get()
    {
        return std::get_if<T>(&m_value);
    }

    const ZArray<ZConnection>& GetInputs() const { return m_inputs; }
    const ZArray<ZConnection>& GetOutputs() const { return m_outputs; }

    /// An element has at most one input.
    bool HasInput(u32 element) const { return GetInput(element); }
    const ZConnection* GetInput(u32 element) const;
    ZBase* GetInputNode(const ZModel* model, u32 element) const;
    const std::string& GetInputPlug(u32 element) const;
    bool ConnectInput(u32 nodeId, u32 element, std::string_view plug);
    /// As connecting one after the other, in time proportional to their number.
    void ConnectInputs(ZArray<ZConnection> inputs);
    bool DisconnectInput(u32 element);

    /// `n` counts the outputs of that element alone.
    bool HasOutput(u32 element) const { return GetOutput(element, 0); }
    u32 GetNumOutputs(u32 element) const;
    const ZConnection* GetOutput(u32 element, u32 n) const;
    ZBase* GetOutputNode(const ZModel* model, u32 element, u32 n) const;
    const std::string& GetOutputPlug(u32 element, u32 n) const;
    const std::string& GetOutputPlug(u32 n) const { return GetOutputPlug(0, n); }
    /// Does nothing unless `add` is set.
    void ConnectOutput(u32 nodeId, bool add, u32 element, std::string_view plug);

    /// Drops the connections to a node that is being deleted, as far as the deletion policy says.
    void NodeDeath(ZModel* model, u32 deadId);

    /// The attribute's lines of an EXTRA_ATTRIBUTES block, or its binary record.
    void Fields(ZFieldIO& io);
    bool DoData(ZFileIO& file, ZModel* model);
    u32 GetDataSize() const;

private:
    u32 m_type = kAttributeBool;
    Value m_value = false;
    ZArray<ZConnection> m_inputs;
    ZArray<ZConnection> m_outputs;
    std::string m_name = "default";
};

} // namespace ZVK
