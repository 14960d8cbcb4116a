/*
 * Builds ZVK files by hand, puts them in a scratch folder and runs them through a model, so that
 * tests can hold the library's reader and writer against data made apart from them. The builders
 * return strings that nest: a body goes into a node, nodes go into a file, and Load writes that
 * file to disk for the model to read. The save helpers hand back what the model wrote. The
 * fixture's constructor makes the folder and registers the types, and its destructor undoes both.
 */
#include "library/LibraryTest.h"

#include <ZVK/io/TextWriter.h>
#include <ZVK/model/TypeRegistry.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace ZVK
{

Bytes& Bytes::Integer(u32 value, int size)
{
    // The low byte goes first whatever the host's byte order, and bits above `size` bytes are
    // dropped: U16(0x1001) appends 01 10.
    for (int i = 0; i < size; ++i)
        m_bytes += static_cast<char>(value >> (8 * i));
    return *this;
}

Bytes& Bytes::U32(std::initializer_list<u32> values)
{
    for (const u32 value : values)
        Integer(value, 4);
    return *this;
}

Bytes& Bytes::F32(std::initializer_list<float> values)
{
    for (const float value : values)
        Integer(std::bit_cast<u32>(value), 4);
    return *this;
}

Bytes& Bytes::Raw(const std::string& bytes)
{
    m_bytes += bytes;
    return *this;
}

std::string BinaryChunk(u32 type, const std::string& payload, bool hasExtraAttributes)
{
    // The size counts the 8 bytes of the header too: two of type, one flag, one zero and four of
    // size. The 7-byte payload "unknown" gives 15.
    return Bytes().U16(type).U8(hasExtraAttributes).U8(0).U32({8 + static_cast<u32>(payload.size())}).Raw(payload);
}

std::string BinaryNode(u32 type, const std::string& name, u32 id, const std::string& body)
{
    return BinaryChunk(type, Bytes().Text(name).U32({id}).Raw(body));
}

std::string BinaryFile(const std::string& chunks, u32 version)
{
    // The header takes 24 bytes as long as `version` has one digit, so the image count sits at
    // offset 24. Tests cut the file there to put in an image list of their own.
    return Bytes().Raw("|ZVK_00" + std::to_string(version) + "B#0000#00000000|").U16(0).Raw(chunks);
}

std::string DefaultBoneBytes(u32 version)
{
    Bytes bytes;
    bytes.F32({0, 0, 0, 1, 0, 0, 0, 1, 1, 1}).U8(1).F32({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    bytes.F32({0, 0, 0, 1, 0, 0, 0, 1}).F32({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    if (version >= 4)
    {
        bytes.U32({0}).U8(1).F32({0, 0, 0, 0, 0, 0, 0, 0, 0});
        // One pair for each of the nine limit lines in DefaultBoneText. The whole body is 197
        // bytes before version 4 and 310 from then on.
        for (int range = 0; range < 9; ++range)
            bytes.U32({0xFFFFFFFF, 0x7FFFFFFF});
    }
    return bytes.U32({0, 0, 0});
}

std::string TextNode(const std::string& keyword, const std::string& name, u32 id, const std::string& body)
{
    return keyword + ' ' + name + "\n{\n\tid " + std::to_string(id) + '\n' + body + "}\n";
}

std::string TextFile(const std::string& chunks, u32 version)
{
    return "|ZVK_00" + std::to_string(version) + "A#0000#00000000|\n" + chunks;
}

std::string DefaultBoneText(u32 version)
{
    std::string text = "\tvisible\t1\n\tscale_pivot\t0 0 0\n\trotate_pivot\t0 0 0\n\tmin_bound\t0 0 0\n"
                       "\tmax_bound\t0 0 0\n\tscale\t1 1 1\n\ttranslate\t0 0 0\n\trotation_orient\t0 0 0 1\n"
                       "\trotation\t0 0 0 1\n\tjoint_orient\t0 0 0 1\n"
                       "\tbind_pose_matrix\n\t\t1 0 0 0\n\t\t0 1 0 0\n\t\t0 0 1 0\n\t\t0 0 0 1\n";
    if (version >= 4)
    {
        text += "\trotation_order xyz\n\tinherits_transform 1\n\tshearing 0 0 0\n"
                "\trotate_pivot_translate\t0 0 0\n\tscale_pivot_translate\t0 0 0\n";
        for (const std::string channel : {"translate", "rotate", "scale"})
            for (const char axis : {'x', 'y', 'z'})
                text += '\t' + channel + "_limit_" + axis + " -INF +INF\n";
    }
    return text + "\tparent 0\n\tchild_joints 0\n\tINSTANCE_LIST\n\t{\n\t}\n";
}

std::string ReadFile(const std::string& path)
{
    std::ostringstream contents;
    // A file that does not open gives an empty string, just as an empty file does.
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void WriteFile(const std::string& path, const std::string& contents)
{
    // The temporary stream closes the file at the end of this statement, so a load that follows
    // finds all of it.
    std::ofstream(path, std::ios::binary) << contents;
}

std::vector<std::string> ListFixtures()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ZVK_FIXTURES))
        names.push_back(entry.path().stem().string());
    // A directory is listed in no fixed order; sorting keeps the parameterised tests in the same
    // order on each run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadFixture(const std::string& name)
{
    return ReadFile(ZVK_FIXTURES "/" + name + ".zvk");
}

std::string TextBody(const ZBase& node)
{
    ZTextWriter out;
    EXPECT_TRUE(node.WriteChunk(out));
    return std::string(out.GetText());
}

std::string PropertyRows(const ZBase& node, u32 firstId)
{
    const ZPropertyAccessor& accessor = *node.GetPropertyAccessor();
    std::ostringstream rows;
    // Property ids run from 1 up to and including the count, so a `firstId` above the count gives
    // an empty string.
    for (u32 id = firstId; id <= accessor.GetNumProperties(); ++id)
    {
        rows << (id == firstId ? "" : ", ") << accessor.GetPropertyName(id) << ' ' << accessor.GetPropertyType(id)
             << ' ' << accessor.GetPropertyFlags(id);
        if (const u32 nodeType = accessor.GetPropertyNodeType(id))
            rows << ' ' << nodeType;
    }
    return rows.str();
}

LibraryTest::LibraryTest()
{
    // For a folder that already exists create_directory returns false, and another number is
    // drawn.
    do
        m_folder = testing::TempDir() + "zvk-" + std::to_string(std::random_device()());
    while (!std::filesystem::create_directory(m_folder));
    RegisterTypes(this);
}

LibraryTest::~LibraryTest()
{
    UnregisterTypes();
    // The logger is this object, so it is taken away before the vectors that Log fills are
    // destroyed.
    SetLogger(nullptr);
    std::filesystem::remove_all(m_folder);
}

void LibraryTest::Log(u32 level, const std::string& text)
{
    if (level == kLogWarning || level == kLogError)
        (level == kLogWarning ? warnings : errors).push_back(text);
}

LoadResult LibraryTest::Load(const std::string& contents, bool loadAnimations)
{
    WriteFile(PathOf("scene.zvk"), contents);
    return model.Load(PathOf("scene.zvk"), loadAnimations);
}

std::string LibraryTest::SaveText()
{
    model.GetSaveFlags().Set(kSaveText);
    return Save();
}

std::string LibraryTest::SaveBinary()
{
    model.GetSaveFlags().Clear(kSaveText);
    return Save();
}

std::string LibraryTest::Save()
{
    // A failed save must not read the path, where the file of an earlier save may still lie.
    return model.Save(PathOf("saved.zvk")) == kSuccess ? ReadFile(PathOf("saved.zvk")) : "";
}

} // namespace ZVK
