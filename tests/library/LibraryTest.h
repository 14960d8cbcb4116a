#pragma once

#include <ZVK/model/Model.h>
#include <ZVK/support/Logger.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ZVK
{

/// Spells out binary data by hand, independently of the library's writer.
class Bytes
{
public:
    Bytes& U8(u32 value) { return Integer(value, 1); }
    Bytes& U16(u32 value) { return Integer(value, 2); }
    Bytes& U32(std::initializer_list<u32> values);
    Bytes& F32(std::initializer_list<float> values);
    /// A 16-bit length and the characters.
    Bytes& Text(const std::string& text) { return U16(static_cast<u32>(text.size())).Raw(text); }
    Bytes& Raw(const std::string& bytes);

    operator const std::string&() const { return m_bytes; }

private:
    Bytes& Integer(u32 value, int size);

    std::string m_bytes;
};

/// A chunk header and the payload.
std::string BinaryChunk(u32 type, const std::string& payload, bool hasExtraAttributes = false);
/// A chunk whose payload is the name, the id and the body.
std::string BinaryNode(u32 type, const std::string& name, u32 id, const std::string& body);
/// The file header, an empty image list and the chunks.
std::string BinaryFile(const std::string& chunks, u32 version = 4);
/// The binary body of a bone with default values, in the given version.
std::string DefaultBoneBytes(u32 version = 4);

std::string TextNode(const std::string& keyword, const std::string& name, u32 id, const std::string& body);
std::string TextFile(const std::string& chunks, u32 version = 4);
/// The text body of a bone with default values, in the given version.
std::string DefaultBoneText(u32 version = 4);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& contents);

/// The names of the files in tests/library/fixtures, and their contents. They are written by hand, exactly as the
/// library writes, and between them have every concrete type with no field at its default.
std::vector<std::string> ListFixtures();
std::string ReadFixture(const std::string& name);

/// The lines between the id and the footer of a node's text chunk.
std::string TextBody(const ZBase& node);

/// "name type flags", and the node type if any, of each property from that id on, with commas between them.
std::string PropertyRows(const ZBase& node, u32 firstId);

/// Gives a test the registered types, a model, a folder of its own and what the library logged.
class LibraryTest : public testing::Test, private ZLogger
{
protected:
    LibraryTest();
    ~LibraryTest() override;

    std::string PathOf(const std::string& fileName) const { return m_folder + '/' + fileName; }

    /// Loads a file with these contents into `model`.
    LoadResult Load(const std::string& contents, bool loadAnimations = true);
    /// The file that saving `model` gives; empty when the save fails.
    std::string SaveText();
    std::string SaveBinary();

    /// Ends the test when `model` has no such node.
    template <class Node = ZBase>
    Node& Get(u32 id)
    {
        if (Node* const node = NodeCast<Node>(model.FindNode(id)))
            return *node;
        throw std::runtime_error("no node of that class with id " + std::to_string(id));
    }

    template <class Node>
    Node& Create()
    {
        return *model.CreateNode<Node>();
    }

    /// The typed get and set of a property, by its name.
    template <class T>
    static T GetProperty(const ZBase& node, const std::string& name)
    {
        T value{};
        EXPECT_TRUE(node.GetPropertyAccessor()->GetProperty(&node, node.GetPropertyId(name), &value)) << name;
        return value;
    }

    template <class T>
    static bool SetProperty(ZBase& node, const std::string& name, const T& value)
    {
        return node.GetPropertyAccessor()->SetProperty(&node, node.GetPropertyId(name), &value);
    }

    ZModel model;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    using ZLogger::Log;
    void Log(u32 level, const std::string& text) override;
    std::string Save();

    std::string m_folder;
};

} // namespace ZVK
