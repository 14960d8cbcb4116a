/*
 * Keeps one process-wide registry of node types and answers lookups by id, API name and chunk
 * keyword. `Init` has to come before `Register`, which hands a type to the owning array and enters
 * it in three indexes. The free functions wrap these lookups and give a fallback value while there
 * is no registry, so callers need not test for one.
 */
#include <ZVK/model/TypeRegistry.h>

#include <ZVK/io/TextReader.h>

namespace ZVK
{
namespace
{

// Null from compile time on, so code that runs during static initialisation sees no registry
// rather than an unconstructed one.
constinit std::unique_ptr<ZTypeRegistry> g_registry;

template <class Key>
const ZTypeInfo* Find(const std::unordered_map<Key, const ZTypeInfo*>& index, const Key& key)
{
    const auto found = index.find(key);
    return found != index.end() ? found->second : nullptr;
}

std::unique_ptr<ZBase> Create(const ZTypeInfo* type, ZModel* model)
{
    return type ? type->CreateNode(model) : nullptr;
}

} // namespace

// Destroys any earlier registry, so `ZTypeInfo` pointers taken from it dangle afterwards.
void ZTypeRegistry::Init(ZLogger* logger)
{
    g_registry = std::make_unique<ZTypeRegistry>();
    SetLogger(logger);
}

void ZTypeRegistry::Shutdown()
{
    g_registry.reset();
}

const ZTypeRegistry* ZTypeRegistry::Get()
{
    return g_registry.get();
}

// Moves from `info` only on success; after a refusal the caller still owns the type.
bool ZTypeRegistry::Register(std::unique_ptr<ZTypeInfo>& info)
{
    if (!g_registry || !info)
        return false;
    if (g_registry->FindById(info->GetApiType()) || g_registry->FindByApiName(info->GetApiTypeName()))
    {
        GetLogger()->Log(kLogError, "Type info clashes with previous entry " + info->GetApiTypeName());
        return false;
    }

    // The indexes point at the type object itself, not at the array's element, so they stay valid
    // when the array grows.
    const ZTypeInfo* const type = g_registry->m_types.Append(std::move(info)).get();
    g_registry->m_byId.emplace(type->GetApiType(), type);
    g_registry->m_byApiName.emplace(type->GetApiTypeName(), type);
    // `emplace` keeps the first entry for a keyword. Abstract types share the empty one and still
    // register, since keywords take no part in the clash test.
    g_registry->m_byChunkName.emplace(type->GetChunkName(), type);
    return true;
}

const ZTypeInfo* ZTypeRegistry::FindById(u32 id) const
{
    return Find(m_byId, id);
}

const ZTypeInfo* ZTypeRegistry::FindByApiName(const std::string& name) const
{
    return Find(m_byApiName, name);
}

const ZTypeInfo* ZTypeRegistry::FindByChunkName(const std::string& keyword) const
{
    return Find(m_byChunkName, keyword);
}

ZFileHandler* ZTypeRegistry::FindFileHandler(const char* fileName) const
{
    const auto found = m_handlersByExtension.find(GetFileExtension(fileName));
    return found != m_handlersByExtension.end() ? found->second.get() : nullptr;
}

bool UnregisterTypes()
{
    ZTypeRegistry::Shutdown();
    return true;
}

bool CheckTypesAreRegistered()
{
    if (!g_registry)
        GetLogger()->Log(kLogError, "The node types are not registered. Call RegisterTypes first");
    return g_registry != nullptr;
}

u32 GetTypeIdFromChunkName(const char* keyword)
{
    if (!g_registry)
        return TypeId::kInvalid;
    const ZTypeInfo* const type = g_registry->FindByChunkName(keyword);
    return type ? type->GetApiType() : 0;
}

bool IsFreeChunkKeyword(std::string_view header)
{
    std::string word(header);
    // Compares the word as it will stand in the file: a header "my node" is looked up as
    // "my_node".
    std::ranges::replace_if(word, IsSpace, '_');
    return !word.empty() && word != kInfoKeyword && word != kNewNodeKeyword && word != kInheritedNodeKeyword &&
           GetTypeIdFromChunkName(word.c_str()) == 0;
}

std::string GetChunkName(u32 id)
{
    if (!g_registry)
        return "invalid";
    if (const ZTypeInfo* const type = g_registry->FindById(id))
        return type->GetChunkName();
    // INFO has an id but is read without a registered type, so its keyword is supplied here.
    return id == TypeId::kInfo ? std::string(kInfoKeyword) : "";
}

std::string GetApiTypeName(u32 id)
{
    if (!g_registry)
        return "invalid";
    const ZTypeInfo* const type = g_registry->FindById(id);
    return type ? type->GetApiTypeName() : "";
}

std::unique_ptr<ZBase> CreateNodeOfType(u32 id, ZModel* model)
{
    return g_registry ? Create(g_registry->FindById(id), model) : nullptr;
}

std::unique_ptr<ZBase> CreateNodeByChunkName(const char* keyword, ZModel* model)
{
    return g_registry ? Create(g_registry->FindByChunkName(keyword), model) : nullptr;
}

std::string GetHeaderStamp()
{
    return "0000#00000000|";
}

// Goes by length and does not look for a dot: "Scene.ZVK" gives "zvk", "a.json" gives "son".
std::string GetFileExtension(const std::string& path)
{
    constexpr std::size_t kLength = 3;
    return path.size() < kLength ? "" : Lowered(path.substr(path.size() - kLength));
}

// False covers a missing registry, an extension without a handler, a handler that cannot load and
// a failed load alike.
bool LoadWithFileHandler(const char* path, ZModel* model)
{
    ZFileHandler* const handler = g_registry ? g_registry->FindFileHandler(path) : nullptr;
    return handler && handler->CanLoad() && handler->Load(path, model);
}

} // namespace ZVK
