/*
 * Keeps one typed value with its connections, and moves both between memory and a file. Reading,
 * writing and measuring share one path through `Fields`: the type comes first, it selects the
 * variant's alternative, and a visit then picks the matching `TextValue` or `BinaryValue`
 * overload. Only the binary record carries the connections; the text branch returns before them.
 * Inputs and outputs lie in two flat arrays that are searched by element number, and the lookups
 * for nodes and plugs build on those searches.
 */
#include <ZVK/model/AttributeValue.h>

#include <ZVK/io/QuotedString.h>
#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/Model.h>

namespace ZVK
{
namespace
{

/// Binary files before this version have no connections, and no count of a message array.
constexpr u32 kConnectionsVersion = 3;

constexpr ZCodeWord kTypeWords[] = {
    {kAttributeUnknown, "unknown"},
    {kAttributeBool, "bool"},
    {kAttributeColour, "colour"},
    {kAttributeFloat, "float"},
    {kAttributeFloat2, "float2"},
    {kAttributeFloat3, "float3"},
    {kAttributeFloat4, "float4"},
    {kAttributeInt, "int"},
    {kAttributeInt2, "int2"},
    {kAttributeInt3, "int3"},
    {kAttributeInt4, "int4"},
    {kAttributeString, "string"},
    {kAttributeMessage, "message"},
    {kAttributeMatrix, "matrix"},
    {kAttributeBoolArray, "vector<bool>"},
    {kAttributeColourArray, "vector<colour>"},
    {kAttributeFloatArray, "vector<float>"},
    {kAttributeFloat2Array, "vector<float2>"},
    {kAttributeFloat3Array, "vector<float3>"},
    {kAttributeFloat4Array, "vector<float4>"},
    {kAttributeIntArray, "vector<int>"},
    {kAttributeInt2Array, "vector<int2>"},
    {kAttributeInt3Array, "vector<int3>"},
    {kAttributeInt4Array, "vector<int4>"},
    {kAttributeStringArray, "vector<string>"},
    {kAttributeMessageArray, "vector<message>"},
    {kAttributeMatrixArray, "vector<matrix>"},
};
// Catches a type that was added to just one of the two lists. It compares counts and not order, so
// a new type must also take the same position in the enumeration and in the variant.
static_assert(std::size(kTypeWords) == std::variant_size_v<ZAttributeValue::Value>);

template <std::size_t... Indices>
void SetDefault(ZAttributeValue::Value& value, std::size_t index, std::index_sequence<Indices...> /*all*/)
{
    // A code without an alternative stays at index 0, which holds nothing. Code 138 gives index 3,
    // a float of 0, while 134 wraps round to 4294967295 and matches none. The alternatives go by
    // index because `std::monostate` occurs twice, so its type alone would be ambiguous.
    value.emplace<0>();
    ((index == Indices ? void(value.emplace<Indices>()) : void()), ...);
}

/// One value in text, with `gap` between its components.
template <class T>
void TextElement(ZFieldIO& io, T& value, const char* gap)
{
    if constexpr (std::same_as<T, std::string>)
    {
        if (io.IsReading())
            value = ReadQuotedLine(*io.GetReader());
        else
            *io.GetWriter() << QuoteString(value);
    }
    else if constexpr (std::same_as<T, ZColour>)
        io.Values(Rgb{value});
    else if constexpr (std::same_as<T, ZMatrix>)
        io.Each("% ", value.elements);
    else if constexpr (std::same_as<T, bool>)
        io.Values(value);
    else
    {
        // Empty for the first component and `gap` from then on, so a float3 formats "", `gap`,
        // `gap` and nothing after its last number.
        const char* before = "";
        ForEachComponent(value, [&](auto& number) {
            io.Format(std::exchange(before, gap));
            io.Values(number);
        });
    }
}

/// The text around an array's elements. Files in use have each of these, odd as some look.
struct ArrayLayout
{
    const char* open = "\n\t\t{\n";
    const char* beforeEach = "\t\t\t";
    const char* afterEach = "\n";
    const char* close = "\t\t}";
};

template <class T>
constexpr ArrayLayout LayoutOf()
{
    // Numbers and bools stay on one line: the ints 1 and 2 give " { 1 2  }", with two blanks
    // before the brace, one from the last element and one from `close`.
    if constexpr (std::is_arithmetic_v<T>)
        return {" { ", "", " ", " }"};
    else if constexpr (std::same_as<T, ZColour>)
        return {.open = " {\n", .close = " }"};
    else if constexpr (std::same_as<T, ZVector2>)
        return {.beforeEach = ""};
    else if constexpr (std::same_as<T, ZMatrix>)
        return {.open = "\t\t{\n"};
    else
        return {};
}

/// What one element of an array takes in text.
template <class T>
constexpr u32 kTokens = std::same_as<T, ZColour> ? 3 : LeastSize<T>::kTokens;

template <class T>
void TextValue(ZFieldIO& io, ZArray<T>& array)
{
    constexpr ArrayLayout kLayout = LayoutOf<T>();
    u32 count = array.Size();
    io.Format(" %", Count{count, LeastSize<T>::kBytes, kTokens<T>});
    io.Format(kLayout.open);
    // The count of a failed read must not size the array, which then stays as empty as `SetType`
    // left it.
    if (io.IsGood())
        io.SizeArray(array, count, LeastSize<T>::kBytes, kTokens<T>);
    for (T& element : io.Elements(array))
    {
        io.Format(kLayout.beforeEach);
        if constexpr (std::same_as<T, bool>)
        {
            // An element of a bool array passes through an integer, and any number but 0 reads as
            // true.
            i32 number = element;
            io.Values(number);
            element = number != 0;
        }
        else
        {
            TextElement(io, element, "  ");
        }
        io.Format(kLayout.afterEach);
    }
    if (io.IsGood())
        io.Format(kLayout.close);
}

template <class T>
void TextValue(ZFieldIO& io, T& value)
{
    io.Format(" ");
    if constexpr (std::same_as<T, ZMessageArray>)
        io.Values(value.count);
    else
        TextElement(io, value, " ");
}

// Unknown and message types both land here, as a plain function wins over the templates. Their
// text is the name and the type word alone.
void TextValue(ZFieldIO& /*io*/, std::monostate& /*nothing*/) {}

template <class T>
void BinaryValue(ZFieldIO& io, T& value)
{
    if constexpr (std::same_as<T, ZMessageArray>)
    {
        // An older file has no count to read here, so the 0 from `SetType` stands.
        if (io.Since(kConnectionsVersion))
            io.Values(value.count);
    }
    else if constexpr (requires { value.Size(); })
        io.Array(value);
    else if constexpr (!std::same_as<T, std::monostate>)
        io.Values(value);
}

const std::string& PlugOf(const ZConnection* connection)
{
    // Static, since callers get a reference that must outlive the call even when there is no
    // connection.
    static const std::string kNoPlug;
    return connection ? connection->plug : kNoPlug;
}

ZBase* NodeOf(const ZModel* model, const ZConnection* connection)
{
    return connection ? model->FindNode(connection->nodeId) : nullptr;
}

} // namespace

void ZConnection::Fields(ZFieldIO& io)
{
    io.Values(nodeId, element, plug);
}

ZAttributeValue::ZAttributeValue() = default;
ZAttributeValue::~ZAttributeValue() = default;

ZAttributeValue::ZAttributeValue(const ZAttributeValue& other)
    : m_type(other.m_type), m_value(other.m_value), m_name(other.m_name)
{
}

void ZAttributeValue::SetType(u32 type)
{
    m_type = type;
    // The subtraction turns the code into the variant's index. `m_type` keeps the code as given,
    // even one that has no alternative.
    SetDefault(m_value, type - kAttributeUnknown, std::make_index_sequence<std::variant_size_v<Value>>());
    m_inputs.Clear();
    m_outputs.Clear();
}

u32 ZAttributeValue::GetNumElements() const
{
    // Tells the kinds apart by their members. A `std::string` has `size()` but no `Size()`, so it
    // counts as one element, as do types without a value.
    const auto count = [](const auto& value) -> u32 {
        if constexpr (requires { value.Size(); })
            return value.Size();
        else if constexpr (requires { value.count; })
            return value.count;
        else
            return 1;
    };
    return std::visit(count, m_value);
}

const ZConnection* ZAttributeValue::GetInput(u32 element) const
{
    // The result points into `m_inputs`, so do not hold it across a call that changes the inputs.
    const ZConnection* const found = std::ranges::find(m_inputs, element, &ZConnection::element);
    return found != m_inputs.end() ? found : nullptr;
}

ZBase* ZAttributeValue::GetInputNode(const ZModel* model, u32 element) const
{
    return NodeOf(model, GetInput(element));
}

const std::string& ZAttributeValue::GetInputPlug(u32 element) const
{
    return PlugOf(GetInput(element));
}

bool ZAttributeValue::ConnectInput(u32 nodeId, u32 element, std::string_view plug)
{
    // Built before the old input goes, because `plug` may view that input's own string, as in
    // `ConnectInput(7, 0, GetInputPlug(0))`.
    ZConnection connection{nodeId, element, std::string(plug)};
    DisconnectInput(element);
    m_inputs.Append(std::move(connection));
    return true;
}

void ZAttributeValue::ConnectInputs(ZArray<ZConnection> inputs)
{
    // When several new inputs name one element, the last wins. For elements 0, 1, 0 the map ends
    // with the third and the second, and the first is dropped. The pointers hold because `inputs`
    // is not resized below.
    std::map<u32, const ZConnection*> lastOfElement;
    for (const ZConnection& input : inputs)
        lastOfElement[input.element] = &input;
    m_inputs.RemoveIf([&](const ZConnection& input) { return lastOfElement.contains(input.element); });
    // Comparing addresses, not contents, picks exactly one input for each element even among equal
    // duplicates.
    for (ZConnection& input : inputs)
        if (lastOfElement[input.element] == &input)
            m_inputs.Append(std::move(input));
}

bool ZAttributeValue::DisconnectInput(u32 element)
{
    const ZConnection* const input = GetInput(element);
    return input && m_inputs.RemoveAt(static_cast<u32>(input - m_inputs.begin()));
}

u32 ZAttributeValue::GetNumOutputs(u32 element) const
{
    return static_cast<u32>(std::ranges::count(m_outputs, element, &ZConnection::element));
}

const ZConnection* ZAttributeValue::GetOutput(u32 element, u32 n) const
{
    // `n` counts down only on a matching element, as `&&` skips the decrement otherwise. With
    // outputs on elements 0, 1, 0, asking for element 0 and `n` 1 lowers `n` at the first, passes
    // the second and returns the third.
    for (const ZConnection& output : m_outputs)
        if (output.element == element && n-- == 0)
            return &output;
    return nullptr;
}

ZBase* ZAttributeValue::GetOutputNode(const ZModel* model, u32 element, u32 n) const
{
    return NodeOf(model, GetOutput(element, n));
}

const std::string& ZAttributeValue::GetOutputPlug(u32 element, u32 n) const
{
    return PlugOf(GetOutput(element, n));
}

void ZAttributeValue::ConnectOutput(u32 nodeId, bool add, u32 element, std::string_view plug)
{
    // Nothing is replaced, unlike with inputs: connecting the same plug twice leaves two outputs.
    if (add)
        m_outputs.Append({nodeId, element, std::string(plug)});
}

void ZAttributeValue::NodeDeath(ZModel* model, u32 deadId)
{
    const auto isDead = [deadId](const ZConnection& connection) { return connection.nodeId == deadId; };
    // Each direction has its own flag, so where a flag is off, the dead node's id stays in that
    // array.
    if (model->GetDeleteFlags().Test(kDeleteOutputConnections))
        m_outputs.RemoveIf(isDead);
    if (model->GetDeleteFlags().Test(kDeleteInputConnections))
        m_inputs.RemoveIf(isDead);
}

void ZAttributeValue::Fields(ZFieldIO& io)
{
    // A reader starts from unknown instead of the old type, so a read that sets no type ends with
    // no value.
    u32 type = io.IsReading() ? kAttributeUnknown : m_type;
    // A reader takes a brace at the start of a line for the end of the block.
    if (io.IsText() && io.IsWriting() && m_name.starts_with('}'))
        io.Fail("The extra attribute " + QuoteString(m_name) + " cannot be saved as text, where a name that begins " +
                "with } would end the block of attributes");
    if (io.IsText())
        io.Format("\t\t% %", m_name, Worded{type, kTypeWords});
    else
        io.Values(type, m_name);
    // Must come before the value, since the visits below act on the alternative that is held now.
    // It also clears the connections, so it cannot move below the arrays, and a writer must not
    // call it or it would lose the value it is about to write.
    if (io.IsReading())
        SetType(type);

    if (io.IsText())
    {
        std::visit([&io](auto& value) { TextValue(io, value); }, m_value);
        return io.Format("\n");
    }

    std::visit([&io](auto& value) { BinaryValue(io, value); }, m_value);
    if (io.Since(kConnectionsVersion))
    {
        io.Array(m_inputs);
        io.Array(m_outputs);
    }
}

bool ZAttributeValue::DoData(ZFileIO& file, ZModel* model)
{
    // The version of the model's file decides whether the record has connections and a message
    // count.
    return Transfer({file, model->GetFileVersion()}, *this);
}

u32 ZAttributeValue::GetDataSize() const
{
    // Runs the same `Fields` against a file that counts, so a field added there is measured
    // without a change here.
    ZFileIO counter = ZFileIO::Counter();
    Transfer({counter, kFormatVersion}, *this);
    return static_cast<u32>(counter.Tell());
}

} // namespace ZVK
