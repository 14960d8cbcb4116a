#pragma once

#include <ZVK/model/Base.h>
#include <ZVK/support/Logger.h>

#include <unordered_map>

namespace ZVK
{

/// What the registry knows of one node type.
class ZTypeInfo
{
public:
    virtual ~ZTypeInfo() = default;

    virtual u32 GetApiType() const = 0;
    virtual std::string GetApiTypeName() const = 0;
    /// Empty for an abstract type.
    virtual std::string GetChunkName() const = 0;
    /// Null for an abstract type. The model does not hold the node yet.
    virtual std::unique_ptr<ZBase> CreateNode(ZModel* model) const = 0;
};

/// Loads a file of another format into a model. The library has none of its own.
class ZFileHandler
{
public:
    virtual ~ZFileHandler() = default;

    virtual bool CanLoad() const = 0;
    virtual bool Load(const char* path, ZModel* model) = 0;
};

/// The process's table of node types. Names and keywords are compared exactly.
class ZTypeRegistry
{
public:
    /// Replaces the registry by an empty one, and installs the logger; null for the console.
    static void Init(ZLogger* logger);
    static void Shutdown();
    /// Null before `Init` and after `Shutdown`.
    static const ZTypeRegistry* Get();

    /// Takes the type unless its id or its API name is taken.
    static bool Register(std::unique_ptr<ZTypeInfo>& info);

    /// In the order of registration.
    const ZArray<std::unique_ptr<ZTypeInfo>>& GetTypes() const { return m_types; }
    const ZTypeInfo* FindById(u32 id) const;
    const ZTypeInfo* FindByApiName(const std::string& name) const;
    const ZTypeInfo* FindByChunkName(const std::string& keyword) const;
    ZFileHandler* FindFileHandler(const char* fileName) const;

private:
    ZArray<std::unique_ptr<ZTypeInfo>> m_types;
    std::unordered_map<u32, const ZTypeInfo*> m_byId;
    std::unordered_map<std::string, const ZTypeInfo*> m_byApiName;
    std::unordered_map<std::string, const ZTypeInfo*> m_byChunkName;
    std::unordered_map<std::string, std::unique_ptr<ZFileHandler>> m_handlersByExtension;
};

/// Makes the registry of the library's node types, which loading and saving need. The logger stays the caller's.
bool RegisterTypes(ZLogger* logger = nullptr);
bool UnregisterTypes();
/// False, with a logged error, without a registry: a load would skip every node, and text would name none.
bool CheckTypesAreRegistered();

/// 0 for an unknown keyword; `TypeId::kInvalid` without a registry.
u32 GetTypeIdFromChunkName(const char* keyword);

/// The keywords of the chunks that the text reader reads itself.
inline constexpr std::string_view kInfoKeyword = "INFO";
inline constexpr std::string_view kNewNodeKeyword = "NEW_NODE";
inline constexpr std::string_view kInheritedNodeKeyword = "INHERITED_NODE";

/// Whether a declared header, as the text writer writes it, opens chunks that the text reader gives back to the
/// declaration: it is no keyword of the format's own.
bool IsFreeChunkKeyword(std::string_view header);
/// Empty for an unknown id; "invalid" without a registry.
std::string GetChunkName(u32 id);
std::string GetApiTypeName(u32 id);

/// Null for an abstract or unknown type. To add a node to a model, use `ZModel::CreateNode`.
std::unique_ptr<ZBase> CreateNodeOfType(u32 id, ZModel* model);
std::unique_ptr<ZBase> CreateNodeByChunkName(const char* keyword, ZModel* model);

/// The tail of the file header.
std::string GetHeaderStamp();

/// The last three characters in lower case; empty for a shorter path.
std::string GetFileExtension(const std::string& path);

bool LoadWithFileHandler(const char* path, ZModel* model);

} // namespace ZVK
