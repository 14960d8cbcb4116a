/*
 * Saves the fixture's model as text and as binary, then checks what reached the disk, what Save
 * returned and what was logged. Two of the tests keep the bytes of a good save, break one
 * condition and compare the file with them. The model, its save flags and the collected messages
 * are shared within a test, so flags are put back or messages cleared where a later step depends
 * on them.
 */
#include "library/LibraryTest.h"

#include <ZVK/model/ExtraAttributes.h>
#include <ZVK/model/TypeRegistry.h>
#include <ZVK/nodes/geometry/Locator.h>

#include <filesystem>

namespace ZVK
{
namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Saving = LibraryTest;

TEST_F(Saving, EachOptionLeavesOutItsPartInBothForms)
{
    const std::pair<ZSaveOption, std::vector<const char*>> cases[] = {
        {kSaveBones, {"BONE", "JOINT"}},
        {kSaveShapes, {"CAMERA", "POLYGON_MESH", "INSTANCE body"}},
        {kSaveMaterials, {"MATERIAL_GROUP"}},
        {kSaveDeformers, {"deformer_queue 2"}},
        {kSaveExtraAttributes, {"EXTRA_ATTRIBUTES", "CONNECTIONS"}},
    };
    for (const auto& [option, parts] : cases)
    {
        ASSERT_EQ(Load(ReadFixture("core")), kSuccess);
        model.GetSaveFlags().Clear(option);
        const std::string text = SaveText();
        const std::string binary = SaveBinary();
        // The flag goes back on before the binary file is loaded. Otherwise the SaveText in the
        // loop below would leave the part out by itself and prove nothing about that file.
        model.GetSaveFlags().Set(option);
        ASSERT_EQ(Load(binary), kSuccess);
        for (const char* part : parts)
        {
            EXPECT_THAT(text, Not(HasSubstr(part)));
            EXPECT_THAT(SaveText(), Not(HasSubstr(part)));
        }
    }
}

TEST_F(Saving, AFailureLeavesTheEarlierFileAndNothingElse)
{
    ZAttributeValue& attribute = Create<ZLocator>().ResetExtraAttributes().Add();
    attribute.SetType(kAttributeString);
    // The longest string that the binary form takes, so one more character turns a good save of
    // the same model into a failed one.
    attribute.Get<std::string>()->resize(65'535, 'x');
    const std::string earlier = SaveBinary();
    ASSERT_NE(earlier, "");

    *attribute.Get<std::string>() += 'x';
    EXPECT_EQ(model.Save(PathOf("saved.zvk")), kReadWriteError);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("65536 bytes does not fit the binary form")));
    EXPECT_EQ(ReadFile(PathOf("saved.zvk")), earlier);
    // Anything that the failed save left beside saved.zvk would make this two.
    EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("")), {}), 1);

    EXPECT_EQ(model.Save(PathOf("no folder/a.zvk")), kCannotOpen);
}

TEST_F(Saving, NeitherFormSavesWithoutTheRegisteredTypes)
{
    Create<ZLocator>();
    const std::string earlier = SaveText();
    UnregisterTypes();
    for (const bool text : {true, false})
    {
        // ElementsAre wants exactly one message, so the first pass must not leave its own behind.
        errors.clear();
        text ? model.GetSaveFlags().Set(kSaveText) : model.GetSaveFlags().Clear(kSaveText);
        EXPECT_EQ(model.Save(PathOf("saved.zvk")), kReadWriteError) << text;
        EXPECT_THAT(errors, ElementsAre(HasSubstr("RegisterTypes")));
        EXPECT_EQ(ReadFile(PathOf("saved.zvk")), earlier);
    }
}

TEST_F(Saving, WarnsOfANodeThatTextCannotName)
{
    ASSERT_EQ(Load(BinaryFile(BinaryNode(49, "a", 0, "") + BinaryNode(49, "", 2, "") + BinaryNode(49, "c\nd", 3, ""))),
              kSuccess);
    // Of the three nodes only the last is written, with its line break turned into an underscore.
    // The other two lack an id or a name.
    EXPECT_EQ(SaveText(), TextFile(TextNode("LOCATOR", "c_d", 3, "")));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("id 2 is not saved"), HasSubstr("\"a\" with id 0 is not saved")));
}

TEST_F(Saving, ANodeThatCannotWriteItsBodyFailsTheSave)
{
    struct Refuser : ZLocator
    {
        using ZLocator::ZLocator;
        bool WriteChunk(ZTextWriter&) const override { return false; }
    };
    struct RefuserInfo : ZTypeInfo
    {
        u32 GetApiType() const override { return 500; }
        std::string GetApiTypeName() const override { return "refuser"; }
        std::string GetChunkName() const override { return "REFUSER"; }
        std::unique_ptr<ZBase> CreateNode(ZModel* owner) const override { return std::make_unique<Refuser>(owner); }
    };
    std::unique_ptr<ZTypeInfo> info = std::make_unique<RefuserInfo>();
    // Id 500 is not in use by a built-in type, so the model can make a Refuser through the
    // registry.
    ASSERT_TRUE(ZTypeRegistry::Register(info));
    model.CreateNode(500);
    EXPECT_EQ(model.Save(PathOf("saved.zvk")), kReadWriteError);
}

#ifndef _WIN32

TEST_F(Saving, ReplacesTheFileBehindALinkAndKeepsItsPermissions)
{
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write;
    WriteFile(PathOf("asset.zvk"), "earlier");
    fs::permissions(PathOf("asset.zvk"), permissions);
    fs::create_symlink("asset.zvk", PathOf("link.zvk"));

    EXPECT_EQ(model.Save(PathOf("link.zvk")), kSuccess);
    // Renaming a new file over the path given would have put a plain file in the link's place.
    EXPECT_TRUE(fs::is_symlink(PathOf("link.zvk")));
    EXPECT_EQ(ReadFile(PathOf("asset.zvk")), TextFile(""));
    EXPECT_EQ(fs::status(PathOf("asset.zvk")).permissions(), permissions);
}

TEST_F(Saving, AFullDiskIsAFailure)
{
    // This Linux device can be opened but fails writes for want of space, hence a write error and
    // not kCannotOpen.
    EXPECT_EQ(model.Save("/dev/full"), kReadWriteError);
    model.GetSaveFlags().Clear(kSaveText);
    EXPECT_EQ(model.Save("/dev/full"), kReadWriteError);
}

#endif

} // namespace
} // namespace ZVK
