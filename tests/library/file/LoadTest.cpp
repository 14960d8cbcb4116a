/*
 * Loads small handmade text and binary files and checks the result code, the logged messages, the
 * nodes that arrive and the exact bytes of a save that follows. The tests go from whole files that
 * are cut, malformed or too large, through nodes, info and images, to types that a file declares
 * for itself. Many of them send one model from text to binary and back, since each form keeps
 * something that the other drops or rewrites. Warnings and errors pile up over a whole test, so a
 * test that loads repeatedly clears them before it checks a single step.
 */
#include "library/LibraryTest.h"

#include <ZVK/file/CustomNode.h>
#include <ZVK/model/Image.h>
#include <ZVK/model/Info.h>
#include <ZVK/model/TypeRegistry.h>

#include <filesystem>

namespace ZVK
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Loading = LibraryTest;

// Tests put this node behind the chunk they try out: finding node 9 afterwards shows that the
// loader went on to the next chunk.
const std::string kTextLocator = TextNode("LOCATOR", "last", 9, "");
const std::string kBinaryLocator = BinaryNode(TypeId::kLocator, "last", 9, "");

// Only the texture file and the version vary. The other values are repeated in binary form by
// InfoKeepsItsOriginAndIsSignedAnewInText, so the two must change together.
std::string InfoChunk(const std::string& textureFile, const std::string& version = "ZVK_004A")
{
    return "INFO info\n{\n\tuser \"ann lee\"\n\thost box\n\ttexture_file \"" + textureFile + "\"\n\tformat_version " +
           version + "\n\tsend_bug_reports_to a@b\n\tapplication \"Maya 2008\"\n\toriginal_file \"c:/a.mb\"\n" +
           "\tdate 5/3/2008\n\ttime 9.7:3\n}\n";
}

/// Four by two pixels of two bytes.
std::string ImageRecord(const std::string& name)
{
    // The second field packs two powers of two: in 0x12 the low 2 gives a width of 1 << 2 = 4 and
    // the high 1 a height of 1 << 1 = 2. The next byte is one less than the bytes per pixel. That
    // makes 4 * 2 * 2 = 16 bytes of pixels, the length of the raw string.
    return Bytes().U16(7).U8(0x12).U8(1).Text("").Text(name).Raw("0123456789abcdef");
}

// Byte positions in the messages count from the start of the file, whose header line takes 25
// bytes. "LOCATOR a { id 1 }" adds 18, so byte 43 is the end of the file. For the INHERITED_NODE
// case, 25 + 31 = 56 is just behind NONE. In the MESH_VTX_COLOURS case the locator adds 23 bytes
// and the second quote ends the string "a ", which leaves the reader at 25 + 23 + 69 = 117, in
// front of b.
TEST_F(Loading, EachKindOfFileHasItsResultAndMessage)
{
    // Left open on purpose: the cases that use it add their own face data and the closing brace.
    const std::string mesh = "POLYGON_MESH m { id 1 points 0 deformer_queue 0 intermediate_object 0 point_index_set a ";
    // An unknown type with a size of 7, less than the 8 bytes that its own header takes.
    const std::string sizeless = Bytes().U16(999).U16(0).U32({7}).Raw(kBinaryLocator);
    // Several counts pass the 32-bit limit only once they are combined. 65536 elements of 65536
    // bytes make 4294967296, which would wrap to 0, and corners of 4294967295 + 4 would wrap to 3.
    // The last image has size byte 0xFF and depth byte 3, hence 32768 * 32768 * 4, again
    // 4294967296. A binary chunk of type 0 ends the file, so "anything" behind it is not read, and
    // an unknown type is no error as long as its payload is whole.
    const struct
    {
        std::string file;
        LoadResult result;
        std::string error;
    } cases[] = {
        {TextFile(""), kSuccess, ""},
        {"|ZVK_004A#0000#00000000|", kCannotOpen, "holds nothing but its header"},
        {"|ZVK_004", kNotZvkFile, "is not an zvk file"},
        {TextFile("", 5), kNewerVersion, "opening file: file version 5 is newer than zvk version 4"},
        {TextFile("LOCATOR a { id 1 }"), kReadWriteError,
         "Could not read the LOCATOR chunk \"a\": reading stopped at byte 43"},
        {TextFile("LOCATOR a [ id 1 }\n"), kReadWriteError, "File IO error, malformed chunk header in chunk ["},
        {TextFile("LOCATOR a { id 1 more\n"), kReadWriteError, "corrupt file"},
        {TextFile("LOCATOR a { id 1 more }"), kReadWriteError, "Unexpected end of file"},
        {TextFile("CAMERA a { id 1 ASPECT 1 Far 2 }\n"), kReadWriteError,
         "Expected near got far [src/ZVK/nodes/geometry/Camera.cpp:"},
        {TextFile("LOCATOR a { id 1\n" + kTextLocator), kReadWriteError, "corrupt file"},
        {TextFile("LOCATOR a { id 1 EXTRA_ATTRIBUTES { v vector<int> 1 5 } }\n"), kReadWriteError, "Expected { got 5"},
        {TextFile(kTextLocator + "LOCA"), kReadWriteError, "Unexpected end of file"},
        {TextFile(kTextLocator + "LOCATOR a"), kReadWriteError, "Unexpected end of file"},
        {TextFile(kTextLocator + "\x1a"), kSuccess, ""},
        {TextFile("BOGUS a { cut"), kReadWriteError, "Unexpected end of file"},
        {TextFile("BOGUS a { { }\n" + kTextLocator), kReadWriteError, "Unexpected end of file"},
        {TextFile("BOGUS a { }"), kSuccess, ""},
        {TextFile("BOGUS a b\n"), kReadWriteError, "Missing Bracket '{' after chunk name"},
        {TextFile(InfoChunk("none", "ZVK_005A")), kReadWriteError, "This version of ZVK is not supported"},
        {TextFile(InfoChunk("none", "ZVK004A")), kReadWriteError, "Incorrect format"},
        {TextFile("INHERITED_NODE { base_type BONE header JOINT }\n"), kReadWriteError, "reserved chunk name"},
        {TextFile("INHERITED_NODE { base_type NONE header MINE }\n"), kReadWriteError,
         "Could not read the INHERITED_NODE chunk: reading stopped at byte 56"},
        {TextFile(kTextLocator +
                  "MESH_VTX_COLOURS c { id 2 mesh_id 9 num_colour_sets 1 colour_set \"a \"b\" 0 faces 0 }\n"),
         kReadWriteError, "Could not read the MESH_VTX_COLOURS chunk \"c\": reading stopped at byte 117, at \"b\"\""},
        {TextFile("POLYGON_MESH m { id 1 points -1 }\n"), kReadWriteError, "Impossible count -1"},
        {TextFile("POLYGON_MESH m { id 1 points 2000000000 }\n"), kReadWriteError, "Impossible count 2000000000"},
        {TextFile("POLYGON_MESH m { id 1 points 1 1 2 x deformer_queue }\n"), kReadWriteError, "UnExpected file-IO"},
        {TextFile(mesh + "POLY_COUNTS 1 { 2 } }\n"), kReadWriteError, "a poly with less than 3 sides!"},
        {TextFile(mesh + "POLY_COUNTS 2 { 4294967295 4 } num_index_sets 1 INDEX_SET a { 0 0 0 } }\n"), kReadWriteError,
         "more than 4294967295 corners"},
        {TextFile(mesh + "POLY_COUNTS 0 { } num_index_sets 0 num_vertex_sets 1 VERTEX_SET a { num_elements 65536 "
                         "element_size 65536 usage kNone index_set a elements } }\n"),
         kReadWriteError, "Impossible count 4294967296"},
        {BinaryFile(BinaryChunk(0, "") + "anything"), kSuccess, ""},
        {BinaryFile(kBinaryLocator + BinaryChunk(0, "") + "anything"), kSuccess, ""},
        {BinaryFile(BinaryChunk(TypeId::kIkChain, std::string(100, '\0'))), kReadWriteError, "corrupt file"},
        {BinaryFile(BinaryChunk(999, "unknown")), kSuccess, ""},
        {BinaryFile(BinaryChunk(999, "unknown").substr(0, 12)), kReadWriteError, "Unexpected end of file"},
        {BinaryFile(sizeless), kReadWriteError, "ZModel::LoadBin : header byte size 0"},
        {BinaryFile("abc"), kReadWriteError, "ZFileIO::DoData : expected to read/write 1 elements got 0"},
        {BinaryFile(BinaryChunk(TypeId::kInfo, "ab")), kReadWriteError, "ZFileIO::DoData"},
        {Bytes().Raw(BinaryFile("").substr(0, 24)).U16(1), kReadWriteError, "could not load the textures"},
        {Bytes().Raw(BinaryFile("").substr(0, 24)).U16(1).U16(0).U8(0xFF).U8(3).Text("").Text(""), kReadWriteError,
         "Impossible count 4294967296"},
    };
    for (const auto& [file, result, error] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(file));
        // Without this, a message from an earlier case could satisfy a later one.
        errors.clear();
        EXPECT_EQ(Load(file), result);
        // A success has to be silent. A failure may log further messages around the expected one.
        if (result == kSuccess)
            EXPECT_THAT(errors, IsEmpty());
        else
            EXPECT_THAT(errors, Contains(HasSubstr(error)));
    }
}

TEST_F(Loading, AnImpossibleCountIsReportedOnceAndEndsTheChunk)
{
    const std::string blocks = "\tEXTRA_ATTRIBUTES\n\t{\n\t\tv vector<float3> 1000000000\n\t\t{\n\t\t}\n\t}\n";
    EXPECT_EQ(Load(TextFile(TextNode("LOCATOR", "a", 1, blocks))), kReadWriteError);
    // The exact list matters: the cause comes first, then the two messages that follow from it. A
    // reader that carried on through a billion elements would add more.
    EXPECT_THAT(errors, ElementsAre(StartsWith("Impossible count 1000000000 with "), "corrupt file",
                                    StartsWith("Could not read the LOCATOR chunk \"a\": reading stopped at byte ")));
}

TEST_F(Loading, GoesByTheExtensionAndNeedsTheTypes)
{
    // The same contents go under each name, so the extension alone decides, and its case does not
    // count.
    for (const auto& [name, result] : {std::pair{"a.ZVK", kSuccess}, {"a.Zld", kSuccess}, {"a.obj", kNotZvkFile}})
    {
        WriteFile(PathOf(name), TextFile(kTextLocator));
        EXPECT_EQ(model.Load(PathOf(name)), result) << name;
    }
    EXPECT_EQ(model.Load(PathOf("missing.zvk")), kCannotOpen);
    // The folder has the right extension, so it gets past that check and has to fail at opening.
    std::filesystem::create_directory(PathOf("folder.zvk"));
    EXPECT_EQ(model.Load(PathOf("folder.zvk")), kCannotOpen);

    // The fixture's destructor unregisters the types a second time after this.
    UnregisterTypes();
    EXPECT_EQ(Load(BinaryFile(kBinaryLocator)), kReadWriteError);
    EXPECT_EQ(SaveText(), "");
}

TEST_F(Loading, PassesOverUnknownChunksAndWarnsOfOlderFiles)
{
    // The unknown chunk holds a nested pair of braces with a known keyword inside. It has to be
    // skipped up to its own closing brace without making a LOCATOR, and the slash and quotes are
    // gone from the name in the warning.
    EXPECT_EQ(Load(TextFile("BOGUS \"a/b\" { inner { LOCATOR } x }\n" + kTextLocator, 3)), kSuccess);
    EXPECT_TRUE(model.HasNode(9));
    EXPECT_EQ(model.GetFileVersion(), 3u);
    EXPECT_THAT(warnings, ElementsAre(StartsWith("File is from an older zvk version."),
                                      "Dumping Unknown Chunk: header: BOGUS name: ab"));
}

TEST_F(Loading, KeepsTheBinaryChunksBehindOneThatFails)
{
    // The body is a single large word with no data behind it. The chunk still states its true
    // size, 8 + 6 + 4 + 4 = 22 bytes, and that lets the loader find the locator although this
    // chunk fails.
    const std::string broken = BinaryNode(TypeId::kPolygonMesh, "mesh", 1, Bytes().U32({0x10000000}));
    EXPECT_EQ(Load(BinaryFile(broken + kBinaryLocator)), kReadWriteError);
    EXPECT_THAT(IdsOf(model.ListNodes()), ElementsAre(9));
}

TEST_F(Loading, KeepsNodesThatShareANameOrAnId)
{
    const auto locator = [](const char* name, u32 id) { return TextNode("LOCATOR", name, id, ""); };
    // Three nodes share id 2 and three share the name "b", and all five must stay.
    ASSERT_EQ(Load(TextFile(locator("b", 2) + locator("c", 2) + locator("b", 50) + locator("a", 1) + locator("b", 2))),
              kSuccess);
    EXPECT_STREQ(Get(2).GetName(), "b");
    EXPECT_EQ(model.FindNode("b"), &Get(2));
    // Nodes are saved by name, and equal names keep the order of the file: the "b" nodes come out
    // as 2, 50, 2, where sorting by id as well would give 2, 2, 50.
    EXPECT_EQ(SaveText(),
              TextFile(locator("a", 1) + locator("b", 2) + locator("b", 50) + locator("b", 2) + locator("c", 2)));
    // A new id is one above the highest in use, here 50, and does not fill a gap such as 3.
    EXPECT_EQ(model.CreateNode(TypeId::kLocator)->GetId(), 51u);
}

TEST_F(Loading, InfoKeepsItsOriginAndIsSignedAnewInText)
{
    ASSERT_EQ(Load(TextFile(InfoChunk("none"))), kSuccess);
    // Saving as binary keeps the user, host and date that were loaded, with the date and time as
    // six separate words.
    const std::string binary = BinaryFile(BinaryChunk(
        162,
        Bytes().U32({48}).Text("c:/a.mb").Text("Maya 2008").Text("ann lee").Text("box").U32({5, 3, 2008, 9, 7, 3})));
    EXPECT_EQ(SaveBinary(), binary);

    ASSERT_EQ(Load(binary), kSuccess);
    const std::string text = SaveText();
    // The text form puts in the current login and machine but keeps the application and the
    // original file. The comparison stops before the date because that is the time of the save.
    EXPECT_THAT(text,
                StartsWith(TextFile("INFO info\n{\n\tuser \"" + GetLoginName() + "\"\n\thost \"" + GetMachineName() +
                                    "\"\n\ttexture_file \"none\"\n\tformat_version ZVK_004A\n" +
                                    "\tsend_bug_reports_to " + GetSupportAddress() +
                                    "\n\tapplication \"Maya 2008\"\n\toriginal_file \"c:/a.mb\"\n\tdate ")));
    ASSERT_EQ(Load(text), kSuccess);
    // The file said 2008, so a later year shows that the save wrote a new date.
    EXPECT_GT(model.GetInfo()->GetDate().year, 2008u);
}

TEST_F(Loading, ImagesComeFromTheFirstSideFileThatIsWhole)
{
    // A record with a file name refers to an image and carries no pixels, while ImageRecord leaves
    // that name empty and appends them.
    const std::string reference = Bytes().U16(8).U8(0).U8(0).Text("wood.png").Text("wood");
    const std::string images = Bytes().U16(2).Raw(ImageRecord("good")).Raw(reference);
    // The side file with the scene's own stem announces two images and holds one. Nothing read
    // from it may stay in the model, which is why the test below expects exactly two images with
    // "good" in front.
    WriteFile(PathOf("scene.ztd"), Bytes().U16(2).Raw(ImageRecord("from the cut file")));
    WriteFile(PathOf("moved.ztd"), images);
    ASSERT_EQ(Load(TextFile(InfoChunk("gone\\moved.ztd") + InfoChunk("moved.ztd"))), kSuccess);

    ASSERT_EQ(model.GetImages().Size(), 2u);
    const ZImage& image = *model.GetImages()[0];
    EXPECT_EQ(image.name, "good");
    EXPECT_THAT((std::array{image.id, image.width, image.height, image.bytesPerPixel}), ElementsAre(7, 4, 2, 2));
    EXPECT_TRUE(model.GetImages()[1]->pixels.Empty());
    // A binary scene embeds the list right behind its 24-byte header, in the same layout as the
    // side file, so the bytes compare directly.
    EXPECT_EQ(SaveBinary().substr(24, images.size()), images);

    // Images that came from a side file cause no warning when saved as text. Once they have been
    // loaded from inside a binary scene, the text form has no place for them and says so.
    SaveText();
    EXPECT_THAT(warnings, IsEmpty());
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    SaveText();
    EXPECT_THAT(warnings, ElementsAre(StartsWith("2 embedded images are not saved")));

    std::filesystem::create_directory(PathOf("folder"));
    warnings.clear();
    // Asking for a texture file directly reports a folder through the result alone, with no
    // warning.
    EXPECT_EQ(model.LoadTextureFile(PathOf("folder")), kCannotOpen);
    EXPECT_THAT(warnings, IsEmpty());
}

std::string NewNodeText(const std::string& base, const std::string& header)
{
    return "NEW_NODE\n{\n\tbase_type " + base + "\n\ttype_name maya\n\theader " + header + "\n}\n";
}

TEST_F(Loading, CustomNodesOfEveryBaseSurviveBothForms)
{
    // Each row ties together the word in a text declaration, the code in a binary one, the type
    // number of the node itself and a base type that it must answer to. For "light" the
    // declaration stores 3, the node's chunk has type 84 and GetFn(76) must hold.
    const struct
    {
        const char* word;
        u32 code, ownType, baseType;
    } bases[] = {
        {"none", 0, 1, 0},         {"material", 1, 17, 7}, {"object", 2, 85, 25},     {"transform", 4, 88, 86},
        {"deformer", 8, 115, 114}, {"anim", 9, 134, 0},    {"hw_shader", 10, 19, 18}, {"light", 3, 84, 76},
        {"emitter", 5, 102, 101},  {"field", 6, 104, 103},
    };
    for (const auto& base : bases)
    {
        SCOPED_TRACE(base.word);
        ASSERT_EQ(Load(TextFile(NewNodeText(base.word, "MINE"))), kSuccess);
        // A node made from the declaration supplies the default body of its base, which saves
        // spelling out ten different bodies here.
        const std::string body = TextBody(*model.GetNewNodeDeclarations().at("MINE")->CreateNode(&model));
        const std::string extras = "\tEXTRA_ATTRIBUTES\n\t{\n\t\tv int 3\n\t}\n";
        const auto file = [&](const std::string& ownLines) {
            return TextFile(NewNodeText(base.word, "MINE") + TextNode("MINE", "a", 1, body + ownLines + extras));
        };

        // The loader must get past a line that the base does not know and still read the extra
        // attributes behind it. The line is not kept: the text saved at the end equals file("").
        ASSERT_EQ(Load(file("\tlines of its own\n")), kSuccess);
        EXPECT_EQ(Get(1).GetApiType(), base.ownType);
        EXPECT_TRUE(Get(1).GetFn(base.baseType));

        const std::string binary = SaveBinary();
        const std::string declaration = BinaryChunk(0x1001, Bytes().Text("MINE").Text("maya").U32({base.code}));
        // The expected start ends inside the node's chunk header, after its type and the flag for
        // extra attributes, which must be 1.
        EXPECT_THAT(binary, StartsWith(BinaryFile(Bytes().Raw(declaration).U16(base.ownType).U8(1))));
        ASSERT_EQ(Load(binary), kSuccess);
        EXPECT_EQ(SaveText(), file(""));
    }
}

TEST_F(Loading, ABinaryCustomNodeTakesTheFirstDeclarationOfItsBase)
{
    // The node goes in under header B and comes out under A, even though B is declared first in
    // the text. A binary chunk holds a type number and no header, so it cannot tell which of the
    // two declarations the node had.
    ASSERT_EQ(Load(TextFile(NewNodeText("shader", "B") + NewNodeText("none", "A") + TextNode("B", "b", 1, ""))),
              kSuccess);
    ASSERT_EQ(Load(SaveBinary()), kSuccess);
    EXPECT_THAT(SaveText(), HasSubstr(TextNode("A", "b", 1, "")));
    EXPECT_THAT(warnings, SizeIs(1));
}

TEST_F(Loading, ACustomClassMayHaveItsNestedBodyPassedOver)
{
    struct Raw : ZCustomNode<ZBase>
    {
        using ZCustomNode::ZCustomNode;
        // Returning false leaves the lines to ReadNode, which then has to skip them with their
        // nested braces.
        bool ReadCustom(ZTextReader&) override { return false; }
    } node(&model, nullptr);

    ZTextReader in("{ id 1 own { a {b} } EXTRA_ATTRIBUTES { v int 3 } } NEXT");
    EXPECT_TRUE(node.ReadNode(in));
    EXPECT_TRUE(node.FindExtraAttribute("v"));
    // The next token shows that reading ended exactly at the node's own closing brace.
    EXPECT_EQ(in.ReadToken(), "NEXT");
    // Input that ends inside the nested body must make ReadNode fail instead of searching on for a
    // brace.
    ZTextReader cut("{ id 1 own { a ");
    EXPECT_FALSE(node.ReadNode(cut));
}

TEST_F(Loading, InheritedNodesKeepTheirKeyword)
{
    const std::string text = TextFile("INHERITED_NODE\n{\n\tbase_type BONE\n\theader FIRST\n}\n"
                                      "INHERITED_NODE\n{\n\tbase_type LOCATOR\n\theader MARK\n}\n" +
                                      TextNode("MARK", "a", 1, ""));
    // Inherited types are numbered from 0xD000 in the order of their declarations, so FIRST is
    // 0xD000 and MARK is 0xD001. FIRST has no node and is there to make the node's number differ
    // from the start of the range. Bases are given as type numbers, 86 for BONE and 49 for
    // LOCATOR.
    const std::string binary =
        BinaryFile(BinaryChunk(0x1000, Bytes().U32({86}).Text("FIRST")) +
                   BinaryChunk(0x1000, Bytes().U32({49}).Text("MARK")) + BinaryNode(0xD001, "a", 1, ""));
    ASSERT_EQ(Load(text), kSuccess);
    EXPECT_EQ(Get(1).GetApiType(), TypeId::kLocator);
    EXPECT_EQ(SaveBinary(), binary);
    ASSERT_EQ(Load(binary), kSuccess);
    EXPECT_EQ(SaveText(), text);
}

TEST_F(Loading, AHeaderThatTextReadsAsAnotherChunkFallsBackOrFailsTheTextSave)
{
    // The first four are keywords that already mean another chunk, "ANIM CYCLE" would split into
    // two words, and the empty header leaves no keyword at all.
    for (const char* header : {"INFO", "NEW_NODE", "INHERITED_NODE", "LOCATOR", "ANIM CYCLE", ""})
    {
        SCOPED_TRACE(header);
        // An inherited type has the keyword of its base.
        ASSERT_EQ(
            Load(BinaryFile(BinaryChunk(0x1000, Bytes().U32({49}).Text(header)) + BinaryNode(0xD000, "last", 9, ""))),
            kSuccess);
        // The node is saved as a plain LOCATOR, and the declaration is left out along with its
        // unusable header.
        EXPECT_EQ(SaveText(), TextFile(kTextLocator));

        // A custom type has none.
        ASSERT_EQ(Load(BinaryFile(BinaryChunk(0x1001, Bytes().Text(header).Text("maya").U32({0})) +
                                  BinaryNode(1, "mine", 1, ""))),
                  kSuccess);
        // From the second header on, the message of the previous round is still in the list, and
        // the check below wants exactly one.
        errors.clear();
        EXPECT_EQ(SaveText(), "");
        EXPECT_THAT(errors,
                    ElementsAre("Node \"mine\" cannot be saved as text: text would not read its type's header \"" +
                                std::string(header) + "\" back"));
    }
}

TEST_F(Loading, AnInheritedTypeMayInheritButNotFromItself)
{
    const auto declare = [](u32 base, const char* header) {
        return BinaryChunk(0x1000, Bytes().U32({base}).Text(header));
    };
    // SELF is declared first and so becomes 0xD000, the very number it names as its base. MARK is
    // 0xD001, and SECOND, 0xD002, reaches LOCATOR through it.
    ASSERT_EQ(Load(BinaryFile(declare(0xD000, "SELF") + declare(49, "MARK") + declare(0xD001, "SECOND") +
                              BinaryNode(0xD000, "a", 1, "") + BinaryNode(0xD002, "last", 9, ""))),
              kSuccess);
    // Node "a" of the type SELF is dropped without failing the load. Node "last" is saved under
    // the keyword of the built-in type at the end of its chain, and of the three declarations only
    // MARK is written.
    EXPECT_EQ(SaveText(), TextFile("INHERITED_NODE\n{\n\tbase_type LOCATOR\n\theader MARK\n}\n" + kTextLocator));
}

} // namespace
} // namespace ZVK
