// Reading whole files, in either form.

#include <ZVK/file/FileHeader.h>
#include <ZVK/model/ChunkHeader.h>
#include <ZVK/model/Info.h>
#include <ZVK/model/InheritedNode.h>
#include <ZVK/model/Model.h>
#include <ZVK/model/NewNode.h>
#include <ZVK/model/TypeRegistry.h>

namespace ZVK
{
namespace
{

// Returns the result as well as logging, so a caller can fail in one statement.
LoadResult FailedToOpen(const std::string& path)
{
    GetLogger()->Logf(kLogError, "file \"%s\" failed to open", path.c_str());
    return kCannotOpen;
}

void LogUnexpectedEnd()
{
    GetLogger()->Log(kLogError, "Unexpected end of file");
}

/// Where the side file may be: where INFO says, beside the scene under the scene's name, or there under its own.
ZArray<std::string> ListSideFilePaths(const std::string& scenePath, const std::string& textureFile)
{
    constexpr std::string_view kExtension = "ztd";
    constexpr const char* kSeparators = "/\\";

    // The order is the order of the attempts: the path as INFO gives it comes first.
    ZArray<std::string> paths{textureFile};
    // Replaces the last three characters, whatever they are: "shots/a.zvk" gives "shots/a.ztd". A
    // path of three characters or fewer adds nothing.
    if (scenePath.size() > kExtension.size())
        paths.Append(scenePath.substr(0, scenePath.size() - kExtension.size()).append(kExtension));
    // Scene "shots/a.zvk" with texture file "img/b.ztd" gives "shots/b.ztd". Without a separator
    // in the texture file, npos + 1 wraps to 0 and the whole name is kept.
    if (const std::size_t slash = scenePath.find_last_of(kSeparators); slash != std::string::npos)
        paths.Append(scenePath.substr(0, slash + 1) + textureFile.substr(textureFile.find_last_of(kSeparators) + 1));
    return paths;
}

} // namespace

template <class Read>
bool ZModel::ReadInfo(Read read)
{
    // A later INFO replaces an earlier one. After a failed read the pointer is null, so no
    // half-read record stays behind.
    m_info = std::make_unique<ZInfo>();
    if (!read(*m_info))
        m_info.reset();
    return m_info != nullptr;
}

template <class Read>
bool ZModel::ReadNewNodeDeclaration(Read read)
{
    auto declaration = std::make_unique<ZNewNode>();
    if (!read(*declaration))
        return false;
    // The key is copied out before the declaration is moved. try_emplace keeps the first
    // declaration of a header; a repeated one is read, then destroyed on return, and still counts
    // as success.
    const std::string header = declaration->GetHeader();
    m_newNodeDeclarations.try_emplace(header, std::move(declaration));
    return true;
}

template <class Read>
bool ZModel::ReadInheritedDeclaration(Read read)
{
    // Checked ahead of the cast to u16 below, so the index handed to a declaration stays within
    // the range of type ids.
    if (m_inheritedDeclarations.Size() == ZInheritedNode::kMaxDeclarations)
    {
        GetLogger()->Log(kLogError, "The file has more INHERITED_NODE declarations than there are type ids for");
        return false;
    }
    // A declaration's number is its place in the list: 0 for the first, 1 for the second. It is
    // appended after a good read, so list and numbers stay in step.
    auto declaration = std::make_unique<ZInheritedNode>(static_cast<u16>(m_inheritedDeclarations.Size()));
    if (!read(*declaration))
        return false;
    m_inheritedDeclarations.Append(std::move(declaration));
    return true;
}

template <class Read>
bool ZModel::ReadAndAddNode(std::unique_ptr<ZBase> node, Read read)
{
    // Reading a node can add instances. If 5 exist before and 7 after a read that fails, the cut
    // starts at 5, so that none is left for a node that the model did not take.
    const u32 instances = m_instances.Size();
    if (read(*node) && AddNode(std::move(node)))
        return true;
    DropInstancesFrom(instances);
    return false;
}

/// Reads the chunks of the text form. The first that fails ends the load.
class ZModel::TextLoader
{
public:
    // Keeps references to the model, reader and path, which must outlive the loader.
    TextLoader(ZModel& model, ZTextReader& in, const std::string& path, bool loadAnimations)
        : m_model(model), m_in(in), m_path(path), m_loadAnimations(loadAnimations)
    {
    }

    LoadResult ReadChunks()
    {
        while (!m_in.IsAtEnd())
        {
            const std::string keyword = m_in.ReadToken();
            std::string name = m_in.ReadToken();
            SanitiseName(name);
            // A whole chunk needs more than its first two words, so the end of the file here means
            // a trailer or a chunk that was cut off.
            if (m_in.IsAtEnd())
                return CheckLastToken(keyword);
            if (m_in.HasFailed() || !ReadChunk(keyword, name))
            {
                LogWhereItStopped(keyword, name);
                return kReadWriteError;
            }
        }
        return kSuccess;
    }

private:
    /// A word behind the last chunk is the start of one that was cut off. Padding and end-of-file marks are harmless.
    static LoadResult CheckLastToken(const std::string& token)
    {
        // A leftover "MATERIAL" is reported as a cut-off chunk, while a brace or a control
        // character passes as success.
        const char first = Lowered(token)[0];
        if (first < 'a' || first > 'z')
            return kSuccess;
        LogUnexpectedEnd();
        return kReadWriteError;
    }

    /// Whatever else a failed chunk has logged, this says where.
    void LogWhereItStopped(const std::string& keyword, const std::string& name) const
    {
        // A declaration has no name: its brace stands there.
        const std::string named = name == "{" ? "" : " \"" + name + '"';
        const std::string& token = m_in.GetFailedToken();
        GetLogger()->Log(kLogError, "Could not read the " + keyword + " chunk" + named + ": reading stopped at byte " +
                                        NumberToString(m_in.GetPosition()) +
                                        (token.empty() ? std::string() : ", at \"" + token + '"'));
    }

    // Declarations and INFO are told by keyword first; anything else is taken for a node.
    // Returning false ends the load, but an unknown chunk that can be passed over returns true.
    bool ReadChunk(const std::string& keyword, const std::string& name)
    {
        // Generic, because the three kinds of record share no type here but each has a ReadChunk.
        const auto read = [this](auto& record) { return record.ReadChunk(m_in); };
        if (keyword == kInfoKeyword)
            return m_model.ReadInfo(read) && LoadSideFile();
        if (keyword == kNewNodeKeyword)
            return m_model.ReadNewNodeDeclaration(read);
        if (keyword == kInheritedNodeKeyword)
            return m_model.ReadInheritedDeclaration(read);

        // The node is made before the decision to skip, since only the object can tell whether it
        // is an animation cycle. A cycle that is not wanted goes the same way as an unknown chunk,
        // warning included.
        std::unique_ptr<ZBase> node = CreateNode(keyword);
        const bool isCycle = node && node->GetFn(TypeId::kAnimCycle);
        if (!node || (isCycle && !m_loadAnimations))
            return SkipChunk(keyword, name);

        // A cycle has no id line and no footer: it reads all that follows its opening brace.
        node->m_name = name;
        if (isCycle)
            m_in.ReadToken();
        return m_model.ReadAndAddNode(std::move(node), [this, isCycle](ZBase& read) {
            return isCycle ? read.ReadChunk(m_in) : read.ReadNode(m_in);
        });
    }

    // Built-in keywords win over INHERITED_NODE headers, and those over NEW_NODE headers. A
    // declaration must precede its nodes in the file, or they are skipped as unknown.
    std::unique_ptr<ZBase> CreateNode(const std::string& keyword) const
    {
        if (std::unique_ptr<ZBase> node = CreateNodeByChunkName(keyword.c_str(), &m_model))
            return node;
        for (const auto& declaration : m_model.m_inheritedDeclarations)
            if (declaration->GetHeader() == keyword)
                return CreateNodeForTypeId(&m_model, declaration->GetApiType());
        const auto declared = m_model.m_newNodeDeclarations.find(keyword);
        return declared != m_model.m_newNodeDeclarations.end() ? declared->second->CreateNode(&m_model) : nullptr;
    }

    bool SkipChunk(const std::string& keyword, const std::string& name)
    {
        GetLogger()->Logf(kLogWarning, "Dumping Unknown Chunk: header: %s name: %s", keyword.c_str(), name.c_str());
        // The name has been read already, so the brace must be next; without it there is no block
        // whose end could be found.
        if (m_in.ReadToken() != "{")
        {
            GetLogger()->Log(kLogError, "Missing Bracket '{' after chunk name");
            return false;
        }
        m_in.SkipBlock();
        if (m_in.HasFailed())
            LogUnexpectedEnd();
        return !m_in.HasFailed();
    }

    /// A scene loads without its images too. It has one side file, however many INFO chunks name one.
    bool LoadSideFile()
    {
        const std::string& textureFile = m_model.m_info->GetTextureFile();
        // The flag is set at the first INFO that names a file, whether or not the search succeeds.
        // "none" is tested first, so such an INFO does not use up the one search.
        if (textureFile != "none" && !std::exchange(m_soughtSideFile, true))
            for (const std::string& path : ListSideFilePaths(m_path, textureFile))
                if (m_model.LoadTextureFile(path) == kSuccess)
                    break;
        return true;
    }

    ZModel& m_model;
    ZTextReader& m_in;
    const std::string& m_path;
    bool m_loadAnimations = false;
    bool m_soughtSideFile = false;
};

/// Reads the binary form. Chunks state their sizes, so the load goes on behind one that fails.
class ZModel::BinaryLoader
{
public:
    // Takes the file's end now, because ReadChunk later narrows the end for each chunk and
    // restores it from this value.
    BinaryLoader(ZModel& model, ZFileIO& file, bool loadAnimations)
        : m_model(model), m_file(file), m_fileSize(file.GetEnd()), m_loadAnimations(loadAnimations)
    {
    }

    LoadResult ReadFile()
    {
        char header[FileHeader::kSize];
        // Moves past the header, which LoadFile has already checked, to the images that lie ahead
        // of the chunks.
        m_file.DoElements(header, 1, sizeof header);
        // Failed images do not stop the load: the chunks are still read, and the error is returned
        // at the end.
        if (m_model.ReadImages(m_file) != kSuccess)
        {
            GetLogger()->Log(kLogError, "could not load the textures");
            m_result = kReadWriteError;
        }

        while (m_file.Tell() < m_fileSize)
        {
            ZChunkHeader chunk;
            if (!chunk.DoData(m_file))
                return kReadWriteError;
            // This type marks the end of the chunks, and what lies behind it is not read. The
            // stored result is returned because an earlier chunk may have failed.
            if (chunk.type == TypeId::kBase)
                return m_result;
            if (!ReadChunk(chunk))
                return kReadWriteError;
        }
        return m_result;
    }

private:
    enum class Outcome
    {
        // The payload was read in full, so the file stands at the chunk's end.
        Read,
        // Nothing reads this type, or it is an animation that is not wanted. This is no error.
        Skipped,
        // The chunk is lost and the load will report an error, but it goes on.
        Failed,
        // A declaration was lost. Later chunks may depend on it, so the load stops.
        Fatal,
    };

    /// False when the load cannot go on.
    bool ReadChunk(const ZChunkHeader& chunk)
    {
        // The stated size includes the header, which has been read by now. For a chunk at 100 with
        // a header of 12 bytes and a size of 50, this is 112 - 12 + 50 = 150.
        const u64 end = m_file.Tell() - sizeof chunk + chunk.size;

        // A chunk's reader sees no byte beyond the size that the chunk states, and must take all of them, so that
        // damage stays in its chunk.
        m_file.SetEnd(std::min(end, m_fileSize));
        const Outcome outcome = ReadPayload(chunk);
        // Restored ahead of every return, as the next header lies beyond this chunk's end.
        m_file.SetEnd(m_fileSize);

        if (outcome == Outcome::Fatal)
            return false;
        // The chunk states more bytes than the file has, so no other can follow, even if its
        // payload was read well.
        if (end > m_fileSize)
        {
            LogUnexpectedEnd();
            return false;
        }
        if (outcome == Outcome::Read)
            return true;
        if (outcome == Outcome::Failed)
            m_result = kReadWriteError;
        // A size below the header's would send the seek backwards. With size 0 the end is the
        // chunk's own start, and the same header would be read for ever.
        if (chunk.size < sizeof chunk)
        {
            GetLogger()->Log(kLogError, "ZModel::LoadBin : header byte size 0");
            return false;
        }
        m_file.Seek(end);
        return true;
    }

    /// A payload that ends ahead of its chunk was misread.
    bool TookTheWholeChunk(const ZChunkHeader& chunk) const
    {
        const u64 left = m_file.GetBytesLeft();
        if (left > 0)
            GetLogger()->Logf(kLogError, "corrupt file: %s bytes of a chunk of type %u lie beyond its fields",
                              NumberToString(left).c_str(), u32{chunk.type});
        return left == 0;
    }

    Outcome ReadPayload(const ZChunkHeader& chunk)
    {
        // The leftover check runs after a good read only, so a failed one does not log a second,
        // misleading message.
        const auto read = [this, &chunk](auto& record) { return record.DoData(m_file) && TookTheWholeChunk(chunk); };
        if (chunk.type == TypeId::kInfo)
            return m_model.ReadInfo(read) ? Outcome::Read : Outcome::Failed;
        if (chunk.type == TypeId::kNewNodeDeclaration)
            return ReadNewNodeDeclaration(chunk) ? Outcome::Read : Outcome::Fatal;
        // Fatal because inherited types are numbered by their order: with one missing, those
        // behind it would take the wrong ids.
        if (chunk.type == TypeId::kInheritedNodeDeclaration)
            return m_model.ReadInheritedDeclaration(read) ? Outcome::Read : Outcome::Fatal;

        // Built-in and inherited types are found by id; custom ones are looked up only if that
        // gives nothing.
        std::unique_ptr<ZBase> node = CreateNodeForTypeId(&m_model, chunk.type);
        if (!node)
            node = CreateCustomNode(chunk.type);
        if (!node || (node->GetFn(TypeId::kAnimCycle) && !m_loadAnimations))
            return Outcome::Skipped;
        // The flag stands in the chunk's header, so the node must be prepared before its payload
        // is read.
        if (chunk.hasExtraAttributes == 1)
            node->ResetExtraAttributes();
        return m_model.ReadAndAddNode(std::move(node), read) ? Outcome::Read : Outcome::Failed;
    }

    bool ReadNewNodeDeclaration(const ZChunkHeader& chunk)
    {
        return m_model.ReadNewNodeDeclaration([this, &chunk](ZNewNode& declaration) {
            if (!declaration.DoData(m_file) || !TookTheWholeChunk(chunk))
                return false;
            // A repeated header is left out: the model will drop that declaration, and a pointer
            // to it would dangle. For a new one the pointer stays good, since moving a unique_ptr
            // does not move its object.
            if (!m_model.m_newNodeDeclarations.contains(declaration.GetHeader()))
                m_declarationsOfType[declaration.GetNodeType()].Append(&declaration);
            return true;
        });
    }

    /// A custom node's chunk tells its base type, but not which declaration of that base type it belongs to.
    std::unique_ptr<ZBase> CreateCustomNode(u32 type)
    {
        // For an unknown type this inserts an empty list, which means that there is no such node.
        ZArray<const ZNewNode*>& declarations = m_declarationsOfType[type];
        if (declarations.Empty())
            return nullptr;

        const ZNewNode& first = *declarations[0];
        for (u32 i = 1; i < declarations.Size(); ++i)
            GetLogger()->Logf(kLogWarning, "The binary form does not tell %s nodes from %s nodes; all are read as %s",
                              declarations[i]->GetHeader(), first.GetHeader(), first.GetHeader());
        // Keeps the first declaration only, so the warnings are not repeated for each node. With
        // three of one type, the first node logs two warnings and the next logs none.
        declarations.Resize(1);
        return first.CreateNode(&m_model);
    }

    ZModel& m_model;
    ZFileIO& m_file;
    u64 m_fileSize = 0;
    bool m_loadAnimations = false;
    // Goes from success to error and never back, so one failed chunk shows in the final result.
    LoadResult m_result = kSuccess;
    // Does not own the declarations; the model's map does.
    std::unordered_map<u32, ZArray<const ZNewNode*>> m_declarationsOfType;
};

LoadResult ZModel::Load(const std::string& path, bool loadAnimations)
{
    // The old content goes first, so even a load that fails to open its file leaves the model
    // without it.
    Clear();
    try
    {
        GetLogger()->Logf(kLogInfo, "loading \"%s\"", path.c_str());
        const LoadResult result = LoadFile(path, loadAnimations);
        // Runs after a failed load too, since the chunks read before or around the failure stay in
        // the model.
        PostLoad();
        return result;
    }
    catch (const std::bad_alloc&)
    {
        // Unlike other failures, running out of memory leaves nothing of the partly read scene.
        Clear();
        GetLogger()->Log(kLogError, "Out of memory");
        return kReadWriteError;
    }
}

LoadResult ZModel::LoadFile(const std::string& path, bool loadAnimations)
{
    // Any other extension goes to the file handlers without a look at the content.
    if (const std::string extension = GetFileExtension(path); extension != "zvk" && extension != "zld")
    {
        if (LoadWithFileHandler(path.c_str(), this))
            return kSuccess;
        GetLogger()->Logf(kLogError, "\"%s\" is not a zvk file, and no file handler loads it", path.c_str());
        return kNotZvkFile;
    }

    ZFileHandle file(IsRegularFile(path) ? std::fopen(path.c_str(), "rb") : nullptr);
    if (!file)
        return FailedToOpen(path);
    std::string header(FileHeader::kSize, '\0');
    // Cuts the string to the bytes that were read, so a file of 5 bytes gives a header of 5 and
    // fails the length test below.
    header.resize(std::fread(header.data(), 1, header.size(), file.get()));
    // Closed here because both loaders open the path again themselves.
    file.reset();

    // The same test fails again in the call, which logs the error and returns it. Passing it
    // ensures that the form letter at index 8 exists.
    if (header.size() <= FileHeader::kFormLetterAt || !header.starts_with(FileHeader::kMagic))
        return ReadFileHeader(header, path);
    // The text reader applies the version rules itself.
    if (header[FileHeader::kFormLetterAt] == FileHeader::kTextLetter)
        return LoadAscii(path, loadAnimations);
    // Any form letter but the text one is read as binary.
    if (const LoadResult result = ReadFileHeader(header, path); result != kSuccess)
        return result;
    return CheckTypesAreRegistered() ? LoadBin(path, loadAnimations) : kReadWriteError;
}

LoadResult ZModel::ReadFileHeader(std::string_view header, const std::string& path)
{
    if (header.size() <= FileHeader::kFormLetterAt || !header.starts_with(FileHeader::kMagic))
    {
        GetLogger()->Logf(kLogError, "File is \"%s\" is not an zvk file", path.c_str());
        return kNotZvkFile;
    }

    // The digits begin behind the five characters of the magic, so "|ZVK_004A" passes on "004A".
    m_version = ParseVersionDigits(header.substr(FileHeader::kMagic.size()));
    // Newer files are refused, while older ones load with a warning.
    if (m_version > kFormatVersion)
    {
        GetLogger()->Logf(kLogError, "opening file: file version %d is newer than zvk version %u",
                          static_cast<i32>(m_version), kFormatVersion);
        return kNewerVersion;
    }
    if (m_version < kFormatVersion)
        GetLogger()->Logf(kLogWarning,
                          "File is from an older zvk version. If saved it will be unreadable by versions of zvk older "
                          "than version %u",
                          kFormatVersion);
    return kSuccess;
}

LoadResult ZModel::LoadAscii(const std::string& path, bool loadAnimations)
{
    const ZFileHandle file(std::fopen(path.c_str(), "rb"));
    // An empty file is reported as one that failed to open. The handle is tested first, since the
    // size is asked of an open file.
    if (!file || GetBytesLeft(file.get()) == 0)
        return FailedToOpen(path);
    // The reader uses the handle declared above it and is destroyed before the handle closes.
    ZTextReader in(file.get());
    return ReadAscii(in, path, loadAnimations);
}

LoadResult ZModel::ReadAscii(ZTextReader& in, const std::string& path, bool loadAnimations)
{
    // The header is the first token. Checking it also sets the version before any chunk is read.
    const std::string header = in.ReadToken();
    if (const LoadResult result = ReadFileHeader(header, path); result != kSuccess)
        return result;
    if (header[FileHeader::kFormLetterAt] != FileHeader::kTextLetter)
    {
        GetLogger()->Logf(kLogError, "File is \"%s\" is not an ascii zvk file", path.c_str());
        return kNotZvkFile;
    }
    // A header with nothing behind it is an error here, not an empty scene.
    if (!in.IsGood())
    {
        GetLogger()->Logf(kLogError, "file \"%s\" holds nothing but its header", path.c_str());
        return kCannotOpen;
    }
    return CheckTypesAreRegistered() ? TextLoader(*this, in, path, loadAnimations).ReadChunks() : kReadWriteError;
}

LoadResult ZModel::LoadBin(const std::string& path, bool loadAnimations)
{
    ZFileIO file(path, true);
    return file.IsValid() ? BinaryLoader(*this, file, loadAnimations).ReadFile() : FailedToOpen(path);
}

} // namespace ZVK
