/*
 * Runs MEL scripts through MGlobal::executeCommand and checks the result string, the recorded
 * errors and infos, and the scene they leave behind. The fixture rebuilds the scene for each test,
 * but the rows of one table share it, so the checks after a loop see what its scripts changed.
 */
#include <host/Builder.h>
#include <maya/MGlobal.h>

#include <gmock/gmock.h>

namespace host
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

class MelCommands : public testing::Test
{
protected:
    MelCommands()
    {
        ResetScene();
        AddJoint("knee", &AddJoint("hip")).Add(attr::String("side"));
        AddTransform("prop");
    }
};

TEST_F(MelCommands, ReadAndChangeTheScene)
{
    // `knee3` joins the second joint's name to the number of transforms: hip and knee count as
    // transforms along with prop.
    const std::pair<const char*, const char*> cases[] = {
        {"setAttr hip.translate 1 -2 3.5; float $t[] = `getAttr hip.t`; $t[1] + $t[2]", "1.5"},
        {"setAttr hip|knee.rx 90; getAttr knee.rotateX", "90"},
        {R"(setAttr knee.side -type "string" "left"; getAttr("knee.side"))", "left"},
        {"string $joints[] = `ls -type joint`; $joints[1] + size(`ls -type transform`)", "knee3"},
        {R"(optionVar -sv "a b" "-x=1;"; optionVar -q "a b")", "-x=1;"},
        {"autoKeyframe -state true; autoKeyframe -q -state", "1"},
        {"select -r prop hip", ""},
    };
    for (const auto& [script, expected] : cases)
    {
        MString result;
        EXPECT_TRUE(MGlobal::executeCommand(script, result)) << script;
        EXPECT_STREQ(result.asChar(), expected) << script;
    }
    // The script set and read 90 degrees, but the node holds radians.
    EXPECT_DOUBLE_EQ(GetNode("knee").Number("rx"), std::numbers::pi / 2);
    EXPECT_EQ(CurrentScene().selection.length(), 2U);
}

TEST_F(MelCommands, RefuseWhatDoesNotFitTheirSyntax)
{
    const std::pair<const char*, const char*> cases[] = {
        {"autoKeyframe -bogus", "Invalid flag: -bogus"},
        {"ikSystem -e -sol", "argument for flag -sol"},
        {"ikSystem -e -sol maybe", "argument for flag -sol"},
        {"about -v extra", "Too many objects"},
        {"select -r nobody", "No object matches name: nobody"},
        {"getAttr hip.nothing", "No object matches name: hip.nothing"},
        {"setAttr hip.translate 1", "Wrong number of values"},
    };
    for (const auto& [script, message] : cases)
    {
        // Drops the previous row's messages, which could otherwise satisfy the Contains below.
        ClearMessages();
        EXPECT_FALSE(MGlobal::executeCommand(script, true)) << script;
        EXPECT_THAT(Errors(), testing::Contains(HasSubstr(message))) << script;
    }
}

TEST_F(MelCommands, VariablesEndWithTheScene)
{
    EXPECT_TRUE(MGlobal::executeCommand("$kept = 1;"));
    EXPECT_TRUE(MGlobal::executeCommand("print $kept;"));
    EXPECT_THAT(Infos(), ElementsAre("1"));
    // The same print succeeded above, so its failure below can come only from the reset.
    ResetScene();
    EXPECT_FALSE(MGlobal::executeCommand("print $kept;"));
}

} // namespace
} // namespace host
